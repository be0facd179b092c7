-- AFTER3: a team row's standing in each game it belongs to (CX, FX, BX, RPX, RP_FX, RP_BX) goes onto every row of
-- its players in that round (all three kinds), with DUMMY 1. Only rows whose standing differs in any of the six
-- columns are written, so a stroke moved between nines reaches the players and the copy ends there. Rows are
-- written one by one: each write fires its own triggers before the next row is read.
-- While PROC1 scores a player's teams (PINVALE_HOLD set, its teams in PINVALE_HOLD_<depth>_T<game>), the copy of
-- one of those teams is held back: the game and round are noted (PINVALE_HOLD_<depth>_<game>_<round>) and PROC1
-- copies every noted standing once its games are scored, one write per player row.
-- A player withdrawn from the round (CX0 9998 without the cut's CH_TOT) keeps that mark in the main event's
-- standing while the team plays on short-handed.
-- A batch that re-scores many rows (PINVALE_ROUNDS_LATER set in the transaction) copies the standings itself once a
-- round's team rows are final (BATCHSTANDINGS), one write per player row: copied here, a player's row would be written
-- again for each of its games and for every earlier round of its teams the batch scores.
CREATE OR ALTER TRIGGER AFTER3 FOR SCORES
ACTIVE AFTER UPDATE POSITION 3
AS
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE held VARCHAR(40);
BEGIN
    IF (NEW.PLYERID <> -99 OR RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_ROUNDS_LATER') IS NOT NULL) THEN
        EXIT;
    held = NULL;
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD') IS NOT NULL) THEN
        held = 'PINVALE_HOLD_' || RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD') || '_';
{{for k in 0..8}}
    IF (NEW.T{{k}}_TM IS NOT NULL) THEN
    BEGIN
        IF (held IS NOT NULL
            AND NEW.T{{k}}_TM = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', held || 'T{{k}}') AS INTEGER)) THEN
            RDB$SET_CONTEXT('USER_TRANSACTION', held || '{{k}}_' || NEW.RNDNO, 1);
        ELSE
            FOR SELECT RDB$DB_KEY FROM SCORES
                WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND T{{k}}_TM = NEW.T{{k}}_TM
                  AND RNDNO = NEW.RNDNO AND PLYERID <> -99
{{if k==0}}
                  AND (CX0 IS DISTINCT FROM 9998 OR CH_TOT IS NOT NULL)
{{end}}
                  AND (CX{{k}} IS DISTINCT FROM NEW.CX{{k}} OR FX{{k}} IS DISTINCT FROM NEW.FX{{k}}
                       OR BX{{k}} IS DISTINCT FROM NEW.BX{{k}} OR RPX{{k}} IS DISTINCT FROM NEW.RPX{{k}}
                       OR RP_FX{{k}} IS DISTINCT FROM NEW.RP_FX{{k}} OR RP_BX{{k}} IS DISTINCT FROM NEW.RP_BX{{k}})
                INTO :k_key
            DO
                UPDATE SCORES SET CX{{k}} = NEW.CX{{k}}, FX{{k}} = NEW.FX{{k}}, BX{{k}} = NEW.BX{{k}},
                                  RPX{{k}} = NEW.RPX{{k}}, RP_FX{{k}} = NEW.RP_FX{{k}}, RP_BX{{k}} = NEW.RP_BX{{k}},
                                  DUMMY = 1
                WHERE RDB$DB_KEY = :k_key;
    END
{{end}}
END
