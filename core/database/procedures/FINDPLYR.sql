-- FINDPLYR: the player of the one-player team numbered tx_tm in game tn (0..8), found through the game's team
-- column on the player rows (team rows excluded); the captain's id when the team has several players. Empty when
-- the game has no such team or tn is outside 0..8: the caller must then post nothing.
CREATE OR ALTER PROCEDURE FINDPLYR (
    PF DATE,
    PFN INTEGER,
    TN INTEGER,
    TX_TM INTEGER)
RETURNS (
    PID INTEGER)
AS
BEGIN
    pid = NULL;
{{for k in 0..8}}
    IF (tn = {{k}}) THEN
        SELECT FIRST 1 PLYERID FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99 AND T{{k}}_TM = :tx_tm
        ORDER BY T{{k}}_CP, PLYERID
        INTO :pid;
{{end}}
END
