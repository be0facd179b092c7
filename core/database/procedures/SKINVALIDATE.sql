-- SKINVALIDATE: whether a skin stands under the main event's "Validate" rule: the winner must make par or better
-- on the next hole (hole 18 is followed by hole 1), judged on the course that course group cg plays in round rd
-- and read from the winner's row of kind net (0 gross, 1 net, 2 half net). yorn = 1 when the rule is off, when
-- the next hole holds no score yet, or when the next hole is par or better; 0 when it is above par.
CREATE OR ALTER PROCEDURE SKINVALIDATE (
    PF DATE,
    PFN INTEGER,
    PID INTEGER,
    RD INTEGER,
    CG INTEGER,
    HOLE INTEGER,
    NET INTEGER)
RETURNS (
    YORN INTEGER)
AS
DECLARE VARIABLE validate_on INTEGER;
DECLARE VARIABLE next_hole INTEGER;
DECLARE VARIABLE next_par INTEGER;
DECLARE VARIABLE next_score INTEGER;
BEGIN
    yorn = 1;
    validate_on = NULL;
    SELECT FIRST 1 SKINVALIDATE FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :validate_on;
    IF (validate_on IS NULL OR validate_on = 0) THEN
        EXIT;

    next_hole = hole + 1;
    IF (next_hole > 18) THEN
        next_hole = 1;

    next_par = ROUND_HOLE_PAR(:pf, :pfn, :cg, :rd, :next_hole);

    next_score = NULL;
    SELECT FIRST 1 CASE :next_hole
{{for h in 1..18}}
               WHEN {{h}} THEN H_{{h}}
{{end}}
           END
    FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :rd AND NET = :net
    INTO :next_score;

    IF (next_score > next_par) THEN
        yorn = 0;
END
