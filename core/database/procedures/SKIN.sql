-- SKG{{k}} (net 0) and SKN{{k}} (net 1): the gross or net skin of one hole among the gross skins players (SK_R1 = 1)
-- or net skins players (SK_N1 = 1) of game {{k}} (T{{k}}_TM filled) in one round, course groups cg to c2 and flights
-- f1 to f2. Net skins compare the rows of kind n1 (1 full net, 2 half net), gross skins the gross rows.
-- The lowest score wins when exactly one player has it; a tie wins nothing and carries nothing (thecount says how
-- many tied). A lone low score must also pass the "Par-Better" limit and the "Validate" check on the same kind of
-- row, both judged on the course of the winner's own group.
--   yorn 1 = skin won; score = the lowest score (empty when nobody scored the hole); name, id = the winner
--   (only when the low score is lone and within the par limit); thecount = players sharing the low score
CREATE OR ALTER PROCEDURE {{if net==1}}SKN{{else}}SKG{{end}}{{k}} (
    PLYFLD DATE,
    PLYFLDNO INTEGER,
    RNDNO INTEGER,
    CG INTEGER,
    C2 INTEGER,
    HOLE INTEGER,
    F1 CHAR(1),
{{if net==1}}
    F2 CHAR(1),
    N1 INTEGER)
{{else}}
    F2 CHAR(1))
{{end}}
RETURNS (
    YORN INTEGER,
    SCORE INTEGER,
    NAME VARCHAR(32),
    ID INTEGER,
    THECOUNT INTEGER)
AS
DECLARE VARIABLE hole_score INTEGER;
DECLARE VARIABLE row_id INTEGER;
DECLARE VARIABLE row_name VARCHAR(32);
DECLARE VARIABLE row_group INTEGER;
DECLARE VARIABLE low_id INTEGER;
DECLARE VARIABLE low_name VARCHAR(32);
DECLARE VARIABLE low_group INTEGER;
DECLARE VARIABLE par_limit INTEGER;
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
               PLYERID, ZNAME, COURSE_GRP
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno
{{if net==1}}
          AND NET = :n1 AND (PLYERID < -99 OR PLYERID > -99) AND SK_N1 = 1 AND T{{k}}_TM IS NOT NULL
{{else}}
          AND NET = 0 AND (PLYERID < -99 OR PLYERID > -99) AND SK_R1 = 1 AND T{{k}}_TM IS NOT NULL
{{end}}
          AND COURSE_GRP BETWEEN :cg AND :c2 AND THE_FLIGHT BETWEEN :f1 AND :f2
        -- The round's rows of this kind and course groups, less the team rows (which share the gross kind): both
        -- sets come from the indexes alone, so only the players' rows are read. Written as two ranges because the
        -- key index cannot serve "<> -99"; the plan is fixed because the index statistics of a fresh database are
        -- empty and the optimizer would otherwise read every row of the round.
        PLAN (SCORES INDEX (SCORES_GROUP_IDX, SCORES_KEY_IDX))
        INTO :hole_score, :row_id, :row_name, :row_group
    DO
    BEGIN
        IF (hole_score IS NOT NULL) THEN
        BEGIN
            IF (score IS NULL OR hole_score < score) THEN
            BEGIN
                score = hole_score;
                thecount = 1;
                low_id = row_id;
                low_name = row_name;
                low_group = row_group;
            END
            ELSE IF (hole_score = score) THEN
                thecount = thecount + 1;
        END
    END

    IF (thecount = 1) THEN
    BEGIN
        EXECUTE PROCEDURE SKINGETPAR(:plyfld, :plyfldno, :rndno, :low_group, :hole)
            RETURNING_VALUES :par_limit;
        IF (score <= par_limit) THEN
        BEGIN
            name = low_name;
            id = low_id;
            EXECUTE PROCEDURE SKINVALIDATE(:plyfld, :plyfldno, :low_id, :rndno, :low_group, :hole, {{if net==1}}:n1{{else}}0{{end}})
                RETURNING_VALUES :yorn;
        END
    END
END
