-- SCORED: when a player's card of a round last had a score stored (a hole or the card's total written, changed or
-- cleared, by whichever machine or phone stored it), kept in SCORETIME, one row per card, so that the board can say
-- when the last score came in, also after a restart. A write that leaves the holes and total as they were (a
-- handicap recalculated, totals worked out again) leaves the time; a card that moves moves its time; a card deleted
-- takes its time with it. The score rows themselves are not touched.
CREATE OR ALTER TRIGGER SCORED FOR SCORES
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 8
AS
BEGIN
    IF (NOT INSERTING) THEN
    BEGIN
        IF (OLD.NET = 0 AND OLD.PLYERID > 0 AND (DELETING
            OR NEW.PLYFLD IS DISTINCT FROM OLD.PLYFLD OR NEW.PLYFLDNO IS DISTINCT FROM OLD.PLYFLDNO
            OR NEW.PLYERID IS DISTINCT FROM OLD.PLYERID OR NEW.RNDNO IS DISTINCT FROM OLD.RNDNO
            OR NEW.NET IS DISTINCT FROM OLD.NET)) THEN
            DELETE FROM SCORETIME WHERE PLYFLD = OLD.PLYFLD AND PLYFLDNO = OLD.PLYFLDNO AND PLYERID = OLD.PLYERID
                AND RNDNO = OLD.RNDNO;
    END
    IF (NOT DELETING) THEN
    BEGIN
        IF (NEW.NET = 0 AND NEW.PLYERID > 0) THEN
        BEGIN
            IF ((INSERTING AND COALESCE({{for h in 1..18 join ", "}}NEW.H_{{h}}{{end}}, NEW.H_TOT) IS NOT NULL)
                OR (UPDATING AND ({{for h in 1..18 join " OR "}}NEW.H_{{h}} IS DISTINCT FROM OLD.H_{{h}}{{end}}
                                  OR NEW.H_TOT IS DISTINCT FROM OLD.H_TOT))) THEN
                UPDATE OR INSERT INTO SCORETIME (PLYFLD, PLYFLDNO, PLYERID, RNDNO, STORED)
                VALUES (NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, NEW.RNDNO, CURRENT_TIMESTAMP)
                MATCHING (PLYFLD, PLYFLDNO, PLYERID, RNDNO);
        END
    END
END
