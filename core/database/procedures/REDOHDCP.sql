-- Posts again every scored round of member pid (gross rows with a total and an adjusted score) in the main events
-- of list league (-1: events without a league), oldest first so that each posting's soft and hard caps see the
-- postings before it. Team Score rounds are skipped. The course of the row's group and round comes from DWCOURSE;
-- a nine-hole round's course name gets "(Front)" or " (Back)".
CREATE OR ALTER PROCEDURE REDOHDCP (PID INTEGER, LEAGUE INTEGER)
AS
DECLARE VARIABLE lst INTEGER;
DECLARE VARIABLE pf DATE;
DECLARE VARIABLE pfn INTEGER;
DECLARE VARIABLE rnd INTEGER;
DECLARE VARIABLE cg INTEGER;
DECLARE VARIABLE dex NUMERIC(8,4);
DECLARE VARIABLE tot INTEGER;
DECLARE VARIABLE adj INTEGER;
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE flag INTEGER;
DECLARE VARIABLE cname VARCHAR(48);
DECLARE VARIABLE rating NUMERIC(8,4);
DECLARE VARIABLE slope INTEGER;
BEGIN
    lst = COALESCE(:league, -1);
    FOR SELECT S.PLYFLD, S.PLYFLDNO, S.RNDNO, S.COURSE_GRP, S.CAPDEX, S.H_TOT, S.ADJ_SCORE
        FROM EVENT E
        JOIN SCORES S ON S.PLYFLD = E.PLYFLD AND S.PLYFLDNO = E.PLYFLDNO
        WHERE E.TOURN_NO = 0 AND COALESCE(E.LEAGUE, -1) = :lst
          AND S.PLYERID = :pid AND S.NET = 0 AND S.H_TOT IS NOT NULL AND S.ADJ_SCORE IS NOT NULL
        ORDER BY S.PLYFLD, S.PLYFLDNO, S.RNDNO
        INTO :pf, :pfn, :rnd, :cg, :dex, :tot, :adj DO
    BEGIN
        IF (TEAM_SCORE_ROUND(:pf, :pfn, :rnd) = 0) THEN
        BEGIN
            flag = NINE_FLAG(:pf, :pfn, :rnd);
            course = NULL;
            EXECUTE PROCEDURE DWCOURSE (:pf, :pfn, :cg, :rnd) RETURNING_VALUES :course, :leag, :fmt, :yorn;
            cname = NULL;
            rating = NULL;
            slope = NULL;
            SELECT FIRST 1 NAME, RATING, SLOPE FROM COURSE WHERE ID = :course INTO :cname, :rating, :slope;
            IF (flag = 1) THEN
                cname = cname || '(Front)';
            ELSE IF (flag = 2) THEN
                cname = cname || ' (Back)';
            EXECUTE PROCEDURE POSTHDCP (:pf, :pfn, :pid, :dex, :rnd, :tot, :adj, :cname, :slope, :rating, :lst);
        END
    END
END
