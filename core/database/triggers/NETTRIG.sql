-- NETTRIG: turns a person's gross row into nets (NETCALC). Runs for a gross player row written with DUMMY 0
-- (recompute) or DUMMY -1 (clearing write); DUMMY 1 (bookkeeping) and an empty DUMMY pass.
-- The trigger fires on every write of SCORES, mostly for rows it passes (team, net and bookkeeping writes), and a
-- trigger's or procedure's variables are each set up at every run: the work and its many variables live in NETCALC,
-- which only the rows it serves call.
CREATE OR ALTER TRIGGER NETTRIG FOR SCORES
ACTIVE BEFORE UPDATE POSITION 3
AS
BEGIN
    IF (NEW.NET IS DISTINCT FROM 0 OR NEW.PLYERID IS NULL OR NEW.PLYERID = -99
        OR NEW.DUMMY IS NULL OR NEW.DUMMY > 0) THEN
        EXIT;

    EXECUTE PROCEDURE NETCALC(
        NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, NEW.RNDNO, NEW.HDCP, NEW.CAPDEX, NEW.COURSE_GRP,
{{for k in 0..8}}
        NEW.T{{k}}_TM, NEW.CX{{k}}, NEW.FX{{k}}, NEW.BX{{k}}, NEW.RPX{{k}}, NEW.RP_FX{{k}}, NEW.RP_BX{{k}},
{{end}}
        OLD.H_TOT, OLD.H_OUT, OLD.H_IN,
        NEW.ADJ_SCORE, NEW.DUMMY, NEW.H_OUT, NEW.H_IN, NEW.H_TOT, NEW.H_OUT_3, NEW.H_OUT_6, NEW.H_IN_3, NEW.H_IN_6,
        NEW.RP_OUT, NEW.RP_IN, NEW.RP_TOT, NEW.RP_OUT_3, NEW.RP_OUT_6, NEW.RP_IN_3, NEW.RP_IN_6,
        {{for h in 1..18 join ", "}}NEW.H_{{h}}{{end}},
        {{for k in 0..8 join ", "}}NEW.C{{k}}TOT, NEW.RP{{k}}TOT{{end}})
        RETURNING_VALUES
            NEW.ADJ_SCORE, NEW.DUMMY, NEW.H_OUT, NEW.H_IN, NEW.H_TOT, NEW.H_OUT_3, NEW.H_OUT_6, NEW.H_IN_3, NEW.H_IN_6,
            NEW.RP_OUT, NEW.RP_IN, NEW.RP_TOT, NEW.RP_OUT_3, NEW.RP_OUT_6, NEW.RP_IN_3, NEW.RP_IN_6,
            {{for h in 1..18 join ", "}}NEW.H_{{h}}{{end}},
            {{for k in 0..8 join ", "}}NEW.C{{k}}TOT, NEW.RP{{k}}TOT{{end}};
END
