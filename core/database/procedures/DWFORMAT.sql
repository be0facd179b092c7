-- DWFORMAT: the format code (R<n>_FORMAT) of round rnd_num of game tn (0 the main event, 1..8 the secondary
-- events). 0 for a round outside 1..6; empty when the game has no EVENT row.
CREATE OR ALTER PROCEDURE DWFORMAT (
    PF DATE,
    PFN INTEGER,
    RND_NUM INTEGER,
    TN INTEGER)
RETURNS (
    FMT INTEGER)
AS
BEGIN
    fmt = NULL;
    IF (rnd_num IS NULL OR rnd_num < 1 OR rnd_num > 6) THEN
    BEGIN
        fmt = 0;
        EXIT;
    END
{{for r in 1..6}}
    IF (rnd_num = {{r}}) THEN
        SELECT FIRST 1 R{{r}}_FORMAT FROM EVENT
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tn
        INTO :fmt;
{{end}}
END
