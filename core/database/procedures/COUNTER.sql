-- COUNTER: counts of the players screen and the tournament editor.
--   typ 0..8   the number of entries (teams) of game typ: distinct team numbers of its player rows
--   typ 9      the highest team number of game evnt (0..8), 0 when it has none
--   typ 10     the highest non-member id of the tournament (90001 and up); 90000 when there is none, so that
--              the next id, vl + 1, is the first non-member id
-- Any other typ gives 0.
CREATE OR ALTER PROCEDURE COUNTER (
    PF DATE,
    PFN INTEGER,
    TYP INTEGER,
    EVNT INTEGER)
RETURNS (
    VL INTEGER)
AS
BEGIN
    vl = 0;
{{for k in 0..8}}
    IF (typ = {{k}}) THEN
        SELECT COUNT(DISTINCT T{{k}}_TM) FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99 AND T{{k}}_TM IS NOT NULL
        INTO :vl;
{{end}}
    IF (typ = 9) THEN
    BEGIN
{{for k in 0..8}}
        IF (evnt = {{k}}) THEN
            SELECT MAX(T{{k}}_TM) FROM SCORES WHERE PLYFLD = :pf AND PLYFLDNO = :pfn INTO :vl;
{{end}}
    END
    IF (typ = 10) THEN
        SELECT MAX(PLYERID) FROM SCORES WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID >= 90001 INTO :vl;
    IF (vl IS NULL AND typ = 10) THEN
        vl = 90000;
    IF (vl IS NULL) THEN
        vl = 0;
END
