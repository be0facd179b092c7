-- SKG{{k}} (net 0), SKN{{k}} (net 1) and SKT{{k}} (team 1): the skin of one hole in game {{k}} in one round, course
-- groups cg to c2 and flights f1 to f2. The lowest score wins when exactly one entry has it; a tie wins nothing and
-- carries nothing (thecount says how many tied).
--   Players: the gross skins players (SK_R1 = 1) or net skins players (SK_N1 = 1) of the game (T{{k}}_TM filled).
--   Net skins compare the rows of kind n1 (1 full net, 2 half net), gross skins the gross rows. A lone low score
--   must also pass the "Par-Better" limit and the "Validate" check on the same kind of row, both judged on the
--   course of the winner's own group.
--   Teams: the game's team rows (T{{k}}_TM filled); group 5 takes in teams whose players play different groups.
--   Lower is better in every team format, points included; team skins know neither the par limit nor validation.
--   yorn 1 = skin won; score = the lowest score (empty when nobody scored the hole); id = the winner (the player's
--   id, or the team's number); name = the player, or the name of the team's first player (position 1) in the round
--   (only when the low score is lone, and for a player within the par limit); thecount = entries sharing the low
--   score
CREATE OR ALTER PROCEDURE {{if team==1}}SKT{{else}}{{if net==1}}SKN{{else}}SKG{{end}}{{end}}{{k}} (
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
{{if team==0}}
DECLARE VARIABLE row_name VARCHAR(32);
DECLARE VARIABLE row_group INTEGER;
{{end}}
DECLARE VARIABLE low_id INTEGER;
{{if team==0}}
DECLARE VARIABLE low_name VARCHAR(32);
DECLARE VARIABLE low_group INTEGER;
DECLARE VARIABLE par_limit INTEGER;
{{end}}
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
{{if team==1}}
               T{{k}}_TM
{{else}}
               PLYERID, ZNAME, COURSE_GRP
{{end}}
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno
{{if team==1}}
          AND PLYERID = -99 AND T{{k}}_TM >= -2147483648
{{else}}
          AND NET = {{net ? ":n1" : 0}} AND (PLYERID < -99 OR PLYERID > -99) AND {{net ? SK_N1 : SK_R1}} = 1
          AND T{{k}}_TM IS NOT NULL
{{end}}
          AND COURSE_GRP BETWEEN :cg AND :c2 AND THE_FLIGHT BETWEEN :f1 AND :f2
{{if team==1}}
        -- The round's team rows of every game meet the game's rows of every round in the indexes, so only this
        -- game's team rows are read. "T<k>_TM >= the lowest integer" is "IS NOT NULL" in a form the game's index can
        -- serve; the plan is fixed because the index statistics of a fresh database are empty.
        PLAN (SCORES INDEX (SCORES_KEY_IDX, SCORES_T{{k}}_IDX))
        INTO :hole_score, :row_id
{{else}}
        -- The round's rows of this kind and course groups, less the team rows (which share the gross kind): both
        -- sets come from the indexes alone, so only the players' rows are read. Written as two ranges because the
        -- key index cannot serve "<> -99"; the plan is fixed because the index statistics of a fresh database are
        -- empty and the optimizer would otherwise read every row of the round.
        PLAN (SCORES INDEX (SCORES_GROUP_IDX, SCORES_KEY_IDX))
        INTO :hole_score, :row_id, :row_name, :row_group
{{end}}
    DO
    BEGIN
        IF (hole_score IS NOT NULL) THEN
        BEGIN
            IF (score IS NULL OR hole_score < score) THEN
            BEGIN
                score = hole_score;
                thecount = 1;
                low_id = row_id;
{{if team==0}}
                low_name = row_name;
                low_group = row_group;
{{end}}
            END
            ELSE IF (hole_score = score) THEN
                thecount = thecount + 1;
        END
    END

    IF (thecount = 1) THEN
    BEGIN
{{if team==1}}
        id = low_id;
        -- The captain's gross row of this round: a team has one captain per round, and every round has its own row.
        SELECT FIRST 1 ZNAME FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno
          AND PLYERID <> -99 AND NET = 0 AND T{{k}}_TM = :low_id AND T{{k}}_CP = 1
          AND THE_FLIGHT BETWEEN :f1 AND :f2
        ORDER BY PLYERID
        INTO :name;
        yorn = 1;
{{else}}
        EXECUTE PROCEDURE SKINGETPAR(:plyfld, :plyfldno, :rndno, :low_group, :hole)
            RETURNING_VALUES :par_limit;
        IF (score <= par_limit) THEN
        BEGIN
            name = low_name;
            id = low_id;
            EXECUTE PROCEDURE SKINVALIDATE(:plyfld, :plyfldno, :low_id, :rndno, :low_group, :hole, {{net ? ":n1" : 0}})
                RETURNING_VALUES :yorn;
        END
{{end}}
    END
END
