-- WHATFLGT: the main-event flight letter of a player (THE_FLIGHT of the entry's earliest net row), which a
-- secondary event takes over when the player joins it. 'A' when the player has none.
CREATE OR ALTER PROCEDURE WHATFLGT (
    PF DATE,
    PFN INTEGER,
    PID INTEGER)
RETURNS (
    FLGT VARCHAR(1))
AS
BEGIN
    flgt = NULL;
    SELECT FIRST 1 THE_FLIGHT FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND T0_TM IS NOT NULL
    ORDER BY RNDNO, CASE NET WHEN 1 THEN 0 ELSE 1 END
    INTO :flgt;
    IF (flgt IS NULL OR flgt = '') THEN
        flgt = 'A';
END
