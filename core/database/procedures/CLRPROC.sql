-- CLRPROC: clears scores of a round. tid is a clear code or a team number:
--   9999 / 9998  one person's / everybody's round        (every hole, sum, to-par sum, total and standing)
--   9997 / 9996  one person's / everybody's front nine   (holes 1-9 and their sums, the total; back nine stays)
--   9995 / 9994  one person's / everybody's back nine    (holes 10-18 and their sums, the total; front stays)
--   other        team tid of game tourn (0..8): its player rows (all kinds, DUMMY dmy) and its team rows (DUMMY 1)
-- A row withdrawn from the round (CX0 9998 without the cut's CH_TOT: no card to clear) is left with its mark.
-- The clear codes write gross rows (persons and team rows) with DUMMY 0, so the triggers rebuild or clear what
-- depends on them. Each row is written by its own statement: the triggers of one row write other rows of the same
-- set (team rows, standings), and a single multi-row statement would later overwrite those changes.
-- A team clear carrying totals (score entry's totals-only mode, dmy -1) then stores h_out, h_in, h_tot and adj on
-- the team's rows of the round, where the totals triggers take them up and a re-post of the round reads them back,
-- and adj as the adjusted score of a one-player team's player too. The team rows also get the nines and the total
-- to par, so that the to-par standings of this round and the later ones go on: each hole's par counts once per
-- ball the round's format counts there (points already relate to par), a nine-hole round only on its nine.
CREATE OR ALTER PROCEDURE CLRPROC (PF DATE, PFN INTEGER, PID INTEGER, RND INTEGER, TID INTEGER, TOURN INTEGER,
  H_OUT INTEGER, H_IN INTEGER, H_TOT INTEGER, ADJ INTEGER, DMY INTEGER)
AS
DECLARE VARIABLE part INTEGER;     -- 0 whole round, 1 front nine, 2 back nine
DECLARE VARIABLE team INTEGER;
DECLARE VARIABLE everyone INTEGER;
DECLARE VARIABLE d INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE players INTEGER;
DECLARE VARIABLE nine INTEGER;
DECLARE VARIABLE frm INTEGER;
DECLARE VARIABLE pts INTEGER;
DECLARE VARIABLE cg INTEGER;
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE cfmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE par_out INTEGER;
DECLARE VARIABLE par_in INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE code{{h}} INTEGER;
DECLARE VARIABLE w{{h}} INTEGER;
DECLARE VARIABLE p{{h}} INTEGER;
{{end}}
BEGIN
    team = 0;
    everyone = 0;
    IF (tid IN (9999, 9998)) THEN
        part = 0;
    ELSE IF (tid IN (9997, 9996)) THEN
        part = 1;
    ELSE IF (tid IN (9995, 9994)) THEN
        part = 2;
    ELSE
    BEGIN
        part = 0;
        team = 1;
    END
    IF (tid IN (9998, 9996, 9994)) THEN
        everyone = 1;
    d = COALESCE(:dmy, 0);

{{for p in 0..2}}
    IF (part = {{p}}) THEN
        FOR SELECT S.RDB$DB_KEY, IIF(:team = 1, IIF(S.PLYERID = -99, 1, :d), 0)
            FROM SCORES S
            WHERE S.PLYFLD = :pf AND S.PLYFLDNO = :pfn AND S.RNDNO = :rnd
              AND ((:team = 0 AND S.NET = 0 AND (:everyone = 1 OR S.PLYERID = :pid)
                    AND (S.CX0 IS DISTINCT FROM 9998 OR S.CH_TOT IS NOT NULL))
                OR (:team = 1 AND ({{for g in 0..8 join " OR "}}(:tourn = {{g}} AND S.T{{g}}_TM = :tid){{end}})))
            ORDER BY IIF(S.PLYERID = -99, 1, 0), S.PLYERID, S.NET DESC
            INTO :k, :d DO
            UPDATE SCORES
            SET
{{if p!=2}}
                {{for h in 1..9 join ", "}}H_{{h}} = NULL{{end}},
                H_OUT = NULL, H_OUT_3 = NULL, H_OUT_6 = NULL, RP_OUT = NULL, RP_OUT_3 = NULL, RP_OUT_6 = NULL,
{{end}}
{{if p!=1}}
                {{for h in 10..18 join ", "}}H_{{h}} = NULL{{end}},
                H_IN = NULL, H_IN_3 = NULL, H_IN_6 = NULL, RP_IN = NULL, RP_IN_3 = NULL, RP_IN_6 = NULL,
{{end}}
                H_TOT = NULL, RP_TOT = NULL,
{{for g in 0..8}}
                C{{g}}TOT = NULL, RP{{g}}TOT = NULL, CX{{g}} = NULL, RPX{{g}} = NULL,
{{if p!=2}}
                FX{{g}} = NULL, RP_FX{{g}} = NULL,
{{end}}
{{if p!=1}}
                BX{{g}} = NULL, RP_BX{{g}} = NULL,
{{end}}
{{end}}
                CH_TOT = NULL, RPTHRU = NULL, ADJ_SCORE = NULL, DUMMY = :d
            WHERE RDB$DB_KEY = :k;
{{end}}

    IF (team = 0) THEN
        EXIT;

    -- Totals-only entry: the adjusted score of a one-player team's player, then the totals on the team rows.
    IF (NULLIF(adj, 0) IS NOT NULL) THEN
    BEGIN
        players = 0;
        SELECT COUNT(DISTINCT S.PLYERID) FROM SCORES S
        WHERE S.PLYFLD = :pf AND S.PLYFLDNO = :pfn AND S.RNDNO = :rnd AND S.NET = 0 AND S.PLYERID <> -99
          AND ({{for g in 0..8 join " OR "}}(:tourn = {{g}} AND S.T{{g}}_TM = :tid){{end}})
        INTO :players;
        IF (players = 1) THEN
            FOR SELECT S.RDB$DB_KEY FROM SCORES S
                WHERE S.PLYFLD = :pf AND S.PLYFLDNO = :pfn AND S.RNDNO = :rnd AND S.NET = 0 AND S.PLYERID <> -99
                  AND ({{for g in 0..8 join " OR "}}(:tourn = {{g}} AND S.T{{g}}_TM = :tid){{end}})
                INTO :k DO
                UPDATE SCORES SET ADJ_SCORE = :adj, DUMMY = 1 WHERE RDB$DB_KEY = :k;
    END
    IF (h_out IS NULL AND h_in IS NULL AND h_tot IS NULL) THEN
        EXIT;
    nine = NINE_FLAG(:pf, :pfn, :rnd);
    frm = NULL;
    SELECT FIRST 1 CASE :rnd {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_FORMAT {{end}}END
    FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tourn
    INTO :frm;
    IF (frm IN (1004, 2013, 3019, 4026, 5030)) THEN
        EXECUTE PROCEDURE CUSTFRMT(:pf, :pfn, :tourn, :rnd)
            RETURNING_VALUES {{for h in 1..18 join ", "}}:code{{h}}{{end}};
    ELSE
    BEGIN
{{for h in 1..18}}
        code{{h}} = frm;
{{end}}
    END
{{for h in 1..18}}
    EXECUTE PROCEDURE ISPOINTFORMAT(:code{{h}}) RETURNING_VALUES :pts;
    w{{h}} = IIF(pts = 1, 0, COALESCE(COUNTED_BALLS(:code{{h}}), 1));
{{end}}
    FOR SELECT S.RDB$DB_KEY, S.COURSE_GRP FROM SCORES S
        WHERE S.PLYFLD = :pf AND S.PLYFLDNO = :pfn AND S.RNDNO = :rnd AND S.PLYERID = -99
          AND ({{for g in 0..8 join " OR "}}(:tourn = {{g}} AND S.T{{g}}_TM = :tid){{end}})
        INTO :k, :cg DO
    BEGIN
        course = NULL;
        EXECUTE PROCEDURE DWCOURSE(:pf, :pfn, :cg, :rnd) RETURNING_VALUES :course, :leag, :cfmt, :yorn;
{{for h in 1..18}}
        p{{h}} = NULL;
{{end}}
        SELECT FIRST 1 {{for h in 1..18 join ", "}}PAR{{h}}{{end}} FROM COURSE WHERE ID = :course
        INTO {{for h in 1..18 join ", "}}:p{{h}}{{end}};
        par_out = {{for h in 1..9 join " + "}}w{{h}} * p{{h}}{{end}};
        par_in = {{for h in 10..18 join " + "}}w{{h}} * p{{h}}{{end}};
        UPDATE SCORES
        SET H_OUT = :h_out, H_IN = :h_in, H_TOT = :h_tot, ADJ_SCORE = NULLIF(:adj, 0),
            RP_OUT = :h_out - :par_out, RP_IN = :h_in - :par_in,
            RP_TOT = :h_tot - CASE :nine WHEN 1 THEN :par_out WHEN 2 THEN :par_in ELSE :par_out + :par_in END,
            DUMMY = 1
        WHERE RDB$DB_KEY = :k;
    END
END
