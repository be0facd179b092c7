-- SPTTUP: the tee order of one main-event team in round rd, as the tee sheet saves or changes its pairings.
--   Match order: 0 for tee order 0, else the odd number of the pair the tee order belongs to (1 and 2 -> 1,
--   3 and 4 -> 3).
--   orig 0: TEEORDER = tord and MATCHORD on the team's rows of round rd whose TEEORDER differs.
--   orig 1: ORGORDER = TEEORDER = tord and MATCHORD on all the team's rows of round rd.
--   orig 2: TEEORDER back to ORGORDER on every row of the tournament where they differ (tm, rd, tord unused).
-- Every write is bookkeeping (DUMMY 1).
CREATE OR ALTER PROCEDURE SPTTUP (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    TM INTEGER,
    TORD INTEGER,
    ORIG INTEGER)
AS
DECLARE VARIABLE mord INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    IF (tord = 0) THEN
        mord = 0;
    ELSE IF ((tord + 1) / 2 = (tord + 2) / 2) THEN
        mord = tord;
    ELSE
        mord = tord - 1;

    -- One statement per row: the triggers a write fires may write other rows of the same team, which a running
    -- multi-row update would overwrite again.
    IF (orig = 0) THEN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND T0_TM = :tm
              AND TEEORDER IS DISTINCT FROM :tord
            INTO :k
        DO
            UPDATE SCORES SET TEEORDER = :tord, MATCHORD = :mord, DUMMY = 1 WHERE RDB$DB_KEY = :k;
    ELSE IF (orig = 1) THEN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND T0_TM = :tm
            INTO :k
        DO
            UPDATE SCORES SET ORGORDER = :tord, TEEORDER = :tord, MATCHORD = :mord, DUMMY = 1
            WHERE RDB$DB_KEY = :k;
    ELSE IF (orig = 2) THEN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TEEORDER IS DISTINCT FROM ORGORDER
            INTO :k
        DO
            UPDATE SCORES SET TEEORDER = ORGORDER, DUMMY = 1 WHERE RDB$DB_KEY = :k;
END
