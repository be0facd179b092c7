-- SKT{{k}}: the team skin of one hole among the teams of game {{k}} (team rows with T{{k}}_TM filled) in one round,
-- course groups cg to c2 (5 takes in teams whose players play different groups) and flights f1 to f2. The lowest
-- team value wins when exactly one team has it (lower is better in every team format, points included); team
-- skins know neither the par limit nor validation.
--   yorn 1 = skin won; score = the lowest value (empty when no team has one); id = the winning team's number;
--   name = the name of that team's first player (position 1) in the round; thecount = teams sharing the low value
CREATE OR ALTER PROCEDURE SKT{{k}} (
    PLYFLD DATE,
    PLYFLDNO INTEGER,
    RNDNO INTEGER,
    CG INTEGER,
    C2 INTEGER,
    HOLE INTEGER,
    F1 CHAR(1),
    F2 CHAR(1))
RETURNS (
    YORN INTEGER,
    SCORE INTEGER,
    NAME VARCHAR(32),
    ID INTEGER,
    THECOUNT INTEGER)
AS
DECLARE VARIABLE hole_score INTEGER;
DECLARE VARIABLE row_team INTEGER;
DECLARE VARIABLE low_team INTEGER;
BEGIN
    yorn = 0;
    score = NULL;
    name = NULL;
    id = NULL;
    thecount = 0;
    FOR SELECT CASE :hole
{{for h in 1..18}}
                   WHEN {{h}} THEN H_{{h}}
{{end}}
               END,
               T{{k}}_TM
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno
          AND PLYERID = -99 AND T{{k}}_TM >= -2147483648
          AND COURSE_GRP BETWEEN :cg AND :c2 AND THE_FLIGHT BETWEEN :f1 AND :f2
        -- The round's team rows of every game meet the game's rows of every round in the indexes, so only this
        -- game's team rows are read. "T<k>_TM >= the lowest integer" is "IS NOT NULL" in a form the game's index can
        -- serve; the plan is fixed because the index statistics of a fresh database are empty.
        PLAN (SCORES INDEX (SCORES_KEY_IDX, SCORES_T{{k}}_IDX))
        INTO :hole_score, :row_team
    DO
    BEGIN
        IF (hole_score IS NOT NULL) THEN
        BEGIN
            IF (score IS NULL OR hole_score < score) THEN
            BEGIN
                score = hole_score;
                thecount = 1;
                low_team = row_team;
            END
            ELSE IF (hole_score = score) THEN
                thecount = thecount + 1;
        END
    END

    IF (thecount = 1) THEN
    BEGIN
        id = low_team;
        -- The captain's gross row of this round: a team has one captain per round, and every round has its own row.
        SELECT FIRST 1 ZNAME FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno
          AND PLYERID <> -99 AND NET = 0 AND T{{k}}_TM = :low_team AND T{{k}}_CP = 1
          AND THE_FLIGHT BETWEEN :f1 AND :f2
        ORDER BY PLYERID
        INTO :name;
        yorn = 1;
    END
END
