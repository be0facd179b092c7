-- BATCHSTANDINGS: ends round rd of a batch that re-scored many rows with the copies of its teams' standings held
-- back (PINVALE_ROUNDS_LATER set in the transaction, see AFTER3), once the round's team rows are final (scored, and
-- carried from the round before by BATCHROUND): every player row of round rd takes the standing of each game whose
-- team row of round rd this transaction wrote (CX, FX, BX, RPX, RP_FX, RP_BX), one write for all its games (DUMMY 1),
-- when any differs. A player row's standing is written by nothing else and read by no trigger, so the row ends as
-- the copies one by one after each team row's last write leave it. A player withdrawn from the round (CX0 9998
-- without the cut's CH_TOT) keeps that mark in the main event's standing, as AFTER3 keeps it.
-- The team rows this transaction wrote are known by their record version (the transaction that wrote it).
CREATE OR ALTER PROCEDURE BATCHSTANDINGS (PF DATE, PFN INTEGER, RD INTEGER)
AS
DECLARE VARIABLE changed INTEGER;
DECLARE VARIABLE found INTEGER;
DECLARE VARIABLE withdrawn INTEGER;
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
{{for k in 0..8}}
DECLARE VARIABLE t{{k}} INTEGER;
DECLARE VARIABLE lt{{k}} INTEGER;
DECLARE VARIABLE lw{{k}} INTEGER;
DECLARE VARIABLE cx{{k}} INTEGER;
DECLARE VARIABLE fx{{k}} INTEGER;
DECLARE VARIABLE bx{{k}} INTEGER;
DECLARE VARIABLE rpx{{k}} INTEGER;
DECLARE VARIABLE rpf{{k}} INTEGER;
DECLARE VARIABLE rpb{{k}} INTEGER;
DECLARE VARIABLE pcx{{k}} INTEGER;
DECLARE VARIABLE pfx{{k}} INTEGER;
DECLARE VARIABLE pbx{{k}} INTEGER;
DECLARE VARIABLE prpx{{k}} INTEGER;
DECLARE VARIABLE prpf{{k}} INTEGER;
DECLARE VARIABLE prpb{{k}} INTEGER;
{{end}}
BEGIN
    -- The copies leave every cumulative as it is: TOTTRIG need not work them out again (PINVALE_STANDINGS_COPY), and
    -- the flag comes down on every way out, since it lives as long as the transaction.
    RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_STANDINGS_COPY', 1);
    BEGIN
        -- The players of a team come one after another, so a team row is looked up once for all of them (lt: the
        -- team last looked up in the game, lw: 1 when this transaction wrote its row, with its standing).
{{for k in 0..8}}
        lt{{k}} = NULL;
{{end}}
        FOR SELECT RDB$DB_KEY, IIF(CX0 = 9998 AND CH_TOT IS NULL, 1, 0),
{{for k in 0..8}}
                   T{{k}}_TM, CX{{k}}, FX{{k}}, BX{{k}}, RPX{{k}}, RP_FX{{k}}, RP_BX{{k}}{{if k<8}},{{end}}
{{end}}
            FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND PLYERID <> -99
            ORDER BY {{for k in 0..8 join ", "}}T{{k}}_TM{{end}}
            INTO :k_key, :withdrawn,
{{for k in 0..8}}
                 :t{{k}}, :pcx{{k}}, :pfx{{k}}, :pbx{{k}}, :prpx{{k}}, :prpf{{k}}, :prpb{{k}}{{if k<8}},{{end}}
{{end}}
        DO
        BEGIN
            changed = 0;
{{for k in 0..8}}
            IF (t{{k}} IS NOT NULL) THEN
            BEGIN
                IF (t{{k}} IS DISTINCT FROM lt{{k}}) THEN
                BEGIN
                    lt{{k}} = t{{k}};
                    found = 0;
                    SELECT FIRST 1 1, CX{{k}}, FX{{k}}, BX{{k}}, RPX{{k}}, RP_FX{{k}}, RP_BX{{k}} FROM SCORES
                    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{k}}_TM = :t{{k}} AND RNDNO = :rd AND PLYERID = -99
                      AND RDB$RECORD_VERSION = CURRENT_TRANSACTION
                    INTO :found, :cx{{k}}, :fx{{k}}, :bx{{k}}, :rpx{{k}}, :rpf{{k}}, :rpb{{k}};
                    lw{{k}} = found;
                END
                IF (lw{{k}} = 1{{if k==0}} AND withdrawn = 0{{end}}
                    AND (pcx{{k}} IS DISTINCT FROM cx{{k}} OR pfx{{k}} IS DISTINCT FROM fx{{k}}
                         OR pbx{{k}} IS DISTINCT FROM bx{{k}} OR prpx{{k}} IS DISTINCT FROM rpx{{k}}
                         OR prpf{{k}} IS DISTINCT FROM rpf{{k}} OR prpb{{k}} IS DISTINCT FROM rpb{{k}})) THEN
                BEGIN
                    changed = 1;
                    pcx{{k}} = cx{{k}}; pfx{{k}} = fx{{k}}; pbx{{k}} = bx{{k}};
                    prpx{{k}} = rpx{{k}}; prpf{{k}} = rpf{{k}}; prpb{{k}} = rpb{{k}};
                END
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
        WHEN ANY DO
        BEGIN
            RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_STANDINGS_COPY', NULL);
            EXCEPTION;
        END
    END
    RDB$SET_CONTEXT('USER_TRANSACTION', 'PINVALE_STANDINGS_COPY', NULL);
END
