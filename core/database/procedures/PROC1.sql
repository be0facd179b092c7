-- PROC1: after a player's gross row of round rd was recomputed, scores again the player's team in every game the
-- player takes part in (t0..t8: the player's team per game, empty when not entered). Each game is scored with its
-- own format of the round, on the course its team's captain plays in the main event (course group cg of the
-- player when the team has no captain's row): a team whose players play different course groups thus keeps one
-- par whichever of its players posted last. The captain is looked up through the game's team index (the round's
-- index matches as many columns but holds the whole round).
-- While the games are scored, AFTER3 holds back the copies of these teams' standings onto their players (it notes
-- each game and round whose team row was written, in context variables of the transaction numbered by the nesting
-- of PROC1). Once every game is scored, each noted round's player rows of these teams take the standings of every
-- noted game in one write (DUMMY 1), instead of one write per game; a player row's standing is written by nothing
-- else and read by no trigger, so the rows end as the copies one by one leave them. A player withdrawn from the
-- round (CX0 9998 without the cut's CH_TOT) keeps that mark in the main event's standing, as AFTER3 keeps it.
CREATE OR ALTER PROCEDURE PROC1 (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    CG INTEGER,
{{for k in 0..8}}
    T{{k}} INTEGER{{if k<8}},{{end}}
{{end}}
    )
AS
DECLARE VARIABLE flag INTEGER;
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE captain_cg INTEGER;
DECLARE VARIABLE depth INTEGER;
DECLARE VARIABLE held VARCHAR(40);
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE any_held INTEGER;
DECLARE VARIABLE changed INTEGER;
DECLARE VARIABLE withdrawn INTEGER;
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
{{for k in 0..8}}
DECLARE VARIABLE h{{k}} INTEGER;
DECLARE VARIABLE ht{{k}} INTEGER;
DECLARE VARIABLE cx{{k}} INTEGER;
DECLARE VARIABLE fx{{k}} INTEGER;
DECLARE VARIABLE bx{{k}} INTEGER;
DECLARE VARIABLE rpx{{k}} INTEGER;
DECLARE VARIABLE rpf{{k}} INTEGER;
DECLARE VARIABLE rpb{{k}} INTEGER;
DECLARE VARIABLE pt{{k}} INTEGER;
DECLARE VARIABLE pcx{{k}} INTEGER;
DECLARE VARIABLE pfx{{k}} INTEGER;
DECLARE VARIABLE pbx{{k}} INTEGER;
DECLARE VARIABLE prpx{{k}} INTEGER;
DECLARE VARIABLE prpf{{k}} INTEGER;
DECLARE VARIABLE prpb{{k}} INTEGER;
{{end}}
BEGIN
    depth = COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD') AS INTEGER), 0) + 1;
    held = 'PINVALE_HOLD_' || depth || '_';
    RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD', depth);
{{for k in 0..8}}
    RDB$SET_CONTEXT('USER_TRANSACTION', held || 'T{{k}}', t{{k}});
{{end}}
    BEGIN
        flag = NINE_FLAG(:pf, :pfn, :rd);
{{for k in 0..8}}
        IF (t{{k}} IS NOT NULL) THEN
        BEGIN
            captain_cg = NULL;
            SELECT FIRST 1 COURSE_GRP FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND NET = 0 AND PLYERID <> -99
              AND T{{k}}_TM = :t{{k}}
            PLAN SORT (SCORES INDEX (SCORES_T{{k}}_IDX))
            ORDER BY T{{k}}_CP NULLS LAST, PLYERID
            INTO :captain_cg;
            course = NULL;
            EXECUTE PROCEDURE DWCOURSE(:pf, :pfn, COALESCE(:captain_cg, :cg), :rd)
                RETURNING_VALUES :course, :leag, :fmt, :yorn;
            fmt = NULL;
            EXECUTE PROCEDURE DWFORMAT(:pf, :pfn, :rd, {{k}}) RETURNING_VALUES :fmt;
            EXECUTE PROCEDURE PROC3(:pf, :pfn, {{k}}, :rd, :t{{k}}, :fmt, :course, :flag);
        END
{{end}}
{{for k in 0..8}}
        RDB$SET_CONTEXT('USER_TRANSACTION', held || 'T{{k}}', NULL);
{{end}}
        RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD', IIF(depth > 1, depth - 1, NULL));

        -- The held standings, round by round: each noted game's team row gives its standing, and every player row
        -- of those teams is written once with all of them, when any differs. The rows are found through each
        -- noted game's team index: ht is the team of a noted game, else the least integer, which no team number
        -- takes (an empty value would find every row without a team in that game). With the tournament and round
        -- outside the alternatives the engine would read the whole round instead. A batch that copies the standings
        -- itself once its rounds are scored (PINVALE_ROUNDS_LATER, see BATCHSTANDINGS) has had nothing held.
        r = IIF(RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_ROUNDS_LATER') IS NULL, 1, 7);
        WHILE (r <= 6) DO
        BEGIN
            any_held = 0;
{{for k in 0..8}}
            h{{k}} = 0;
            ht{{k}} = -2147483648;
            IF (RDB$GET_CONTEXT('USER_TRANSACTION', held || '{{k}}_' || r) IS NOT NULL) THEN
            BEGIN
                RDB$SET_CONTEXT('USER_TRANSACTION', held || '{{k}}_' || r, NULL);
                h{{k}} = 1;
                ht{{k}} = t{{k}};
                any_held = 1;
                cx{{k}} = NULL; fx{{k}} = NULL; bx{{k}} = NULL; rpx{{k}} = NULL; rpf{{k}} = NULL; rpb{{k}} = NULL;
                SELECT FIRST 1 CX{{k}}, FX{{k}}, BX{{k}}, RPX{{k}}, RP_FX{{k}}, RP_BX{{k}} FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{k}}_TM = :t{{k}} AND RNDNO = :r AND PLYERID = -99
                INTO :cx{{k}}, :fx{{k}}, :bx{{k}}, :rpx{{k}}, :rpf{{k}}, :rpb{{k}};
            END
{{end}}
            IF (any_held = 1) THEN
                FOR SELECT RDB$DB_KEY, IIF(CX0 = 9998 AND CH_TOT IS NULL, 1, 0),
{{for k in 0..8}}
                           T{{k}}_TM, CX{{k}}, FX{{k}}, BX{{k}}, RPX{{k}}, RP_FX{{k}}, RP_BX{{k}}{{if k<8}},{{end}}
{{end}}
                    FROM SCORES
                    WHERE PLYERID <> -99
                      AND ({{for k in 0..8 join " OR "}}(PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{k}}_TM = :ht{{k}} AND RNDNO = :r AND :h{{k}} = 1){{end}})
                    INTO :k_key, :withdrawn,
{{for k in 0..8}}
                         :pt{{k}}, :pcx{{k}}, :pfx{{k}}, :pbx{{k}}, :prpx{{k}}, :prpf{{k}}, :prpb{{k}}{{if k<8}},{{end}}
{{end}}
                DO
                BEGIN
                    changed = 0;
{{for k in 0..8}}
                    IF (h{{k}} = 1 AND pt{{k}} = t{{k}}{{if k==0}} AND withdrawn = 0{{end}}
                        AND (pcx{{k}} IS DISTINCT FROM cx{{k}} OR pfx{{k}} IS DISTINCT FROM fx{{k}}
                             OR pbx{{k}} IS DISTINCT FROM bx{{k}} OR prpx{{k}} IS DISTINCT FROM rpx{{k}}
                             OR prpf{{k}} IS DISTINCT FROM rpf{{k}} OR prpb{{k}} IS DISTINCT FROM rpb{{k}})) THEN
                    BEGIN
                        changed = 1;
                        pcx{{k}} = cx{{k}}; pfx{{k}} = fx{{k}}; pbx{{k}} = bx{{k}};
                        prpx{{k}} = rpx{{k}}; prpf{{k}} = rpf{{k}}; prpb{{k}} = rpb{{k}};
                    END
{{end}}
                    IF (changed = 1) THEN
                        UPDATE SCORES SET
{{for k in 0..8}}
                            CX{{k}} = :pcx{{k}}, FX{{k}} = :pfx{{k}}, BX{{k}} = :pbx{{k}},
                            RPX{{k}} = :prpx{{k}}, RP_FX{{k}} = :prpf{{k}}, RP_BX{{k}} = :prpb{{k}},
{{end}}
                            DUMMY = 1
                        WHERE RDB$DB_KEY = :k_key;
                END
            r = r + 1;
        END
        WHEN ANY DO
        BEGIN
            -- Nothing may stay held for a later statement of the transaction.
            r = 1;
            WHILE (r <= 6) DO
            BEGIN
{{for k in 0..8}}
                RDB$SET_CONTEXT('USER_TRANSACTION', held || '{{k}}_' || r, NULL);
{{end}}
                r = r + 1;
            END
{{for k in 0..8}}
            RDB$SET_CONTEXT('USER_TRANSACTION', held || 'T{{k}}', NULL);
{{end}}
            RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_HOLD', IIF(depth > 1, depth - 1, NULL));
            EXCEPTION;
        END
    END
END
