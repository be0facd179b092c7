-- NETCALC: turns a person's gross row into nets, for NETTRIG, which runs it for a gross player row written with
-- DUMMY 0 (recompute) or DUMMY -1 (clearing write). It takes the row as written (NEW_, GIVEN_ the values it may
-- change, OLD_ the stored ones it looks at) and gives back the changed values (NEW_), which the trigger writes
-- into the row.
--
-- With hole scores: nines, last-three and last-six sums and the total (a nine-hole event's round counts the nine
-- that is complete), gross to-par sums, net and half-net holes through ROUND_STROKES (full handicap, and half =
-- (handicap + 1) / 2), the net row's sums and to-par sums, cumulative totals per game from the previous round, and
-- for a member with a total the adjusted score (each played hole capped at par + 2 + strokes received; a nine-hole
-- round made up with the other nine's par and half the handicap), which is posted through POSTHDCP. A member's
-- round without a total has its postings of that round blanked, since they no longer match the card.
--
-- Without hole scores the row is cleared: its derived values, the net row and the half-net holes are emptied; a
-- clearing write (DUMMY -1) keeps the handicap postings and sets DUMMY back to 0, any other write also blanks the
-- postings of the round. A round entered as totals only (a team row of the person's with a total but no hole
-- scores) keeps its totals instead, unless the write itself empties them (an explicit clear): the nets of its
-- nines are refreshed from the current handicap and the row is stored as bookkeeping (DUMMY 1), so that the team
-- rows, which would be rebuilt from the empty holes, keep their totals too.
CREATE OR ALTER PROCEDURE NETCALC (
    NEW_PLYFLD TYPE OF COLUMN SCORES.PLYFLD,
    NEW_PLYFLDNO TYPE OF COLUMN SCORES.PLYFLDNO,
    NEW_PLYERID TYPE OF COLUMN SCORES.PLYERID,
    NEW_RNDNO TYPE OF COLUMN SCORES.RNDNO,
    NEW_HDCP TYPE OF COLUMN SCORES.HDCP,
    NEW_CAPDEX TYPE OF COLUMN SCORES.CAPDEX,
    NEW_COURSE_GRP TYPE OF COLUMN SCORES.COURSE_GRP,
{{for k in 0..8}}
    NEW_T{{k}}_TM TYPE OF COLUMN SCORES.T{{k}}_TM,
    NEW_CX{{k}} TYPE OF COLUMN SCORES.CX{{k}},
    NEW_FX{{k}} TYPE OF COLUMN SCORES.FX{{k}},
    NEW_BX{{k}} TYPE OF COLUMN SCORES.BX{{k}},
    NEW_RPX{{k}} TYPE OF COLUMN SCORES.RPX{{k}},
    NEW_RP_FX{{k}} TYPE OF COLUMN SCORES.RP_FX{{k}},
    NEW_RP_BX{{k}} TYPE OF COLUMN SCORES.RP_BX{{k}},
{{end}}
    OLD_H_TOT TYPE OF COLUMN SCORES.H_TOT,
    OLD_H_OUT TYPE OF COLUMN SCORES.H_OUT,
    OLD_H_IN TYPE OF COLUMN SCORES.H_IN,
    GIVEN_ADJ_SCORE TYPE OF COLUMN SCORES.ADJ_SCORE,
    GIVEN_DUMMY TYPE OF COLUMN SCORES.DUMMY,
    GIVEN_H_OUT TYPE OF COLUMN SCORES.H_OUT,
    GIVEN_H_IN TYPE OF COLUMN SCORES.H_IN,
    GIVEN_H_TOT TYPE OF COLUMN SCORES.H_TOT,
    GIVEN_H_OUT_3 TYPE OF COLUMN SCORES.H_OUT_3,
    GIVEN_H_OUT_6 TYPE OF COLUMN SCORES.H_OUT_6,
    GIVEN_H_IN_3 TYPE OF COLUMN SCORES.H_IN_3,
    GIVEN_H_IN_6 TYPE OF COLUMN SCORES.H_IN_6,
    GIVEN_RP_OUT TYPE OF COLUMN SCORES.RP_OUT,
    GIVEN_RP_IN TYPE OF COLUMN SCORES.RP_IN,
    GIVEN_RP_TOT TYPE OF COLUMN SCORES.RP_TOT,
    GIVEN_RP_OUT_3 TYPE OF COLUMN SCORES.RP_OUT_3,
    GIVEN_RP_OUT_6 TYPE OF COLUMN SCORES.RP_OUT_6,
    GIVEN_RP_IN_3 TYPE OF COLUMN SCORES.RP_IN_3,
    GIVEN_RP_IN_6 TYPE OF COLUMN SCORES.RP_IN_6,
{{for h in 1..18}}
    GIVEN_H_{{h}} TYPE OF COLUMN SCORES.H_{{h}},
{{end}}
{{for k in 0..8}}
    GIVEN_C{{k}}TOT TYPE OF COLUMN SCORES.C{{k}}TOT,
    GIVEN_RP{{k}}TOT TYPE OF COLUMN SCORES.RP{{k}}TOT{{if k<8}},{{end}}
{{end}}
    )
RETURNS (
    NEW_ADJ_SCORE TYPE OF COLUMN SCORES.ADJ_SCORE,
    NEW_DUMMY TYPE OF COLUMN SCORES.DUMMY,
    NEW_H_OUT TYPE OF COLUMN SCORES.H_OUT,
    NEW_H_IN TYPE OF COLUMN SCORES.H_IN,
    NEW_H_TOT TYPE OF COLUMN SCORES.H_TOT,
    NEW_H_OUT_3 TYPE OF COLUMN SCORES.H_OUT_3,
    NEW_H_OUT_6 TYPE OF COLUMN SCORES.H_OUT_6,
    NEW_H_IN_3 TYPE OF COLUMN SCORES.H_IN_3,
    NEW_H_IN_6 TYPE OF COLUMN SCORES.H_IN_6,
    NEW_RP_OUT TYPE OF COLUMN SCORES.RP_OUT,
    NEW_RP_IN TYPE OF COLUMN SCORES.RP_IN,
    NEW_RP_TOT TYPE OF COLUMN SCORES.RP_TOT,
    NEW_RP_OUT_3 TYPE OF COLUMN SCORES.RP_OUT_3,
    NEW_RP_OUT_6 TYPE OF COLUMN SCORES.RP_OUT_6,
    NEW_RP_IN_3 TYPE OF COLUMN SCORES.RP_IN_3,
    NEW_RP_IN_6 TYPE OF COLUMN SCORES.RP_IN_6,
{{for h in 1..18}}
    NEW_H_{{h}} TYPE OF COLUMN SCORES.H_{{h}},
{{end}}
{{for k in 0..8}}
    NEW_C{{k}}TOT TYPE OF COLUMN SCORES.C{{k}}TOT,
    NEW_RP{{k}}TOT TYPE OF COLUMN SCORES.RP{{k}}TOT{{if k<8}},{{end}}
{{end}}
    )
AS
DECLARE VARIABLE mode INTEGER;        -- 0 clear, 1 recompute from the holes, 2 keep a totals-only round
DECLARE VARIABLE totonly INTEGER;
DECLARE VARIABLE tn INTEGER;
DECLARE VARIABLE nr INTEGER;
DECLARE VARIABLE sr INTEGER;
DECLARE VARIABLE ev_niner INTEGER;
DECLARE VARIABLE ev_fb INTEGER;
DECLARE VARIABLE niner INTEGER;
DECLARE VARIABLE fb INTEGER;
DECLARE VARIABLE nine INTEGER;        -- 0 eighteen holes, 1 front nine round, 2 back nine round
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE cname VARCHAR(48);
DECLARE VARIABLE crating NUMERIC(8,4);
DECLARE VARIABLE cslope INTEGER;
DECLARE VARIABLE hc INTEGER;
DECLARE VARIABLE half INTEGER;
DECLARE VARIABLE adj INTEGER;
DECLARE VARIABLE po INTEGER;
DECLARE VARIABLE po3 INTEGER;
DECLARE VARIABLE po6 INTEGER;
DECLARE VARIABLE pi INTEGER;
DECLARE VARIABLE pi3 INTEGER;
DECLARE VARIABLE pi6 INTEGER;
DECLARE VARIABLE n_out INTEGER;
DECLARE VARIABLE n_out3 INTEGER;
DECLARE VARIABLE n_out6 INTEGER;
DECLARE VARIABLE n_in INTEGER;
DECLARE VARIABLE n_in3 INTEGER;
DECLARE VARIABLE n_in6 INTEGER;
DECLARE VARIABLE n_tot INTEGER;
DECLARE VARIABLE nr_out INTEGER;
DECLARE VARIABLE nr_out3 INTEGER;
DECLARE VARIABLE nr_out6 INTEGER;
DECLARE VARIABLE nr_in INTEGER;
DECLARE VARIABLE nr_in3 INTEGER;
DECLARE VARIABLE nr_in6 INTEGER;
DECLARE VARIABLE nr_tot INTEGER;
DECLARE VARIABLE keepst INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE p{{h}} INTEGER;
DECLARE VARIABLE s{{h}} INTEGER;
DECLARE VARIABLE k{{h}} INTEGER;
DECLARE VARIABLE n{{h}} INTEGER;
DECLARE VARIABLE f{{h}} INTEGER;
{{end}}
{{for k in 0..8}}
DECLARE VARIABLE ev{{k}} INTEGER;
DECLARE VARIABLE nr{{k}} INTEGER;
DECLARE VARIABLE sr{{k}} INTEGER;
DECLARE VARIABLE nc{{k}} INTEGER;
DECLARE VARIABLE nrp{{k}} INTEGER;
DECLARE VARIABLE pgc{{k}} INTEGER;
DECLARE VARIABLE pgr{{k}} INTEGER;
DECLARE VARIABLE pnc{{k}} INTEGER;
DECLARE VARIABLE pnr{{k}} INTEGER;
{{end}}
BEGIN
    -- The row as the write gave it: what follows reads and changes it as the trigger would.
    new_adj_score = :given_adj_score;
    new_dummy = :given_dummy;
    new_h_out = :given_h_out;
    new_h_in = :given_h_in;
    new_h_tot = :given_h_tot;
    new_h_out_3 = :given_h_out_3;
    new_h_out_6 = :given_h_out_6;
    new_h_in_3 = :given_h_in_3;
    new_h_in_6 = :given_h_in_6;
    new_rp_out = :given_rp_out;
    new_rp_in = :given_rp_in;
    new_rp_tot = :given_rp_tot;
    new_rp_out_3 = :given_rp_out_3;
    new_rp_out_6 = :given_rp_out_6;
    new_rp_in_3 = :given_rp_in_3;
    new_rp_in_6 = :given_rp_in_6;
{{for h in 1..18}}
    new_h_{{h}} = :given_h_{{h}};
{{end}}
{{for k in 0..8}}
    new_c{{k}}tot = :given_c{{k}}tot;
    new_rp{{k}}tot = :given_rp{{k}}tot;
{{end}}

    -- Derived values are always rebuilt from nothing.
{{for k in 0..8}}
    new_c{{k}}tot = NULL;
    new_rp{{k}}tot = NULL;
    nc{{k}} = NULL;
    nrp{{k}} = NULL;
    ev{{k}} = 0;
{{end}}
{{for h in 1..18}}
    IF (:new_h_{{h}} = 0) THEN
        new_h_{{h}} = NULL;
{{end}}

    -- The tournament's games, read once: rounds and start round of each, nine-hole settings of the main event.
    niner = 0;
    fb = 0;
    FOR SELECT TOURN_NO, COALESCE(NO_ROUNDS, 1), COALESCE(START_ROUND, 1), NINER,
               CASE :new_rndno {{for r in 1..6}}WHEN {{r}} THEN F_OR_B{{r}} {{end}}END
        FROM EVENT
        WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND TOURN_NO BETWEEN 0 AND 8
        INTO :tn, :nr, :sr, :ev_niner, :ev_fb DO
    BEGIN
{{for k in 0..8}}
        IF (tn = {{k}}) THEN
        BEGIN
            ev{{k}} = 1;
            nr{{k}} = nr;
            sr{{k}} = sr;
{{if k==0}}
            niner = COALESCE(ev_niner, 0);
            fb = COALESCE(ev_fb, 0);
{{end}}
        END
{{end}}
    END

    hc = COALESCE(:new_hdcp, 0);
    half = (hc + 1) / 2;
    keepst = 1;
    n_out = NULL; n_out3 = NULL; n_out6 = NULL; n_in = NULL; n_in3 = NULL; n_in6 = NULL; n_tot = NULL;
    nr_out = NULL; nr_out3 = NULL; nr_out6 = NULL; nr_in = NULL; nr_in3 = NULL; nr_in6 = NULL; nr_tot = NULL;
{{for h in 1..18}}
    n{{h}} = NULL;
    f{{h}} = NULL;
{{end}}

    IF ({{for h in 1..18 join " OR "}}:new_h_{{h}} IS NOT NULL{{end}}) THEN
        mode = 1;
    ELSE
    BEGIN
        -- A write that empties the row's totals is an explicit clear, never a recompute to keep them through.
        totonly = 0;
        IF (:new_dummy = 0
            AND NOT (:new_h_tot IS NULL AND :new_h_out IS NULL AND :new_h_in IS NULL
                     AND (:old_h_tot IS NOT NULL OR :old_h_out IS NOT NULL OR :old_h_in IS NOT NULL))) THEN
            SELECT FIRST 1 1 FROM SCORES T
            WHERE T.PLYFLD = :new_plyfld AND T.PLYFLDNO = :new_plyfldno AND T.RNDNO = :new_rndno AND T.PLYERID = -99
              AND T.H_TOT IS NOT NULL AND T.H_1 IS NULL AND T.H_10 IS NULL
              AND ({{for k in 0..8 join " OR "}}T.T{{k}}_TM = :new_t{{k}}_tm{{end}})
            INTO :totonly;
        mode = IIF(totonly = 1, 2, 0);
    END

    IF (mode > 0) THEN
    BEGIN
        course = NULL;
        leag = -1;
        EXECUTE PROCEDURE DWCOURSE (:new_plyfld, :new_plyfldno, :new_course_grp, :new_rndno)
            RETURNING_VALUES :course, :leag, :fmt, :yorn;
        cname = NULL;
        crating = NULL;
        cslope = NULL;
{{for h in 1..18}}
        p{{h}} = NULL;
        s{{h}} = NULL;
{{end}}
        SELECT FIRST 1 NAME, RATING, SLOPE,
               {{for h in 1..18 join ", "}}PAR{{h}}{{end}},
               {{for h in 1..18 join ", "}}CAP{{h}}{{end}}
        FROM COURSE WHERE ID = :course
        INTO :cname, :crating, :cslope,
             {{for h in 1..18 join ", "}}:p{{h}}{{end}},
             {{for h in 1..18 join ", "}}:s{{h}}{{end}};
        -- Par of each nine (po, pi), of its last three (po3, pi3) and last six holes (po6, pi6).
{{for back in 0..1}}
        p{{back ? i : o}} = {{for h in back*9+1..back*9+9 join " + "}}p{{h}}{{end}};
        p{{back ? i : o}}3 = {{for h in back*9+7..back*9+9 join " + "}}p{{h}}{{end}};
        p{{back ? i : o}}6 = {{for h in back*9+4..back*9+9 join " + "}}p{{h}}{{end}};
{{end}}
        EXECUTE PROCEDURE ROUND_STROKES(hc, {{for h in 1..18 join ", "}}s{{h}}{{end}})
            RETURNING_VALUES {{for h in 1..18 join ", "}}k{{h}}{{end}};
    END

    IF (mode = 1) THEN
    BEGIN
        -- The half handicap's strokes land in f first, which then takes the half-net holes.
        EXECUTE PROCEDURE ROUND_STROKES(half, {{for h in 1..18 join ", "}}s{{h}}{{end}})
            RETURNING_VALUES {{for h in 1..18 join ", "}}f{{h}}{{end}};
{{for h in 1..18}}
        n{{h}} = :new_h_{{h}} - k{{h}};
        f{{h}} = :new_h_{{h}} - f{{h}};
{{end}}
        -- Nines: only a complete nine has sums. The front nine (holes 1 to 9) is OUT, the back nine IN.
{{for back in 0..1}}
        new_h_{{back ? in : out}} = {{for h in back*9+1..back*9+9 join " + "}}:new_h_{{h}}{{end}};
        IF (:new_h_{{back ? in : out}} IS NOT NULL) THEN
        BEGIN
            new_h_{{back ? in : out}}_3 = {{for h in back*9+7..back*9+9 join " + "}}:new_h_{{h}}{{end}};
            new_h_{{back ? in : out}}_6 = {{for h in back*9+4..back*9+9 join " + "}}:new_h_{{h}}{{end}};
            new_rp_{{back ? in : out}} = :new_h_{{back ? in : out}} - p{{back ? i : o}};
            new_rp_{{back ? in : out}}_3 = :new_h_{{back ? in : out}}_3 - p{{back ? i : o}}3;
            new_rp_{{back ? in : out}}_6 = :new_h_{{back ? in : out}}_6 - p{{back ? i : o}}6;
            n_{{back ? in : out}} = {{for h in back*9+1..back*9+9 join " + "}}n{{h}}{{end}};
            n_{{back ? in : out}}3 = {{for h in back*9+7..back*9+9 join " + "}}n{{h}}{{end}};
            n_{{back ? in : out}}6 = {{for h in back*9+4..back*9+9 join " + "}}n{{h}}{{end}};
            nr_{{back ? in : out}} = n_{{back ? in : out}} - p{{back ? i : o}};
            nr_{{back ? in : out}}3 = n_{{back ? in : out}}3 - p{{back ? i : o}}3;
            nr_{{back ? in : out}}6 = n_{{back ? in : out}}6 - p{{back ? i : o}}6;
        END
        ELSE
        BEGIN
            new_h_{{back ? in : out}}_3 = NULL;
            new_h_{{back ? in : out}}_6 = NULL;
            new_rp_{{back ? in : out}} = NULL;
            new_rp_{{back ? in : out}}_3 = NULL;
            new_rp_{{back ? in : out}}_6 = NULL;
        END
{{end}}

        -- Total: both nines, or in a nine-hole event the nine that was played.
        nine = 0;
        IF (:new_h_out IS NOT NULL AND :new_h_in IS NOT NULL) THEN
            new_h_tot = :new_h_out + :new_h_in;
        ELSE IF (niner = 1 AND :new_h_out IS NULL) THEN
        BEGIN
            new_h_tot = :new_h_in;
            nine = 2;
        END
        ELSE IF (niner = 1) THEN
        BEGIN
            new_h_tot = :new_h_out;
            nine = 1;
        END
        ELSE
            new_h_tot = NULL;
        IF (nine = 1) THEN
        BEGIN
            new_rp_tot = :new_rp_out;
            n_tot = n_out;
            nr_tot = nr_out;
            cname = cname || '(Front)';
        END
        ELSE IF (nine = 2) THEN
        BEGIN
            new_rp_tot = :new_rp_in;
            n_tot = n_in;
            nr_tot = nr_in;
            cname = cname || ' (Back)';
        END
        ELSE
        BEGIN
            new_rp_tot = :new_rp_out + :new_rp_in;
            n_tot = n_out + n_in;
            nr_tot = nr_out + nr_in;
        END

        -- Adjusted score and handicap posting of a member.
        IF (:new_plyerid < 90000 AND :new_h_tot IS NOT NULL) THEN
        BEGIN
            adj = :new_h_tot;
{{for h in 1..18}}
{{if h<=9}}
            IF (nine <> 2 AND :new_h_{{h}} > p{{h}} + 2 + k{{h}}) THEN
{{else}}
            IF (nine <> 1 AND :new_h_{{h}} > p{{h}} + 2 + k{{h}}) THEN
{{end}}
                adj = adj - (:new_h_{{h}} - (p{{h}} + 2 + k{{h}}));
{{end}}
            IF (nine = 1) THEN
                adj = adj + pi + :new_hdcp / 2;
            ELSE IF (nine = 2) THEN
                adj = adj + po + :new_hdcp / 2;
            EXECUTE PROCEDURE POSTHDCP (:new_plyfld, :new_plyfldno, :new_plyerid, :new_capdex, :new_rndno, :new_h_tot,
                                        :adj, :cname, :cslope, :crating, :leag);
            new_adj_score = adj;
        END
        ELSE
        BEGIN
            new_adj_score = NULL;
            IF (:new_plyerid < 90000 AND :new_dummy = 0) THEN
                UPDATE HDCP
                SET GRS_SCORE = NULL, ADJ_SCORE = NULL, CRS_RATING = NULL, CRS_SLOPE = NULL, CRS_NAME = '',
                    DIFFERENTIAL = NULL
                WHERE PLYERID = :new_plyerid AND PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno
                  AND RNDNO = :new_rndno;
        END
    END
    ELSE IF (mode = 2) THEN
    BEGIN
        -- Totals only: the gross totals and adjusted score stay; the nets follow the current handicap.
        nine = IIF(niner = 1, IIF(fb = 1, 2, 1), 0);
        n_out = :new_h_out - ({{for h in 1..9 join " + "}}k{{h}}{{end}});
        n_in = :new_h_in - ({{for h in 10..18 join " + "}}k{{h}}{{end}});
        nr_out = n_out - po;
        nr_in = n_in - pi;
        IF (nine = 1) THEN
        BEGIN
            n_tot = n_out;
            nr_tot = nr_out;
        END
        ELSE IF (nine = 2) THEN
        BEGIN
            n_tot = n_in;
            nr_tot = nr_in;
        END
        ELSE
        BEGIN
            n_tot = :new_h_tot - hc;
            nr_tot = n_tot - po - pi;
        END
        new_dummy = 1;
    END
    ELSE
    BEGIN
        -- No score: clear.
        new_h_out = NULL;
        new_h_in = NULL;
        new_h_tot = NULL;
        new_h_out_3 = NULL;
        new_h_out_6 = NULL;
        new_h_in_3 = NULL;
        new_h_in_6 = NULL;
        new_rp_out = NULL;
        new_rp_in = NULL;
        new_rp_tot = NULL;
        new_rp_out_3 = NULL;
        new_rp_out_6 = NULL;
        new_rp_in_3 = NULL;
        new_rp_in_6 = NULL;
        new_adj_score = NULL;
        keepst = 0;
        IF (:new_dummy < 0) THEN
            new_dummy = 0;
        ELSE IF (:new_plyerid < 90000) THEN
            UPDATE HDCP
            SET GRS_SCORE = NULL, ADJ_SCORE = NULL, CRS_RATING = NULL, CRS_SLOPE = NULL, CRS_NAME = '',
                DIFFERENTIAL = NULL
            WHERE PLYERID = :new_plyerid AND PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND RNDNO = :new_rndno;
    END

    -- Cumulative totals of every game the row takes part in, from the person's rows of the previous round.
    IF (:new_h_tot IS NOT NULL) THEN
    BEGIN
{{for k in 0..8}}
        pgc{{k}} = NULL; pgr{{k}} = NULL; pnc{{k}} = NULL; pnr{{k}} = NULL;
{{end}}
        IF (:new_rndno > 1) THEN
        BEGIN
            SELECT FIRST 1 {{for k in 0..8 join ", "}}C{{k}}TOT, RP{{k}}TOT{{end}}
            FROM SCORES
            WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :new_plyerid
              AND RNDNO = :new_rndno - 1 AND NET = 0
            INTO {{for k in 0..8 join ", "}}:pgc{{k}}, :pgr{{k}}{{end}};
            SELECT FIRST 1 {{for k in 0..8 join ", "}}C{{k}}TOT, RP{{k}}TOT{{end}}
            FROM SCORES
            WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :new_plyerid
              AND RNDNO = :new_rndno - 1 AND NET = 1
            INTO {{for k in 0..8 join ", "}}:pnc{{k}}, :pnr{{k}}{{end}};
        END
{{for k in 0..8}}
        IF (:new_t{{k}}_tm IS NOT NULL AND ev{{k}} = 1) THEN
        BEGIN
            IF (nr{{k}} > 1 AND :new_rndno > sr{{k}}) THEN
            BEGIN
                IF (pgc{{k}} IS NOT NULL) THEN
                BEGIN
                    new_c{{k}}tot = pgc{{k}} + :new_h_tot;
                    new_rp{{k}}tot = pgr{{k}} + :new_rp_tot;
                END
                IF (pnc{{k}} IS NOT NULL) THEN
                BEGIN
                    nc{{k}} = pnc{{k}} + n_tot;
                    nrp{{k}} = pnr{{k}} + nr_tot;
                END
            END
{{if k==0}}
            ELSE IF (nr0 = 1 OR :new_rndno = sr0) THEN
            BEGIN
                nc0 = n_tot;
                nrp0 = nr_tot;
                new_rp0tot = :new_rp_tot;
            END
{{end}}
        END
{{end}}
    END

    -- The half-net row takes the half-net holes and the half handicap, the net row everything else (its handicap
    -- too when RECALCHDCP wrote it onto this row first, naming the row in PINVALE_NET_HDCP). The half-net
    -- row is written only when they differ: a handicap moved by one often leaves its half where it was, and a write
    -- of the same values would only fire its triggers.
    UPDATE SCORES
    SET {{for h in 1..18 join ", "}}H_{{h}} = :f{{h}}{{end}},
        HDCP = :half
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :new_plyerid AND RNDNO = :new_rndno
      AND NET = 2
      AND ({{for h in 1..18 join " OR "}}H_{{h}} IS DISTINCT FROM :f{{h}}{{end}} OR HDCP IS DISTINCT FROM :half);
    UPDATE SCORES
    SET {{for h in 1..18 join ", "}}H_{{h}} = :n{{h}}{{end}},
        H_OUT = :n_out, H_IN = :n_in, H_TOT = :n_tot,
        H_OUT_3 = :n_out3, H_OUT_6 = :n_out6, H_IN_3 = :n_in3, H_IN_6 = :n_in6,
        RP_OUT = :nr_out, RP_IN = :nr_in, RP_TOT = :nr_tot,
        RP_OUT_3 = :nr_out3, RP_OUT_6 = :nr_out6, RP_IN_3 = :nr_in3, RP_IN_6 = :nr_in6,
{{for k in 0..8}}
        C{{k}}TOT = :nc{{k}}, RP{{k}}TOT = :nrp{{k}},
        CX{{k}} = IIF(:keepst = 1, :new_cx{{k}}, NULL), FX{{k}} = IIF(:keepst = 1, :new_fx{{k}}, NULL),
        BX{{k}} = IIF(:keepst = 1, :new_bx{{k}}, NULL), RPX{{k}} = IIF(:keepst = 1, :new_rpx{{k}}, NULL),
        RP_FX{{k}} = IIF(:keepst = 1, :new_rp_fx{{k}}, NULL), RP_BX{{k}} = IIF(:keepst = 1, :new_rp_bx{{k}}, NULL),
{{end}}
        HDCP = IIF(RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_NET_HDCP') = :new_plyerid || '/' || :new_rndno,
                   :new_hdcp, HDCP),
        DUMMY = 1
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :new_plyerid AND RNDNO = :new_rndno
      AND NET = 1;
END
