-- ROOMFREE: a new SCORES row is stored with ROOM_FILLER, a column default that does not compress, so that
-- the row takes on its page the room its scoring values will need. The write that first gives the row a score, a
-- total, a cumulative or a standing empties it, so the grown row takes the room back in the same write instead of
-- being split onto another page (which costs every later write of the row an extra page). ROOM_FILLER carries
-- nothing else and nothing reads it.
CREATE OR ALTER TRIGGER ROOMFREE FOR SCORES
ACTIVE BEFORE UPDATE POSITION 5
AS
BEGIN
    IF (NEW.ROOM_FILLER IS NOT NULL
        AND COALESCE({{for h in 1..18 join ", "}}NEW.H_{{h}}{{end}}, NEW.H_TOT,
                     {{for k in 0..8 join ", "}}NEW.C{{k}}TOT, NEW.CX{{k}}{{end}}) IS NOT NULL) THEN
        NEW.ROOM_FILLER = NULL;
END
