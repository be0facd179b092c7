-- AFTER5: a one-player gross round entered as totals only passes its team row's totals to its player's rows
-- (TOTALSONLY). The trigger fires on every write of SCORES and passes nearly all of them, and a trigger's or
-- procedure's variables are each set up at every run: the work and its variables live in the procedure, which only
-- the rows it serves call.
CREATE OR ALTER TRIGGER AFTER5 FOR SCORES
ACTIVE AFTER UPDATE POSITION 7
AS
BEGIN
    IF (NEW.PLYERID IS DISTINCT FROM -99 OR NEW.T0_TM IS NULL OR NEW.H_1 IS NOT NULL OR NEW.H_10 IS NOT NULL
        OR NEW.H_TOT IS NULL) THEN
        EXIT;
    EXECUTE PROCEDURE TOTALSONLY(NEW.PLYFLD, NEW.PLYFLDNO, NEW.RNDNO, NEW.T0_TM, NEW.COURSE_GRP, NEW.H_OUT, NEW.H_IN,
        NEW.H_TOT);
END
