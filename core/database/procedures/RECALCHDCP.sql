-- RECALCHDCP: "Recalc HDCPs" of one entry in one pass. The index of the entry's net row of round rnd gives each
-- round's playing handicap (every round when rnd is 1, since round 1's index reaches every round; else round rnd
-- alone), worked out by PLAYHDCP as BS2CAPDEX works it out: the event's handicap type, round rule and
-- allowance (the women's for a woman), the entry's course group, the index as edited. A round whose net row holds
-- another handicap gets it on its gross row (whose nets, handicap posting and teams are worked out again; the teams
-- after the whole batch when it asks for that, see AFTER1), and NETTRIG's write of the round's net and half-net rows
-- carries it there, as the cascade of BS2CAPDEX from a write of the net row leaves them. An empty handicap takes
-- that cascade. A round that already holds its handicap is not written: working it out again would give every
-- figure it holds.
-- outcome: 0 every round already held its handicap; 1 rounds were written (written: one bit per round, 1 for round
-- 1, 2 for round 2, 4 for round 3 ...); 2 nothing was done, the entry is left
-- to an index write (an index probe and the write back, which BS2CAPDEX spreads), because the one pass would not
-- end where that cascade does: the entry has no index there, or its rows of those rounds differ in course group, sex (net rows),
-- index or handicap (gross and half-net rows against the net row), or a round lacks its gross or net row.
CREATE OR ALTER PROCEDURE RECALCHDCP (PF DATE, PFN INTEGER, PID INTEGER, RND INTEGER)
RETURNS (OUTCOME INTEGER, WRITTEN INTEGER)
AS
DECLARE VARIABLE cg INTEGER;
DECLARE VARIABLE fem INTEGER;
DECLARE VARIABLE dex NUMERIC(8,4);
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE held INTEGER;
DECLARE VARIABLE hdcp INTEGER;
DECLARE VARIABLE d NUMERIC(8,4);
BEGIN
    outcome = 2;
    written = 0;
    IF (pid IS NULL OR pid = -99) THEN
        EXIT;
    cg = NULL;
    fem = NULL;
    dex = NULL;
    SELECT FIRST 1 COURSE_GRP, FEMALE, CAPDEX FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :rnd AND NET = 1
    INTO :cg, :fem, :dex;
    IF (dex IS NULL) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM SCORES s
                WHERE s.PLYFLD = :pf AND s.PLYFLDNO = :pfn AND s.PLYERID = :pid AND s.NET IN (0, 1, 2)
                  AND (s.RNDNO = :rnd OR :rnd = 1)
                  AND (s.COURSE_GRP IS DISTINCT FROM :cg
                       OR (s.NET = 1 AND s.FEMALE IS DISTINCT FROM :fem)
                       OR (s.NET < 2 AND s.CAPDEX IS DISTINCT FROM :dex)
                       OR NOT EXISTS (SELECT 1 FROM SCORES n
                                      WHERE n.PLYFLD = :pf AND n.PLYFLDNO = :pfn AND n.PLYERID = :pid
                                        AND n.RNDNO = s.RNDNO AND n.NET = 1
                                        AND s.HDCP IS NOT DISTINCT FROM IIF(s.NET = 2, (n.HDCP + 1) / 2, n.HDCP))
                       OR (s.NET = 1 AND NOT EXISTS (SELECT 1 FROM SCORES g
                                                     WHERE g.PLYFLD = :pf AND g.PLYFLDNO = :pfn
                                                       AND g.PLYERID = :pid AND g.RNDNO = s.RNDNO AND g.NET = 0))))) THEN
        EXIT;

    outcome = 0;
    FOR SELECT RNDNO, HDCP FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND NET = 1 AND (RNDNO = :rnd OR :rnd = 1)
        ORDER BY RNDNO
        INTO :r, :held
    DO
    BEGIN
        EXECUTE PROCEDURE PLAYHDCP(:pf, :pfn, :pid, :r, :cg, :dex, :fem)
            RETURNING_VALUES :hdcp, :d;
        IF (hdcp IS DISTINCT FROM held) THEN
        BEGIN
            outcome = 1;
            written = BIN_OR(written, BIN_SHL(1, r - 1));
            IF (hdcp IS NULL) THEN
                UPDATE SCORES SET HDCP = :hdcp, DUMMY = 0
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :r AND NET = 1;
            ELSE
            BEGIN
                -- The gross row takes the handicap first and NETTRIG's write of the net row carries it along
                -- (PINVALE_NET_HDCP names the row), so that the net row is written once where the cascade from it
                -- wrote it twice; BS2CAPDEX has nothing left to pass on from that write.
                RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_NET_HDCP', pid || '/' || r);
                UPDATE SCORES SET HDCP = :hdcp, DUMMY = 0
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :r AND NET = 0;
                RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_NET_HDCP', NULL);
            END
        END
    END
    -- The name lives as long as the transaction: it must not outlast a failed write.
    WHEN ANY DO
    BEGIN
        RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_NET_HDCP', NULL);
        EXCEPTION;
    END
END
