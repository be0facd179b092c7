-- Posts one member's round to the handicap history: in list lg (a league 0..9, or -1 for the club's tournament
-- list) and, for a league round, in the club's list as well. Nothing is posted when the tournament posts no scores
-- (POST_SCORES 0), for a Team Score round, or for a non-member. The differential is
-- (aj - cr) x 113 / cs rounded to one decimal, limited by SOFTHARD (which leaves this posting out of its average)
-- and rounded to one decimal again. Without an adjusted score (empty or 0) the gross, adjusted score and
-- differential are posted empty; without a slope the differential is empty. The course name is cut to the
-- column's 40 characters. A posting that already holds these values is not written again: a card worked out
-- again with its posting unchanged (a handicap moved without moving the adjusted score) leaves the history alone.
CREATE OR ALTER PROCEDURE POSTHDCP (PF DATE, PFN INTEGER, PID INTEGER, DEX NUMERIC(8,4), RND INTEGER, GS INTEGER,
  AJ INTEGER, CN VARCHAR(48), CS INTEGER, CR NUMERIC(8,4), LG INTEGER)
AS
DECLARE VARIABLE post INTEGER;
DECLARE VARIABLE lst INTEGER;
DECLARE VARIABLE grs INTEGER;
DECLARE VARIABLE adj INTEGER;
DECLARE VARIABLE diff NUMERIC(8,4);
DECLARE VARIABLE crs VARCHAR(40);
BEGIN
    IF (pid IS NULL OR pid < 1 OR pid >= 90000) THEN
        EXIT;
    post = NULL;
    SELECT FIRST 1 POST_SCORES FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :post;
    IF (post = 0) THEN
        EXIT;
    IF (TEAM_SCORE_ROUND(:pf, :pfn, :rnd) = 1) THEN
        EXIT;

    lst = COALESCE(:lg, -1);
    grs = :gs;
    adj = :aj;
    diff = NULL;
    IF (adj IS NULL OR adj = 0) THEN
    BEGIN
        grs = NULL;
        adj = NULL;
    END
    ELSE IF (cs IS NOT NULL AND cs <> 0) THEN
    BEGIN
        diff = CAST((adj - cr) * 113.0 / cs AS NUMERIC(8,1));
        EXECUTE PROCEDURE SOFTHARD (:pid, :dex, :diff, :lst, :pf, :pfn, :rnd) RETURNING_VALUES :diff;
        diff = CAST(diff AS NUMERIC(8,1));
    END
    crs = SUBSTRING(:cn FROM 1 FOR 40);

{{for list in 1..2}}
{{if list==2}}
    IF (lst < 0) THEN
        EXIT;
    lst = -1;
{{end}}
    UPDATE HDCP
    SET GRS_SCORE = :grs, ADJ_SCORE = :adj, CRS_NAME = :crs, CRS_RATING = :cr, CRS_SLOPE = :cs, CAPDEX = :dex,
        DIFFERENTIAL = :diff
    WHERE PLYERID = :pid AND PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rnd AND LEAGUE = :lst
      AND (GRS_SCORE IS DISTINCT FROM :grs OR ADJ_SCORE IS DISTINCT FROM :adj OR CRS_NAME IS DISTINCT FROM :crs
           OR CHAR_LENGTH(CRS_NAME) IS DISTINCT FROM CHAR_LENGTH(:crs) OR CRS_RATING IS DISTINCT FROM :cr
           OR CRS_SLOPE IS DISTINCT FROM :cs OR CAPDEX IS DISTINCT FROM :dex
           OR DIFFERENTIAL IS DISTINCT FROM :diff);
    IF (ROW_COUNT = 0 AND NOT EXISTS (SELECT 1 FROM HDCP
                                      WHERE PLYERID = :pid AND PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rnd
                                        AND LEAGUE = :lst)) THEN
        INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, ADJ_SCORE, CRS_NAME, CRS_RATING,
                          CRS_SLOPE, CAPDEX, DIFFERENTIAL)
        VALUES (:pid, :pf, :pfn, :rnd, :lst, :grs, :adj, :crs, :cr, :cs, :dex, :diff);
{{end}}
END
