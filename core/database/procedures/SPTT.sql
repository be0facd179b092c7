-- SPTT: team handicap totals of round rd, by which the tee sheet and PLYORD order teams by handicap.
--   1. Every player row of the tournament (all rounds) whose HDCP is empty gets 0. This is bookkeeping
--      (DUMMY 1): an empty handicap already nets as 0, so nothing has to be recomputed.
--   2. For each main-event team: SK_R4 = the sum of HDCP over the team's net rows of round rd, written with
--      DUMMY 1 into every row of that team in round rd whose SK_R4 differs.
CREATE OR ALTER PROCEDURE SPTT (
    PF DATE,
    PFN INTEGER,
    RD INTEGER)
AS
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE total INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    -- One statement per row here and below: the triggers a write fires may write other rows of the same set
    -- (the person's other rows, a team's players), which a running multi-row update would overwrite again.
    -- Net rows last: a net row's handicap is spread to the person's other rows by the triggers, which then find
    -- them holding the value already and start no recompute.
    FOR SELECT RDB$DB_KEY FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99 AND HDCP IS NULL
        ORDER BY CASE WHEN NET = 1 THEN 1 ELSE 0 END, PLYERID, RNDNO, NET
        INTO :k
    DO
        UPDATE SCORES SET HDCP = 0, DUMMY = 1 WHERE RDB$DB_KEY = :k AND HDCP IS NULL;

    FOR SELECT T0_TM, COALESCE(SUM(CASE WHEN NET = 1 AND PLYERID <> -99 THEN HDCP END), 0)
        FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND T0_TM IS NOT NULL
        GROUP BY T0_TM
        INTO :tm, :total
    DO
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND T0_TM = :tm
              AND SK_R4 IS DISTINCT FROM :total
            INTO :k
        DO
            UPDATE SCORES SET SK_R4 = :total, DUMMY = 1 WHERE RDB$DB_KEY = :k;
END
