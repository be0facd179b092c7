-- PLAYHDCP: the playing handicap of an entry in round rnd, worked out by MEMHDCP from its index as edited and its
-- course group with the event's handicap type, round rule (round 0 when one handicap serves every round) and
-- allowance (the women's for a woman). "Recalc HDCPs" (RECALCHDCP) and the index cascade (BS2CAPDEX) both work it
-- out here, so that the one pass ends where the cascade does.
CREATE OR ALTER PROCEDURE PLAYHDCP (PF DATE, PFN INTEGER, PID INTEGER, RND INTEGER, CG INTEGER, DEX NUMERIC(8,4),
  FEM INTEGER)
RETURNS (HDCP INTEGER, CAPDEX NUMERIC(8,4))
AS
DECLARE VARIABLE pct INTEGER;
DECLARE VARIABLE pct_w INTEGER;
DECLARE VARIABLE typ INTEGER;
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE avg_hdcp INTEGER;
BEGIN
    SELECT FIRST 1 HDCP_PCT, HDCP_PCT_W, HDCP_TYP, NO_ROUNDS, AVG_HDCP FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :pct, :pct_w, :typ, :rounds, :avg_hdcp;
    EXECUTE PROCEDURE MEMHDCP(:pf, :pfn, :pid, IIF(:rounds > 1 AND :avg_hdcp = 1, 0, :rnd), :cg, :typ, :dex, 1,
                              IIF(:fem = 1, :pct_w, :pct))
        RETURNING_VALUES :hdcp, :capdex;
END
