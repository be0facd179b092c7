-- FILLSCORES: copies the hole scores of tournament (fpf, fpfn) into tournament (tpf, tpfn) after its players
-- were imported from there: each scored gross player row of rounds up to maxrnd goes, in round order, into the
-- target's gross player row of the same round, team and position, written with DUMMY 0 so that nets, totals and
-- standings are recomputed. With niner 1 the target plays nine-hole rounds: the nine its round does not play
-- (F_OR_B 0: holes 10..18, 1: holes 1..9) is left empty. Rows without any score are not copied: the target's
-- fresh rows are empty already.
CREATE OR ALTER PROCEDURE FILLSCORES (
    FPF DATE,
    FPFN INTEGER,
    TPF DATE,
    TPFN INTEGER,
    MAXRND INTEGER,
    NINER INTEGER)
AS
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE cp INTEGER;
DECLARE VARIABLE fb INTEGER;
{{for r in 1..6}}
DECLARE VARIABLE fb{{r}} INTEGER;
{{end}}
{{for h in 1..18}}
DECLARE VARIABLE h{{h}} INTEGER;
{{end}}
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
{{for r in 1..6}}
    fb{{r}} = NULL;
{{end}}
    IF (niner = 1) THEN
        SELECT FIRST 1 {{for r in 1..6 join ", "}}F_OR_B{{r}}{{end}} FROM EVENT
        WHERE PLYFLD = :tpf AND PLYFLDNO = :tpfn AND TOURN_NO = 0
        INTO {{for r in 1..6 join ", "}}:fb{{r}}{{end}};

    FOR SELECT RNDNO, T0_TM, T0_CP, {{for h in 1..18 join ", "}}H_{{h}}{{end}} FROM SCORES
        WHERE PLYFLD = :fpf AND PLYFLDNO = :fpfn AND NET = 0 AND PLYERID <> -99 AND RNDNO <= :maxrnd
          AND COALESCE({{for h in 1..18 join ", "}}NULLIF(H_{{h}}, 0){{end}}) IS NOT NULL
        ORDER BY RNDNO, T0_TM, T0_CP
        INTO :r, :tm, :cp, {{for h in 1..18 join ", "}}:h{{h}}{{end}}
    DO
    BEGIN
        IF (niner = 1) THEN
        BEGIN
            fb = CASE r {{for q in 1..6}}WHEN {{q}} THEN fb{{q}} {{end}}END;
            IF (fb = 0) THEN
            BEGIN
{{for h in 10..18}}
                h{{h}} = NULL;
{{end}}
            END
            ELSE IF (fb = 1) THEN
            BEGIN
{{for h in 1..9}}
                h{{h}} = NULL;
{{end}}
            END
        END
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :tpf AND PLYFLDNO = :tpfn AND NET = 0 AND PLYERID <> -99 AND RNDNO = :r
              AND T0_TM = :tm AND T0_CP = :cp
            INTO :k
        DO
            UPDATE SCORES SET {{for h in 1..18 join ", "}}H_{{h}} = :h{{h}}{{end}}, DUMMY = 0
            WHERE RDB$DB_KEY = :k;
    END
END
