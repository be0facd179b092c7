-- TOTALSONLY: for AFTER5, a one-player gross round entered as totals only. A main-event team row with a total but
-- no score on holes 1 and 10, in a round whose main-event format is 1000 ("Gross" of one-player teams), passes its
-- total and nines to its player's gross row, and the nets of them to the player's net row (both with DUMMY 1): the
-- total less the handicap, each nine less the strokes the handicap gets on its holes (course of the team row's
-- group), each row with its nines and total to par. In a nine-hole round the total is the nine played. Rows are
-- written only when their values differ. The team row as written comes in NEW_ values.
CREATE OR ALTER PROCEDURE TOTALSONLY (
    NEW_PLYFLD TYPE OF COLUMN SCORES.PLYFLD,
    NEW_PLYFLDNO TYPE OF COLUMN SCORES.PLYFLDNO,
    NEW_RNDNO TYPE OF COLUMN SCORES.RNDNO,
    NEW_T0_TM TYPE OF COLUMN SCORES.T0_TM,
    NEW_COURSE_GRP TYPE OF COLUMN SCORES.COURSE_GRP,
    NEW_H_OUT TYPE OF COLUMN SCORES.H_OUT,
    NEW_H_IN TYPE OF COLUMN SCORES.H_IN,
    NEW_H_TOT TYPE OF COLUMN SCORES.H_TOT)
AS
DECLARE VARIABLE niner INTEGER;
DECLARE VARIABLE fb INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE pid INTEGER;
DECLARE VARIABLE hdcp INTEGER;
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE cfmt INTEGER;
DECLARE VARIABLE front_strokes INTEGER;
DECLARE VARIABLE back_strokes INTEGER;
DECLARE VARIABLE g_out INTEGER;
DECLARE VARIABLE g_in INTEGER;
DECLARE VARIABLE n_out INTEGER;
DECLARE VARIABLE n_in INTEGER;
DECLARE VARIABLE n_tot INTEGER;
DECLARE VARIABLE par_out INTEGER;
DECLARE VARIABLE par_in INTEGER;
DECLARE VARIABLE par_tot INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE cap{{h}} INTEGER;
DECLARE VARIABLE par{{h}} INTEGER;
DECLARE VARIABLE k{{h}} INTEGER;          -- strokes received on hole h
{{end}}
BEGIN
    niner = NULL;
    fb = NULL;
    fmt = NULL;
    SELECT FIRST 1 NINER,
           CASE :new_rndno {{for r in 1..6}}WHEN {{r}} THEN F_OR_B{{r}} {{end}}END,
           CASE :new_rndno {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_FORMAT {{end}}END
    FROM EVENT
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND TOURN_NO = 0
    INTO :niner, :fb, :fmt;
    IF (fmt IS DISTINCT FROM 1000) THEN
        EXIT;

    pid = NULL;
    hdcp = NULL;
    SELECT FIRST 1 PLYERID, HDCP FROM SCORES
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND RNDNO = :new_rndno AND T0_TM = :new_t0_tm
      AND PLYERID <> -99 AND NET = 0
    ORDER BY T0_CP, PLYERID
    INTO :pid, :hdcp;
    IF (pid IS NULL) THEN
        EXIT;
    hdcp = COALESCE(hdcp, 0);

    course = NULL;
    EXECUTE PROCEDURE DWCOURSE(:new_plyfld, :new_plyfldno, :new_course_grp, :new_rndno)
        RETURNING_VALUES :course, :leag, :cfmt, :yorn;
{{for h in 1..18}}
    cap{{h}} = NULL;
    par{{h}} = NULL;
{{end}}
    SELECT FIRST 1 {{for h in 1..18 join ", "}}CAP{{h}}, PAR{{h}}{{end}} FROM COURSE WHERE ID = :course
    INTO {{for h in 1..18 join ", "}}:cap{{h}}, :par{{h}}{{end}};
    par_out = {{for h in 1..9 join " + "}}par{{h}}{{end}};
    par_in = {{for h in 10..18 join " + "}}par{{h}}{{end}};
    EXECUTE PROCEDURE ROUND_STROKES(:hdcp, {{for h in 1..18 join ", "}}:cap{{h}}{{end}})
        RETURNING_VALUES {{for h in 1..18 join ", "}}:k{{h}}{{end}};
    front_strokes = {{for h in 1..9 join " + "}}k{{h}}{{end}};
    back_strokes = {{for h in 10..18 join " + "}}k{{h}}{{end}};

    g_out = :new_h_out;
    g_in = :new_h_in;
    IF (niner = 1 AND fb IS DISTINCT FROM 1) THEN
    BEGIN
        g_out = :new_h_tot;
        n_out = g_out - front_strokes;
        n_in = NULL;
        n_tot = n_out;
        par_tot = par_out;
    END
    ELSE IF (niner = 1) THEN
    BEGIN
        g_in = :new_h_tot;
        n_in = g_in - back_strokes;
        n_out = NULL;
        n_tot = n_in;
        par_tot = par_in;
    END
    ELSE
    BEGIN
        n_out = g_out - front_strokes;
        n_in = g_in - back_strokes;
        n_tot = :new_h_tot - hdcp;
        par_tot = par_out + par_in;
    END

    UPDATE SCORES SET H_TOT = :new_h_tot, H_OUT = :g_out, H_IN = :g_in,
                      RP_TOT = :new_h_tot - :par_tot, RP_OUT = :g_out - :par_out, RP_IN = :g_in - :par_in, DUMMY = 1
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :pid AND RNDNO = :new_rndno AND NET = 0
      AND (H_TOT IS DISTINCT FROM :new_h_tot OR H_OUT IS DISTINCT FROM :g_out OR H_IN IS DISTINCT FROM :g_in
           OR RP_TOT IS DISTINCT FROM :new_h_tot - :par_tot OR RP_OUT IS DISTINCT FROM :g_out - :par_out
           OR RP_IN IS DISTINCT FROM :g_in - :par_in);
    UPDATE SCORES SET H_TOT = :n_tot, H_OUT = :n_out, H_IN = :n_in,
                      RP_TOT = :n_tot - :par_tot, RP_OUT = :n_out - :par_out, RP_IN = :n_in - :par_in, DUMMY = 1
    WHERE PLYFLD = :new_plyfld AND PLYFLDNO = :new_plyfldno AND PLYERID = :pid AND RNDNO = :new_rndno AND NET = 1
      AND (H_TOT IS DISTINCT FROM :n_tot OR H_OUT IS DISTINCT FROM :n_out OR H_IN IS DISTINCT FROM :n_in
           OR RP_TOT IS DISTINCT FROM :n_tot - :par_tot OR RP_OUT IS DISTINCT FROM :n_out - :par_out
           OR RP_IN IS DISTINCT FROM :n_in - :par_in);
END
