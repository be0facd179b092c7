-- AFTER1: a player's gross row written as anything but bookkeeping (DUMMY other than 1, empty included) scores
-- again the player's team in every game the player takes part in.
-- A batch that re-scores many cards at once (PINVALE_TEAMS_LATER set in the transaction) scores each of their teams
-- itself, once, after the last card: a team of four would otherwise be scored four times, three of them with
-- players whose cards still wait for their turn.
CREATE OR ALTER TRIGGER AFTER1 FOR SCORES
ACTIVE AFTER UPDATE POSITION 1
AS
BEGIN
    IF (NEW.PLYERID <> -99 AND NEW.NET = 0 AND NEW.DUMMY IS DISTINCT FROM 1
        AND RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_TEAMS_LATER') IS NULL) THEN
        EXECUTE PROCEDURE PROC1(NEW.PLYFLD, NEW.PLYFLDNO, NEW.RNDNO, NEW.COURSE_GRP,
            {{for k in 0..8 join ", "}}NEW.T{{k}}_TM{{end}});
END
