-- AFTER2: a written row's cumulative totals go on into the next round of its games (CARRYNEXT), whose write carries
-- them on to the round after.
-- A batch that re-scores many rows (PINVALE_ROUNDS_LATER set in the transaction) carries them itself once its
-- rounds are scored, a round at a time (BATCHROUND): carried here, a round's rows would be written again for every
-- earlier round of theirs the batch scores.
CREATE OR ALTER TRIGGER AFTER2 FOR SCORES
ACTIVE AFTER UPDATE POSITION 2
AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_ROUNDS_LATER') IS NULL) THEN
        EXECUTE PROCEDURE CARRYNEXT(NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, NEW.RNDNO, NEW.NET,
            {{for k in 0..8 join ", "}}NEW.T{{k}}_TM{{end}},
            {{for k in 0..8 join ", "}}NEW.C{{k}}TOT{{end}},
            {{for k in 0..8 join ", "}}NEW.RP{{k}}TOT{{end}});
END
