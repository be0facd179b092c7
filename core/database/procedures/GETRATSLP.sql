-- Slope, rating and rating minus par of each course group of a round (rnd 1 to 6), or their averages over the
-- tournament's rounds (any other rnd). Groups beyond the tournament's count return 0. A round whose COURSE row is
-- missing counts slope and rating 0 and leaves rating minus par empty, so that no playing handicap is made from it;
-- averages over a tournament without rounds are empty. cs = number of course groups (at least 1), ar = RAT_ADJ.
-- A round's figures need its own course of each group only: a playing handicap is worked out for every round of
-- every entry, and reading the other rounds' courses, only to sum them for nothing, was most of its cost. The
-- averages live in AVGRATSLP with the variables they need, which a procedure sets up at every call, used or not.
CREATE OR ALTER PROCEDURE GETRATSLP (PF DATE, PFN INTEGER, RND INTEGER)
RETURNS (
  CS INTEGER, AR INTEGER,
  S1 INTEGER, S2 INTEGER, S3 INTEGER, S4 INTEGER,
  R1 NUMERIC(8,4), R2 NUMERIC(8,4), R3 NUMERIC(8,4), R4 NUMERIC(8,4),
  D1 NUMERIC(8,4), D2 NUMERIC(8,4), D3 NUMERIC(8,4), D4 NUMERIC(8,4))
AS
DECLARE VARIABLE MC INTEGER;
DECLARE VARIABLE NR INTEGER;
{{for g in 1..4}}
DECLARE VARIABLE RC{{g}} INTEGER;      -- the course group's course of the round asked for
{{end}}
BEGIN
  IF (RND BETWEEN 1 AND 6) THEN
  BEGIN
    MC = NULL;
    NR = NULL;
    AR = NULL;
    SELECT FIRST 1 MULT_COURSE, RAT_ADJ, NO_ROUNDS,
      CASE :RND {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_COURSE {{end}}END,
      CASE :RND {{for r in 1..6}}WHEN {{r}} THEN X{{r}}_COURSE {{end}}END,
      CASE :RND {{for r in 1..6}}WHEN {{r}} THEN Y{{r}}_COURSE {{end}}END,
      CASE :RND {{for r in 1..6}}WHEN {{r}} THEN Z{{r}}_COURSE {{end}}END
    FROM EVENT
    WHERE PLYFLD = :PF AND PLYFLDNO = :PFN AND TOURN_NO = 0
    INTO :MC, :AR, :NR, {{for g in 1..4 join ", "}}:RC{{g}}{{end}};
    CS = COALESCE(MC, 0);
    IF (CS < 1) THEN
      CS = 1;
{{for g in 1..4}}
    S{{g}} = 0;
    R{{g}} = 0;
    D{{g}} = 0;
    IF (({{g}} = 1 OR MC >= {{g}}) AND NR >= RND) THEN
    BEGIN
      D{{g}} = NULL;
      SELECT FIRST 1 RATING, SLOPE, RATING - ({{for h in 1..18 join " + "}}PAR{{h}}{{end}})
      FROM COURSE WHERE ID = :RC{{g}}
      INTO :R{{g}}, :S{{g}}, :D{{g}};
    END
{{end}}
    EXIT;
  END
  EXECUTE PROCEDURE AVGRATSLP (:PF, :PFN)
    RETURNING_VALUES :CS, :AR, :S1, :S2, :S3, :S4, :R1, :R2, :R3, :R4, :D1, :D2, :D3, :D4;
END
