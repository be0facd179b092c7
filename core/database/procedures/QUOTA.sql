-- QUOTA: the quota adjustment of a team row's nines. Gross points played as quota (points option 5..8 of the
-- round's format in the first game the row belongs to) count half the team's quota handicap on each nine
-- (subtracted, as good points are negative; the odd stroke goes to the front) and add half of the quota base times
-- the counting balls to each nine (the odd point to the front), so quota scores hover around zero.
--   zout, zin  the nines as summed from the row's holes; cap the row's HDCP
--   x1, x2, x3 the front, back and total to store; in a nine-hole tournament the total is the nine that exists
--   avg_hdcp   the handicap to store: the quota handicap in a quota round, else cap unchanged
--   dbde       the round's points option (0 none)
-- Quota handicap: the average HDCP of the team's players' gross rows of the round, in tenths, times the counting
-- balls, times the game's team percentage (TMCAP_PCENT, 100 when empty), in whole strokes (TR_OR_RND 1 rounds a
-- half up; a plus result gives 0). A team without player rows has quota handicap 0.
-- The players are found through the team's index; the round's index, which matches as many columns, holds every row
-- of the round.
CREATE OR ALTER PROCEDURE QUOTA (
    PF DATE,
    PFN INTEGER,
{{for k in 0..8}}
    T{{k}} INTEGER,
{{end}}
    RD INTEGER,
    ZOUT INTEGER,
    ZIN INTEGER,
    CAP INTEGER)
RETURNS (
    X1 INTEGER,
    X2 INTEGER,
    X3 INTEGER,
    AVG_HDCP INTEGER,
    DBDE INTEGER)
AS
DECLARE VARIABLE niner INTEGER;
DECLARE VARIABLE game INTEGER;
DECLARE VARIABLE team INTEGER;
DECLARE VARIABLE frm INTEGER;
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE base INTEGER;
DECLARE VARIABLE pct INTEGER;
DECLARE VARIABLE tr_or_rnd INTEGER;
DECLARE VARIABLE counters INTEGER;
DECLARE VARIABLE players INTEGER;
DECLARE VARIABLE total INTEGER;
DECLARE VARIABLE hundredths INTEGER;
DECLARE VARIABLE q INTEGER;
BEGIN
    niner = NULL;
    SELECT FIRST 1 NINER FROM EVENT WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0 INTO :niner;
    x1 = zout;
    x2 = zin;
    avg_hdcp = cap;
    dbde = 0;

    game = NULL;
    team = NULL;
{{for k in 0..8}}
    IF (game IS NULL AND t{{k}} IS NOT NULL) THEN
    BEGIN
        game = {{k}};
        team = t{{k}};
    END
{{end}}
    IF (game IS NOT NULL) THEN
    BEGIN
        frm = NULL;
        ppt = NULL;
        base = NULL;
        pct = NULL;
        tr_or_rnd = NULL;
        SELECT FIRST 1 CASE :rd {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_FORMAT {{end}}END,
               PLYERS_PER_TM, QUOTABASE, TMCAP_PCENT, TR_OR_RND
        FROM EVENT
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :game
        INTO :frm, :ppt, :base, :pct, :tr_or_rnd;
        ppt = COALESCE(ppt, FORMAT_PLAYERS(:frm));
        dbde = COALESCE((frm - 1000 * ppt) / 100, 0);
        IF (dbde NOT BETWEEN 0 AND 8) THEN
            dbde = 0; -- the "no format chosen" code

        -- Counting balls: the gross balls of a "Gross Points/Quota" entry, one for Team Score Grs Points/Quota. Only
        -- a quota option asks: every team row written passes here, most of them in rounds without one.
        IF (dbde BETWEEN 5 AND 8) THEN
        BEGIN
            counters = IIF(TEAM_SCORE_KIND(:frm) = 4, 1, NULL);
            IF (counters IS NULL AND FORMAT_BALLS(:frm) / 100 = 2) THEN
                counters = MOD(FORMAT_BALLS(:frm), 100) / 10;
        END
        IF (dbde BETWEEN 5 AND 8 AND counters IS NOT NULL) THEN
        BEGIN
            players = 0;
            total = 0;
{{for k in 0..8}}
            IF (game = {{k}}) THEN
                SELECT COUNT(*), COALESCE(SUM(COALESCE(HDCP, 0)), 0) FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND PLYERID <> -99 AND NET = 0
                  AND T{{k}}_TM = :team
                PLAN (SCORES INDEX (SCORES_T{{k}}_IDX))
                INTO :players, :total;
{{end}}
            q = 0;
            IF (players > 0) THEN
            BEGIN
                hundredths = ((total * 10 / players) * counters) * COALESCE(pct, 100) / 10;
                q = hundredths / 100;
                IF (tr_or_rnd = 1 AND hundredths - 100 * q >= 50) THEN
                    q = q + 1;
                IF (hundredths < 0) THEN
                    q = 0;
            END
            avg_hdcp = q;
            x1 = zout - q / 2 - MOD(q, 2);
            x2 = zin - q / 2;
            base = COALESCE(base, 0) * counters;
            x1 = x1 + base / 2 + MOD(base, 2);
            x2 = x2 + base / 2;
        END
    END

    x3 = x1 + x2;
    IF (niner = 1 AND x1 IS NULL) THEN
        x3 = x2;
    IF (niner = 1 AND x2 IS NULL) THEN
        x3 = x1;
END
