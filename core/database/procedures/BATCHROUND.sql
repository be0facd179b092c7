-- BATCHROUND: carries the cumulative totals of round rd - 1 into round rd for a batch that re-scored many rows with
-- their carries held back (PINVALE_ROUNDS_LATER set in the transaction, see AFTER2). Called for each round in round
-- order, once the batch's rows of round rd are scored (a row scored takes its cumulative from the round before,
-- carried first): every row of round rd - 1 this transaction wrote carries its cumulatives into round rd
-- (CARRYNEXT), as it would have when it was written; a row of round rd the batch scored holds them already and is
-- not written. The rows a carry writes are written by this transaction too, so the next round's call carries them
-- on. The standings of round rd - 1 are copied onto its players after this call (BATCHSTANDINGS): a write that
-- copies a standing leaves the cumulatives as they are, and carried from here it would only be looked at again.
-- The rows this transaction wrote are known by their record version (the transaction that wrote it).
CREATE OR ALTER PROCEDURE BATCHROUND (PF DATE, PFN INTEGER, RD INTEGER)
AS
DECLARE VARIABLE pid INTEGER;
DECLARE VARIABLE nt INTEGER;
{{for k in 0..8}}
DECLARE VARIABLE t{{k}} INTEGER;
DECLARE VARIABLE c{{k}} INTEGER;
DECLARE VARIABLE rp{{k}} INTEGER;
{{end}}
BEGIN
    IF (rd > 1) THEN
        FOR SELECT PLYERID, NET,
                   {{for k in 0..8 join ", "}}T{{k}}_TM{{end}},
                   {{for k in 0..8 join ", "}}C{{k}}TOT{{end}},
                   {{for k in 0..8 join ", "}}RP{{k}}TOT{{end}}
            FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd - 1
              AND RDB$RECORD_VERSION = CURRENT_TRANSACTION
            INTO :pid, :nt,
                 {{for k in 0..8 join ", "}}:t{{k}}{{end}},
                 {{for k in 0..8 join ", "}}:c{{k}}{{end}},
                 {{for k in 0..8 join ", "}}:rp{{k}}{{end}}
        DO
            EXECUTE PROCEDURE CARRYNEXT(:pf, :pfn, :pid, :rd - 1, :nt,
                {{for k in 0..8 join ", "}}:t{{k}}{{end}},
                {{for k in 0..8 join ", "}}:c{{k}}{{end}},
                {{for k in 0..8 join ", "}}:rp{{k}}{{end}});
END
