-- WHATSKR2: the main-event team-skins flag (SK_R2) of a player, from the entry's earliest net row; a team added
-- to a secondary event as a whole takes its captain's flag. 1 (entered, as every new entry is) when the player
-- has none.
CREATE OR ALTER PROCEDURE WHATSKR2 (
    PF DATE,
    PFN INTEGER,
    PID INTEGER)
RETURNS (
    SK_R2 INTEGER)
AS
BEGIN
    sk_r2 = NULL;
    SELECT FIRST 1 SK_R2 FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND T0_TM IS NOT NULL
    ORDER BY RNDNO, CASE NET WHEN 1 THEN 0 ELSE 1 END
    INTO :sk_r2;
    IF (sk_r2 IS NULL) THEN
        sk_r2 = 1;
END
