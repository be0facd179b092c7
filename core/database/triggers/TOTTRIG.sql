-- TOTTRIG: cumulative totals and team standings of the row being written, in every game it takes part in.
--   Quota: a team row written with DUMMY 0 that has a score on hole 1 or 10 gets its nines and handicap from QUOTA.
--   The nines are summed afresh from the row's holes, so the adjustment applies once however often the row is
--   written (a course-group change or a cleared nine does not adjust adjusted values again).
--   Cumulative total of game k (game 0 on player and team rows, games 1..8 on team rows only): this round's total
--   plus the previous round's cumulative of the same person or team and kind; the game's start round starts it; an
--   empty previous cumulative or an empty total leaves it empty.
--   Standing of game k on a team row: its cumulative total and to par, and the nines of the round.
-- A team row cut from the main event (CX0 9998) keeps its mark and gets no totals.
-- A row without a total has empty cumulatives whatever the previous round holds, so it looks nothing up.
-- The previous row of a player is found through both the person's key and the team's index; a team row's through
-- its team's index alone, since a team row's key matches every team row of the round and kind, all of them read
-- into the lookup for the few rows of its team.
CREATE OR ALTER TRIGGER TOTTRIG FOR SCORES
ACTIVE BEFORE UPDATE POSITION 4
AS
DECLARE VARIABLE x1 INTEGER;
DECLARE VARIABLE x2 INTEGER;
DECLARE VARIABLE x3 INTEGER;
DECLARE VARIABLE avg_hdcp INTEGER;
DECLARE VARIABLE dbde INTEGER;
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE first_rnd INTEGER;
DECLARE VARIABLE prev_c INTEGER;
DECLARE VARIABLE prev_rp INTEGER;
BEGIN
    -- A batch's copy of the standings onto its players' rows (BATCHSTANDINGS, with PINVALE_STANDINGS_COPY set) comes
    -- once the round's cumulatives are final and leaves the row's totals and team as they are: worked out again
    -- they would come out as they stand, at two lookups for every row the copy writes.
    IF (NEW.PLYERID <> -99 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_STANDINGS_COPY') IS NOT NULL
        AND NEW.H_TOT IS NOT DISTINCT FROM OLD.H_TOT AND NEW.RP_TOT IS NOT DISTINCT FROM OLD.RP_TOT
        AND NEW.T0_TM IS NOT DISTINCT FROM OLD.T0_TM AND NEW.RNDNO IS NOT DISTINCT FROM OLD.RNDNO
        AND NEW.PLYERID IS NOT DISTINCT FROM OLD.PLYERID AND NEW.NET IS NOT DISTINCT FROM OLD.NET
        AND NEW.C0TOT IS NOT DISTINCT FROM OLD.C0TOT AND NEW.RP0TOT IS NOT DISTINCT FROM OLD.RP0TOT) THEN
        EXIT;
    IF (NEW.PLYERID = -99 AND NEW.DUMMY = 0 AND (NEW.H_1 IS NOT NULL OR NEW.H_10 IS NOT NULL)) THEN
    BEGIN
        EXECUTE PROCEDURE QUOTA(NEW.PLYFLD, NEW.PLYFLDNO,
            {{for k in 0..8 join ", "}}NEW.T{{k}}_TM{{end}},
            NEW.RNDNO,
            {{for h in 1..9 join " + "}}NEW.H_{{h}}{{end}},
            {{for h in 10..18 join " + "}}NEW.H_{{h}}{{end}},
            NEW.HDCP)
            RETURNING_VALUES :x1, :x2, :x3, :avg_hdcp, :dbde;
        NEW.H_OUT = x1;
        NEW.H_IN = x2;
        NEW.H_TOT = x3;
        NEW.HDCP = avg_hdcp;
        IF (dbde BETWEEN 5 AND 8) THEN
        BEGIN
            NEW.RP_OUT = x1;
            NEW.RP_IN = x2;
            NEW.RP_TOT = x3;
        END
    END

    IF (NEW.PLYERID = -99 AND NEW.CX0 = 9998) THEN
        EXIT;

{{for k in 0..8}}
{{if k==0}}
    IF (NEW.T0_TM IS NOT NULL) THEN
{{else}}
    IF (NEW.T{{k}}_TM IS NOT NULL AND NEW.PLYERID = -99) THEN
{{end}}
    BEGIN
        rounds = NULL;
        first_rnd = NULL;
        IF (NEW.H_TOT IS NOT NULL) THEN
            SELECT FIRST 1 NO_ROUNDS, COALESCE(START_ROUND, 1) FROM EVENT
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND TOURN_NO = {{k}}
            INTO :rounds, :first_rnd;
        IF (rounds > 1 AND NEW.RNDNO > first_rnd) THEN
        BEGIN
            prev_c = NULL;
            prev_rp = NULL;
            IF (NEW.PLYERID = -99) THEN
                SELECT FIRST 1 C{{k}}TOT, RP{{k}}TOT FROM SCORES
                WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID
                  AND RNDNO = NEW.RNDNO - 1 AND NET = NEW.NET AND T{{k}}_TM = NEW.T{{k}}_TM
                PLAN (SCORES INDEX (SCORES_T{{k}}_IDX))
                INTO :prev_c, :prev_rp;
            ELSE
                SELECT FIRST 1 C{{k}}TOT, RP{{k}}TOT FROM SCORES
                WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID
                  AND RNDNO = NEW.RNDNO - 1 AND NET = NEW.NET AND T{{k}}_TM = NEW.T{{k}}_TM
                PLAN (SCORES INDEX (SCORES_KEY_IDX, SCORES_T{{k}}_IDX))
                INTO :prev_c, :prev_rp;
            NEW.C{{k}}TOT = prev_c + NEW.H_TOT;
            NEW.RP{{k}}TOT = prev_rp + NEW.RP_TOT;
        END
        ELSE
        BEGIN
            NEW.C{{k}}TOT = NEW.H_TOT;
            NEW.RP{{k}}TOT = NEW.RP_TOT;
        END
        IF (NEW.H_TOT IS NULL) THEN
            NEW.RP{{k}}TOT = NULL;
        IF (NEW.PLYERID = -99) THEN
        BEGIN
            NEW.CX{{k}} = NEW.C{{k}}TOT;
            NEW.FX{{k}} = NEW.H_OUT;
            NEW.BX{{k}} = NEW.H_IN;
            NEW.RPX{{k}} = NEW.RP{{k}}TOT;
            NEW.RP_FX{{k}} = NEW.RP_OUT;
            NEW.RP_BX{{k}} = NEW.RP_IN;
        END
    END
{{end}}
END
