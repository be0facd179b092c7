-- ROUND_HOLE_PAR: the par of one hole (1..18) on the course that course group cg plays in round rd of a tournament
-- (the course DWCOURSE finds). Empty when the course cannot be found or the hole is outside 1..18.
CREATE OR ALTER FUNCTION ROUND_HOLE_PAR (PF DATE, PFN INTEGER, CG INTEGER, RD INTEGER, HOLE INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE course_id INTEGER;
DECLARE VARIABLE league_id INTEGER;
DECLARE VARIABLE round_format INTEGER;
DECLARE VARIABLE groups INTEGER;
DECLARE VARIABLE par INTEGER;
BEGIN
    EXECUTE PROCEDURE DWCOURSE(:pf, :pfn, :cg, :rd)
        RETURNING_VALUES :course_id, :league_id, :round_format, :groups;
    par = NULL;
    SELECT FIRST 1 CASE :hole
{{for h in 1..18}}
               WHEN {{h}} THEN PAR{{h}}
{{end}}
           END
    FROM COURSE
    WHERE ID = :course_id
    INTO :par;
    RETURN par;
END
