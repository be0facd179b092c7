-- SKINGETPAR: the highest score that may win a skin on a hole. With the main event's "Par-Better" rule on, that is
-- the hole's par on the course that course group cg plays in round rd; with the rule off it is 99 (no limit).
-- The skins procedures pass the winner's own course group, so a winner is judged by the pars of the tee he played.
-- A tournament whose course cannot be found gives an empty par, and an empty par lets no skin be won.
CREATE OR ALTER PROCEDURE SKINGETPAR (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    CG INTEGER,
    HOLE INTEGER)
RETURNS (
    PAR INTEGER)
AS
DECLARE VARIABLE par_better INTEGER;
BEGIN
    par = NULL;
    par_better = NULL;
    SELECT FIRST 1 PARBETTER FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :par_better;
    IF (par_better IS NULL OR par_better = 0) THEN
    BEGIN
        par = 99;
        EXIT;
    END

    par = ROUND_HOLE_PAR(:pf, :pfn, :cg, :rd, :hole);
END
