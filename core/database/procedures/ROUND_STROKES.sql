-- Strokes a handicap receives on each hole of a round, one output per hole (K1 for hole 1 ...): the whole-round
-- strokes (handicap ÷ 18, 0 to 4; plus handicaps get none) plus one where the remainder reaches the hole's stroke
-- index, minus one where a plus handicap gives a stroke back (stroke index above 18 + remainder). An empty handicap
-- counts as 0. A stroke index outside 1..18 (course not filled in) gives the whole-round strokes only. Handicaps of
-- 90 and more are outside the model and give no value, so the nets of such a round stay empty. Every net
-- computation goes through this one procedure, a round at a time: a card's nets are worked out at every write of
-- it, and asking hole by hole cost eighteen calls where one does.
CREATE OR ALTER PROCEDURE ROUND_STROKES (HCP INTEGER, {{for h in 1..18 join ", "}}CAP{{h}} INTEGER{{end}})
RETURNS ({{for h in 1..18 join ", "}}K{{h}} INTEGER{{end}})
AS
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE R INTEGER;
BEGIN
  IF (HCP IS NULL) THEN
    HCP = 0;
  IF (HCP >= 90) THEN
    EXIT;
  M = 0;
  IF (HCP >= 18) THEN
    M = HCP / 18;
  R = HCP - 18 * M;
{{for h in 1..18}}
  K{{h}} = M + IIF(CAP{{h}} BETWEEN 1 AND 18, IIF(R >= CAP{{h}}, 1, IIF(CAP{{h}} > 18 + R, -1, 0)), 0);
{{end}}
END
