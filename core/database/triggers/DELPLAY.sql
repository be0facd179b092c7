-- DELPLAY: a member deleted from the membership takes its handicap history (HDCP) and its league rosters and
-- results (LGSCORE) with it; its tournament score rows stay.
CREATE OR ALTER TRIGGER DELPLAY FOR PLAYERS
ACTIVE AFTER DELETE POSITION 1
AS
BEGIN
    IF (OLD.ID IS NULL OR OLD.ID = -99) THEN
        EXIT;
    DELETE FROM HDCP WHERE PLYERID = OLD.ID;
    DELETE FROM LGSCORE WHERE PLYERID = OLD.ID;
END
