-- POSTPROC: posts one person's gross row of a round after score entry stored its holes: one write with DUMMY 0,
-- which recomputes nets, totals, team rows and the handicap posting. niner = 10 x nine-hole flag + F_OR_B of the
-- round: 10 empties the back nine, 11 the front nine (hole 9 included). A person without a gross row in the round
-- is not an error: nothing is written.
-- (A bookkeeping write before it, as DUMMY 1, would only run the totals triggers on values this write computes
-- again, and cost the row a second write per post.)
CREATE OR ALTER PROCEDURE POSTPROC (PF DATE, PFN INTEGER, PID INTEGER, RD INTEGER, H9 INTEGER, NINER INTEGER)
AS
BEGIN
    IF (niner = 11) THEN
        UPDATE SCORES
        SET {{for h in 1..9 join ", "}}H_{{h}} = NULL{{end}}, DUMMY = 0
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :rd AND NET = 0;
    ELSE IF (niner = 10) THEN
        UPDATE SCORES
        SET H_9 = :h9, {{for h in 10..18 join ", "}}H_{{h}} = NULL{{end}}, DUMMY = 0
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :rd AND NET = 0;
    ELSE
        UPDATE SCORES SET H_9 = :h9, DUMMY = 0
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :pid AND RNDNO = :rd AND NET = 0;
END
