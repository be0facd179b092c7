-- RETURNNET: the net hole scores of one card for a handicap other than the player's own (league matches and
-- match play compare cards with the strokes a player receives in that match).
--   Reads the person's gross row (NET 0) of round rndno and the stroke indexes CAP1..CAP18 of the course that
--   row's course group plays in that round (found through DWCOURSE, as the nets themselves are).
--   Whole-round strokes m = adjcap div 18 when adjcap is 18..89, else 0 (no stroke is given back for a negative
--   adjcap); rem = adjcap - 18m. Net of a scored hole = gross - m, minus 1 more where rem >= the stroke index.
--   A hole without a score (empty or 0), or a card that does not exist, returns 90.
CREATE OR ALTER PROCEDURE RETURNNET (
    PLYFLD DATE,
    PLYFLDNO INTEGER,
    RNDNO INTEGER,
    PLYERID INTEGER,
    ADJCAP INTEGER)
RETURNS (
{{for h in 1..18 join ",\n"}}    O{{h}} INTEGER{{end}})
AS
DECLARE VARIABLE cg INTEGER;
DECLARE VARIABLE course_id INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE m INTEGER;
DECLARE VARIABLE rem INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE g{{h}} INTEGER;
DECLARE VARIABLE c{{h}} INTEGER;
{{end}}
BEGIN
    cg = NULL;
    course_id = NULL;
{{for h in 1..18}}
    g{{h}} = NULL;
    c{{h}} = NULL;
{{end}}
    SELECT FIRST 1 COURSE_GRP, {{for h in 1..18 join ", "}}H_{{h}}{{end}}
    FROM SCORES
    WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno AND PLYERID = :plyerid AND NET = 0
    INTO :cg, {{for h in 1..18 join ", "}}:g{{h}}{{end}};

    EXECUTE PROCEDURE DWCOURSE(:plyfld, :plyfldno, :cg, :rndno)
        RETURNING_VALUES :course_id, :leag, :fmt, :yorn;
    IF (course_id IS NOT NULL) THEN
        SELECT FIRST 1 {{for h in 1..18 join ", "}}CAP{{h}}{{end}}
        FROM COURSE WHERE ID = :course_id
        INTO {{for h in 1..18 join ", "}}:c{{h}}{{end}};

    m = 0;
    IF (adjcap >= 18 AND adjcap < 90) THEN
        m = adjcap / 18;
    rem = COALESCE(adjcap, 0) - 18 * m;

{{for h in 1..18}}
    IF (g{{h}} IS NULL OR g{{h}} = 0) THEN
        o{{h}} = 90;
    ELSE IF (rem >= c{{h}}) THEN
        o{{h}} = g{{h}} - m - 1;
    ELSE
        o{{h}} = g{{h}} - m;
{{end}}
END
