-- INSERT1: settles a new player row of SCORES (team rows are left as inserted).
--   Course group: in a round played on two or more course groups, the row takes the course group that the
--     n-th player (by position, then id) of the next lower main-event team plays in round 1, n being the number
--     of other players already in the row's team. The person's own rows are not counted, so the gross, net and
--     half-net rows of one person always get the same group. Nothing changes without such a team, when it has
--     fewer than n players, or for the team's first player.
--   Handicap: a member's (id below 90001) gross row gets its playing handicap and index from MEMHDCP (round 0
--     when the tournament has several rounds and one handicap for all of them, allowance of women for FEMALE 1);
--     its net and half-net rows copy them from the gross row of the round. A non-member with an index gets its
--     playing handicap from MEMHDCP as an edited index. An index of 0 with no handicap leaves both empty. The
--     half-net row holds (handicap + 1) div 2.
--   Handicap postings: the person's HDCP rows of this tournament and round are removed; a member's gross row of
--     a round that is not a Team Score round gets its empty posting rows back (the tournament's list and, for a
--     league round, the club's list -1 too), which POSTHDCP fills when a score arrives.
CREATE OR ALTER TRIGGER INSERT1 FOR SCORES
ACTIVE BEFORE INSERT POSITION 1
AS
DECLARE VARIABLE pct INTEGER;
DECLARE VARIABLE pct_w INTEGER;
DECLARE VARIABLE hdcp_typ INTEGER;
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE avg_hdcp INTEGER;
DECLARE VARIABLE league INTEGER;
DECLARE VARIABLE course_num INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE n INTEGER;
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE prev_team INTEGER;
DECLARE VARIABLE grp INTEGER;
DECLARE VARIABLE new_grp INTEGER;
DECLARE VARIABLE allowance INTEGER;
DECLARE VARIABLE rnd_used INTEGER;
DECLARE VARIABLE h INTEGER;
DECLARE VARIABLE d NUMERIC(8,4);
DECLARE VARIABLE found INTEGER;
BEGIN
    IF (NEW.PLYERID IS NULL OR NEW.PLYERID = -99) THEN
        EXIT;

    pct = NULL; pct_w = NULL; hdcp_typ = NULL; rounds = NULL; avg_hdcp = NULL; league = NULL;
    SELECT FIRST 1 HDCP_PCT, HDCP_PCT_W, HDCP_TYP, NO_ROUNDS, AVG_HDCP, LEAGUE FROM EVENT
    WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND TOURN_NO = 0
    INTO :pct, :pct_w, :hdcp_typ, :rounds, :avg_hdcp, :league;
    league = COALESCE(league, -1);

    -- Course group.
    EXECUTE PROCEDURE DWCOURSE(NEW.PLYFLD, NEW.PLYFLDNO, NEW.COURSE_GRP, NEW.RNDNO)
        RETURNING_VALUES :course_num, :leag, :fmt, :yorn;
    IF (yorn >= 2 AND NEW.T0_TM IS NOT NULL) THEN
    BEGIN
        n = 0;
        SELECT COUNT(DISTINCT PLYERID) FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND T0_TM = NEW.T0_TM
          AND PLYERID <> -99 AND PLYERID <> NEW.PLYERID
        INTO :n;
        prev_team = NULL;
        SELECT MAX(T0_TM) FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID <> -99 AND T0_TM < NEW.T0_TM
        INTO :prev_team;
        IF (n > 0 AND n <= 5 AND prev_team IS NOT NULL) THEN
        BEGIN
            i = 0;
            new_grp = NULL;
            FOR SELECT FIRST 5 COURSE_GRP FROM SCORES
                WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND T0_TM = :prev_team
                  AND PLYERID <> -99 AND RNDNO = 1 AND NET = 1
                ORDER BY T0_CP, PLYERID
                INTO :grp
            DO
            BEGIN
                i = i + 1;
                IF (i = n) THEN
                    new_grp = grp;
            END
            IF (i >= n) THEN
                NEW.COURSE_GRP = new_grp;
        END
    END

    -- Handicap.
    allowance = pct;
    IF (NEW.FEMALE = 1) THEN
        allowance = pct_w;
    rnd_used = NEW.RNDNO;
    IF (rounds > 1 AND avg_hdcp = 1) THEN
        rnd_used = 0;
    IF (NEW.PLYERID < 90001) THEN
    BEGIN
        IF (NEW.NET = 0) THEN
        BEGIN
            h = NULL;
            d = NULL;
            EXECUTE PROCEDURE MEMHDCP(NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, :rnd_used, NEW.COURSE_GRP, :hdcp_typ,
                                      NEW.CAPDEX, 0, :allowance)
                RETURNING_VALUES :h, :d;
            NEW.HDCP = h;
            NEW.CAPDEX = d;
        END
        ELSE
        BEGIN
            found = 0;
            h = NULL;
            d = NULL;
            SELECT FIRST 1 1, HDCP, CAPDEX FROM SCORES
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID
              AND RNDNO = NEW.RNDNO AND NET = 0
            INTO :found, :h, :d;
            IF (found = 1) THEN
            BEGIN
                NEW.HDCP = h;
                NEW.CAPDEX = d;
            END
        END
    END
    ELSE IF (NEW.CAPDEX > 0) THEN
    BEGIN
        h = NULL;
        d = NULL;
        EXECUTE PROCEDURE MEMHDCP(NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, :rnd_used, NEW.COURSE_GRP, :hdcp_typ,
                                  NEW.CAPDEX, 1, :allowance)
            RETURNING_VALUES :h, :d;
        NEW.HDCP = h;
    END
    IF (NEW.CAPDEX = 0 AND (NEW.HDCP = 0 OR NEW.HDCP IS NULL)) THEN
    BEGIN
        NEW.CAPDEX = NULL;
        NEW.HDCP = NULL;
    END
    IF (NEW.NET = 2 AND NEW.HDCP <> 0) THEN
        NEW.HDCP = (NEW.HDCP + 1) / 2;

    -- Handicap posting rows.
    DELETE FROM HDCP
    WHERE PLYERID = NEW.PLYERID AND PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND RNDNO = NEW.RNDNO;
    IF (NEW.PLYERID < 90001 AND NEW.NET = 0 AND TEAM_SCORE_ROUND(NEW.PLYFLD, NEW.PLYFLDNO, NEW.RNDNO) = 0) THEN
    BEGIN
        INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE)
        VALUES (NEW.PLYERID, NEW.PLYFLD, NEW.PLYFLDNO, NEW.RNDNO, :league);
        IF (league > -1) THEN
            INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE)
            VALUES (NEW.PLYERID, NEW.PLYFLD, NEW.PLYFLDNO, NEW.RNDNO, -1);
    END
END
