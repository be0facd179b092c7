-- Strokes a handicap receives on one hole: the whole-round strokes (handicap ÷ 18, 0 to 4; plus handicaps get
-- none) plus one where the remainder reaches the hole's stroke index, minus one where a plus handicap gives a
-- stroke back (stroke index above 18 + remainder). An empty handicap counts as 0. A stroke index outside 1..18
-- (course not filled in) gives the whole-round strokes only. Handicaps of 90 and more are outside the model and
-- give no value, so the net of such a hole stays empty. Every net computation goes through this one function.
CREATE OR ALTER FUNCTION HOLE_STROKES (HCP INTEGER, CAP INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE R INTEGER;
BEGIN
  IF (HCP IS NULL) THEN
    HCP = 0;
  IF (HCP >= 90) THEN
    RETURN NULL;
  M = 0;
  IF (HCP >= 18) THEN
    M = HCP / 18;
  R = HCP - 18 * M;
  IF (CAP BETWEEN 1 AND 18) THEN
  BEGIN
    IF (R >= CAP) THEN
      M = M + 1;
    ELSE IF (CAP > 18 + R) THEN
      M = M - 1;
  END
  RETURN M;
END
