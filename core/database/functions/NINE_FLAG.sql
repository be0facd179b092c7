-- NINE_FLAG: which holes round rd of a tournament plays: 0 all eighteen, 1 the front nine only, 2 the back nine
-- only. Taken from the main event row: NINER (1 = nine-hole rounds) and the round's F_OR_B<n> (0 front, 1 back).
-- A tournament without a main event row, or a round outside 1..6, counts as eighteen holes.
CREATE OR ALTER FUNCTION NINE_FLAG (PF DATE, PFN INTEGER, RD INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE niner INTEGER;
DECLARE VARIABLE fb INTEGER;
BEGIN
    niner = NULL;
    fb = NULL;
    SELECT FIRST 1 NINER,
           CASE :rd {{for r in 1..6}}WHEN {{r}} THEN F_OR_B{{r}} {{end}}END
    FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :niner, :fb;
    IF (niner IS DISTINCT FROM 1) THEN
        RETURN 0;
    IF (fb IS NOT DISTINCT FROM 1) THEN
        RETURN 2;
    RETURN 1;
END
