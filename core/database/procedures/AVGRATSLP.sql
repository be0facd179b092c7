-- AVGRATSLP: slope, rating and rating minus par of each course group averaged over the tournament's rounds, for
-- GETRATSLP (which gives them for any round other than 1 to 6), with its outputs. A round whose COURSE row is
-- missing counts slope and rating 0 and leaves the average of rating minus par empty; groups beyond the
-- tournament's count return 0; averages over a tournament without rounds are empty.
CREATE OR ALTER PROCEDURE AVGRATSLP (PF DATE, PFN INTEGER)
RETURNS (
  CS INTEGER, AR INTEGER,
  S1 INTEGER, S2 INTEGER, S3 INTEGER, S4 INTEGER,
  R1 NUMERIC(8,4), R2 NUMERIC(8,4), R3 NUMERIC(8,4), R4 NUMERIC(8,4),
  D1 NUMERIC(8,4), D2 NUMERIC(8,4), D3 NUMERIC(8,4), D4 NUMERIC(8,4))
AS
DECLARE VARIABLE MC INTEGER;
DECLARE VARIABLE NR INTEGER;
DECLARE VARIABLE RT NUMERIC(8,4);
DECLARE VARIABLE ST INTEGER;
DECLARE VARIABLE DT NUMERIC(8,4);
DECLARE VARIABLE SUMR NUMERIC(18,4);
DECLARE VARIABLE SUMS INTEGER;
DECLARE VARIABLE SUMD NUMERIC(18,4);
{{for g in 1..4}}
{{for r in 1..6}}
DECLARE VARIABLE C{{g}}_{{r}} INTEGER;
{{end}}
{{end}}
BEGIN
  MC = NULL;
  NR = NULL;
  AR = NULL;
  SELECT FIRST 1 MULT_COURSE, RAT_ADJ, NO_ROUNDS,
    {{for r in 1..6 join ", "}}R{{r}}_COURSE{{end}},
    {{for r in 1..6 join ", "}}X{{r}}_COURSE{{end}},
    {{for r in 1..6 join ", "}}Y{{r}}_COURSE{{end}},
    {{for r in 1..6 join ", "}}Z{{r}}_COURSE{{end}}
  FROM EVENT
  WHERE PLYFLD = :PF AND PLYFLDNO = :PFN AND TOURN_NO = 0
  INTO :MC, :AR, :NR,
    {{for g in 1..4 join ",\n    "}}{{for r in 1..6 join ", "}}:C{{g}}_{{r}}{{end}}{{end}};
  CS = COALESCE(MC, 0);
  IF (CS < 1) THEN
    CS = 1;
{{for g in 1..4}}

  S{{g}} = 0;
  R{{g}} = 0;
  D{{g}} = 0;
  IF ({{g}} = 1 OR MC >= {{g}}) THEN
  BEGIN
    SUMR = 0;
    SUMS = 0;
    SUMD = 0;
{{for r in 1..6}}
    IF (NR >= {{r}}) THEN
    BEGIN
      RT = 0;
      ST = 0;
      DT = NULL;
      SELECT FIRST 1 RATING, SLOPE, RATING - ({{for h in 1..18 join " + "}}PAR{{h}}{{end}})
      FROM COURSE WHERE ID = :C{{g}}_{{r}}
      INTO :RT, :ST, :DT;
      SUMR = SUMR + RT;
      SUMS = SUMS + ST;
      SUMD = SUMD + DT;
    END
{{end}}
    IF (NR > 0) THEN
    BEGIN
      R{{g}} = SUMR / NR;
      S{{g}} = SUMS / NR;
      D{{g}} = SUMD / NR;
    END
    ELSE
    BEGIN
      R{{g}} = NULL;
      S{{g}} = NULL;
      D{{g}} = NULL;
    END
  END
{{end}}
END
