-- SECPORT: forms the teams of secondary event tourn_no (1..8) from the pairings of its start round.
--   The players of the tournament (their net rows of round start_rnd) are taken in tee order (then main-event
--   team and position) and counted off in groups of ppt: group g is the game's team g, its first player the
--   captain (position 1), the others 10, 11, ... Their gross, net and half-net rows of rounds start_rnd ..
--   last_rnd get the game's team and position. Each team gets its team rows for those rounds (PLYERID -99,
--   NET 0, tee order 0, position 20) carrying the captain's name and flight and the course group its players
--   play in that round: theirs when they all play the same one, 5 (mixed) when not, so that the game's team
--   skins can be judged.
--   Gross rows that hold scores are written with DUMMY 0, so the game's team scores are computed at once; the
--   others with DUMMY 1 (nothing to compute).
--   A game that already has entries or team rows is left alone: running SECPORT again creates nothing twice.
--   formed says which happened: 1 the teams were formed, 0 nothing was done (the game had entries already, or
--   the round has no players), so that the caller can tell the operator why no teams came of the pairings.
CREATE OR ALTER PROCEDURE SECPORT (
    PF DATE,
    PFN INTEGER,
    START_RND INTEGER,
    TOURN_NO INTEGER,
    PPT INTEGER,
    LAST_RND INTEGER)
RETURNS (
    FORMED INTEGER)
AS
DECLARE VARIABLE pid INTEGER;
DECLARE VARIABLE tord INTEGER;
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE cp INTEGER;
DECLARE VARIABLE n INTEGER;
DECLARE VARIABLE team INTEGER;
DECLARE VARIABLE pos INTEGER;
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE lo INTEGER;
DECLARE VARIABLE hi INTEGER;
DECLARE VARIABLE cap_name VARCHAR(32);
DECLARE VARIABLE cap_flight VARCHAR(1);
DECLARE VARIABLE scored INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    formed = 0;
    IF (ppt IS NULL OR ppt < 1) THEN
        ppt = 1;
    IF (last_rnd IS NULL OR last_rnd < start_rnd) THEN
        last_rnd = start_rnd;
{{for g in 1..8}}
    IF (tourn_no = {{g}}) THEN
    BEGIN
        IF (EXISTS (SELECT 1 FROM SCORES WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{g}}_TM IS NOT NULL)) THEN
            EXIT;
        -- Teams and positions onto the net and half-net rows.
        n = 0;
        FOR SELECT PLYERID, MIN(TEEORDER), MIN(T0_TM), MIN(T0_CP) FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :start_rnd AND NET = 1 AND PLYERID <> -99
            GROUP BY PLYERID
            ORDER BY 2 NULLS LAST, 3 NULLS LAST, 4 NULLS LAST, 1
            INTO :pid, :tord, :tm, :cp
        DO
        BEGIN
            team = n / ppt + 1;
            pos = MOD(n, ppt);
            IF (pos = 0) THEN
                pos = 1;
            ELSE
                pos = 9 + pos;
            FOR SELECT RDB$DB_KEY FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND NET > 0
                  AND RNDNO BETWEEN :start_rnd AND :last_rnd
                ORDER BY RNDNO, NET
                INTO :k
            DO
                UPDATE SCORES SET T{{g}}_TM = :team, T{{g}}_CP = :pos, DUMMY = 1 WHERE RDB$DB_KEY = :k;
            n = n + 1;
        END
        -- Team rows, round by round.
        FOR SELECT DISTINCT T{{g}}_TM FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{g}}_TM IS NOT NULL AND PLYERID <> -99
            INTO :team
        DO
        BEGIN
            r = start_rnd;
            WHILE (r <= last_rnd) DO
            BEGIN
                cap_name = NULL;
                cap_flight = NULL;
                SELECT FIRST 1 ZNAME, THE_FLIGHT FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND NET = 1 AND PLYERID <> -99
                  AND T{{g}}_TM = :team
                ORDER BY T{{g}}_CP
                INTO :cap_name, :cap_flight;
                lo = NULL;
                hi = NULL;
                SELECT MIN(COURSE_GRP), MAX(COURSE_GRP) FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND NET = 1 AND PLYERID <> -99
                  AND T{{g}}_TM = :team
                INTO :lo, :hi;
                IF (lo IS DISTINCT FROM hi) THEN
                    lo = 5;
                IF (EXISTS (SELECT 1 FROM SCORES WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r
                                                   AND PLYERID <> -99 AND T{{g}}_TM = :team)) THEN
                    INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, THE_FLIGHT, COURSE_GRP,
                                        TEEORDER, SK_R2, T{{g}}_TM, T{{g}}_CP)
                    VALUES (:pf, :pfn, -99, :r, 0, :cap_name, COALESCE(:cap_flight, 'A'), COALESCE(:lo, 1),
                            0, 1, :team, 20);
                r = r + 1;
            END
        END
        -- Gross rows last: a scored one recomputes the game's team rows, which now exist.
        FOR SELECT gr.RDB$DB_KEY, n.T{{g}}_TM, n.T{{g}}_CP,
                   CASE WHEN COALESCE({{for h in 1..18 join ", "}}gr.H_{{h}}{{end}}) IS NOT NULL THEN 1 ELSE 0 END
            FROM SCORES n
            JOIN SCORES gr ON gr.PLYFLD = n.PLYFLD AND gr.PLYFLDNO = n.PLYFLDNO AND gr.PLYERID = n.PLYERID
                          AND gr.RNDNO = n.RNDNO AND gr.NET = 0
            WHERE n.PLYFLD = :pf AND n.PLYFLDNO = :pfn AND n.NET = 1 AND n.PLYERID <> -99
              AND n.RNDNO BETWEEN :start_rnd AND :last_rnd AND n.T{{g}}_TM IS NOT NULL
            ORDER BY n.RNDNO, n.T{{g}}_TM, n.T{{g}}_CP
            INTO :k, :team, :pos, :scored
        DO
            UPDATE SCORES SET T{{g}}_TM = :team, T{{g}}_CP = :pos, DUMMY = CASE WHEN :scored = 1 THEN 0 ELSE 1 END
            WHERE RDB$DB_KEY = :k;
        formed = IIF(n > 0, 1, 0);
    END
{{end}}
END
