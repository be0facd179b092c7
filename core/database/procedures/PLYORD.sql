-- PLYORD: numbers the main-event teams 1, 2, ... for the pairings and the flights, writing the number as the
-- team's original place ORGORDER (DUMMY 1, only where it differs) and, when no row of the tournament has a tee
-- order yet, as its TEEORDER too.
--   capornme 0: by team handicap: SPTT first; one player per team by the team total SK_R4, then index CAPDEX;
--               larger teams by SK_R4. Written on the team's rows of round rnd (one player per team) or of every
--               round (larger teams).
--   capornme 1: by the captain's name, on the team's rows of round rnd.
--   capornme 2: by the standing CX0 of round rnd, teams without one last, on the team's rows of every round.
--   Ties go by team number. A round outside 1..6 (the screen's "Avg" tab) means round 1, so that the totals
--   SPTT writes are those the order reads. A team is represented by its lowest-placed player (its captain
--   when it has one), so a team whose captain left is still numbered.
CREATE OR ALTER PROCEDURE PLYORD (
    PF DATE,
    PFN INTEGER,
    CAPORNME INTEGER,
    RND INTEGER)
AS
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE cnt INTEGER;
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE all_rounds INTEGER;
DECLARE VARIABLE num INTEGER;
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    IF (capornme IS NULL OR capornme NOT IN (0, 1, 2)) THEN
        EXIT;
    ppt = NULL;
    SELECT FIRST 1 PLYERS_PER_TM FROM EVENT WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0 INTO :ppt;
    ppt = COALESCE(ppt, 1);
    cnt = 0;
    SELECT COUNT(*) FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TEEORDER IS NOT NULL AND TEEORDER <> 9999
    INTO :cnt;
    r = rnd;
    IF (r IS NULL OR r < 1 OR r > 6) THEN
        r = 1;
    all_rounds = 0;
    IF ((capornme = 0 AND ppt > 1) OR capornme = 2) THEN
        all_rounds = 1;
    IF (capornme = 0) THEN
        EXECUTE PROCEDURE SPTT(:pf, :pfn, :r);

    num = 0;
    FOR SELECT s.T0_TM FROM SCORES s
        WHERE s.PLYFLD = :pf AND s.PLYFLDNO = :pfn AND s.RNDNO = :r AND s.NET = 1 AND s.PLYERID <> -99
          AND s.T0_TM IS NOT NULL
          AND s.T0_CP = (SELECT MIN(o.T0_CP) FROM SCORES o
                         WHERE o.PLYFLD = :pf AND o.PLYFLDNO = :pfn AND o.RNDNO = :r AND o.NET = 1
                           AND o.PLYERID <> -99 AND o.T0_TM = s.T0_TM)
        ORDER BY
            CASE WHEN :capornme = 0 THEN s.SK_R4 END NULLS LAST,
            CASE WHEN :capornme = 0 AND :ppt = 1 THEN s.CAPDEX END NULLS LAST,
            CASE WHEN :capornme = 1 THEN s.ZNAME END NULLS LAST,
            CASE WHEN :capornme = 2 THEN s.CX0 END NULLS LAST,
            s.T0_TM, s.T0_CP, s.PLYERID
        INTO :tm
    DO
    BEGIN
        num = num + 1;
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T0_TM = :tm AND (:all_rounds = 1 OR RNDNO = :r)
              AND (ORGORDER IS DISTINCT FROM :num OR (:cnt = 0 AND TEEORDER IS DISTINCT FROM :num))
            INTO :k
        DO
            UPDATE SCORES SET ORGORDER = :num,
                              TEEORDER = CASE WHEN :cnt = 0 THEN :num ELSE TEEORDER END,
                              DUMMY = 1
            WHERE RDB$DB_KEY = :k;
    END
END
