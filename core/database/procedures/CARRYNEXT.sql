-- CARRYNEXT: carries the cumulative totals of one written row into the next round of each game it takes part in
-- that has a later round: the next round's row of the same person and kind (for a team row: the same team of that
-- game) gets this cumulative plus its own total, empty when either is empty, with DUMMY 1. A team row's standing
-- follows its cumulative; a player row's standing is its team's and is left to the team row (AFTER3). The next row
-- is written only when its values differ, which ends the carry; a team row cut from the main event (CX0 9998) gets
-- no carry. A player row carries game 0 only: the cumulative totals of games 1..8 live on team rows, and a player
-- row's stay empty (NETTRIG starts them nowhere), so their carry would only look up rows to leave them as they are.
-- The next row is found through both the person's key and the team's index: the key alone holds every team row of
-- the round and kind under PLYERID -99, which the engine would otherwise read one by one.
-- The row is given by its key (pf, pfn, pid, rd, nt), its team per game (t0..t8) and its cumulatives (c0..c8,
-- rp0..rp8); AFTER2 carries each row as it is written, BATCHROUND the rows a batch wrote, a round at a time.
CREATE OR ALTER PROCEDURE CARRYNEXT (
    PF DATE,
    PFN INTEGER,
    PID INTEGER,
    RD INTEGER,
    NT INTEGER,
{{for k in 0..8}}
    T{{k}} INTEGER,
{{end}}
{{for k in 0..8}}
    C{{k}} INTEGER,
{{end}}
{{for k in 0..8}}
    RP{{k}} INTEGER{{if k<8}},{{end}}
{{end}}
    )
AS
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE first_rnd INTEGER;
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE next_tot INTEGER;
DECLARE VARIABLE next_rp INTEGER;
DECLARE VARIABLE next_c INTEGER;
DECLARE VARIABLE next_rpc INTEGER;
DECLARE VARIABLE next_cx INTEGER;
DECLARE VARIABLE next_rpx INTEGER;
DECLARE VARIABLE next_cx0 INTEGER;
DECLARE VARIABLE want_c INTEGER;
DECLARE VARIABLE want_rp INTEGER;
BEGIN
{{for k in 0..8}}
    rounds = NULL;
    first_rnd = NULL;
{{if k==0}}
    IF (t0 IS NOT NULL) THEN
{{else}}
    IF (t{{k}} IS NOT NULL AND pid = -99) THEN
{{end}}
        SELECT FIRST 1 NO_ROUNDS, COALESCE(START_ROUND, 1) FROM EVENT
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = {{k}}
        INTO :rounds, :first_rnd;
    IF (rounds > 1 AND rd - first_rnd + 1 < rounds) THEN
        FOR SELECT RDB$DB_KEY, H_TOT, RP_TOT, C{{k}}TOT, RP{{k}}TOT, CX{{k}}, RPX{{k}}, CX0 FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid
              AND RNDNO = :rd + 1 AND NET = :nt AND T{{k}}_TM = :t{{k}}
            PLAN (SCORES INDEX (SCORES_KEY_IDX, SCORES_T{{k}}_IDX))
            INTO :k_key, :next_tot, :next_rp, :next_c, :next_rpc, :next_cx, :next_rpx, :next_cx0
        DO
        BEGIN
            want_c = c{{k}} + next_tot;
            want_rp = rp{{k}} + next_rp;
            IF (want_c IS NULL) THEN
                want_rp = NULL;
            IF (pid <> -99) THEN
            BEGIN
                IF (want_c IS DISTINCT FROM next_c OR want_rp IS DISTINCT FROM next_rpc) THEN
                    UPDATE SCORES SET C{{k}}TOT = :want_c, RP{{k}}TOT = :want_rp, DUMMY = 1
                    WHERE RDB$DB_KEY = :k_key;
            END
            ELSE IF (next_cx0 IS DISTINCT FROM 9998 AND (want_c IS DISTINCT FROM next_c
                     OR want_rp IS DISTINCT FROM next_rpc OR want_c IS DISTINCT FROM next_cx
                     OR want_rp IS DISTINCT FROM next_rpx)) THEN
                UPDATE SCORES SET C{{k}}TOT = :want_c, RP{{k}}TOT = :want_rp, CX{{k}} = :want_c,
                                  RPX{{k}} = :want_rp, DUMMY = 1
                WHERE RDB$DB_KEY = :k_key;
        END
{{end}}
END
