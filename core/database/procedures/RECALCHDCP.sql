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
-- index or handicap (gross and half-net rows against the net row), or a round lacks its gross or net row or holds
-- two rows of a kind.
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
DECLARE VARIABLE kind INTEGER;
DECLARE VARIABLE at_round INTEGER;
DECLARE VARIABLE seen INTEGER;          -- the kinds of at_round's rows read: 1 gross, 2 net, 4 half-net
DECLARE VARIABLE row_cg INTEGER;
DECLARE VARIABLE row_fem INTEGER;
DECLARE VARIABLE row_dex NUMERIC(8,4);
DECLARE VARIABLE row_hdcp INTEGER;
DECLARE VARIABLE gross_hdcp INTEGER;
DECLARE VARIABLE net_hdcp INTEGER;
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
    -- The entry's rows read once, a round at a time, gross, net and half-net in turn (the key's order): a gross
    -- row is held until its round's net row comes, a half-net row comes after it. A second row of a kind in a round
    -- is left to the index write as well, which writes every row of the entry.
    at_round = NULL;
    seen = 0;
    FOR SELECT RNDNO, NET, COURSE_GRP, FEMALE, CAPDEX, HDCP FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND NET IN (0, 1, 2)
          AND (RNDNO = :rnd OR :rnd = 1)
        ORDER BY RNDNO, NET
        INTO :r, :kind, :row_cg, :row_fem, :row_dex, :row_hdcp
    DO
    BEGIN
        IF (r IS NULL) THEN
            EXIT;
        IF (r IS DISTINCT FROM at_round) THEN
        BEGIN
            -- The round before ends: a gross row without its net row.
            IF (seen = 1) THEN
                EXIT;
            at_round = r;
            seen = 0;
        END
        IF (BIN_AND(seen, BIN_SHL(1, kind)) <> 0
            OR row_cg IS DISTINCT FROM cg
            OR (kind < 2 AND row_dex IS DISTINCT FROM dex)
            OR (kind = 1 AND (seen <> 1 OR row_fem IS DISTINCT FROM fem OR gross_hdcp IS DISTINCT FROM row_hdcp))
            OR (kind = 2 AND (BIN_AND(seen, 2) = 0 OR row_hdcp IS DISTINCT FROM (net_hdcp + 1) / 2))) THEN
            EXIT;
        IF (kind = 0) THEN
            gross_hdcp = row_hdcp;
        ELSE IF (kind = 1) THEN
            net_hdcp = row_hdcp;
        seen = BIN_OR(seen, BIN_SHL(1, kind));
    END
    IF (seen = 1) THEN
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
