-- KEEPERS: how many balls count on each hole in round rnd_num of game tn: the balls of a stroke ball format, 1 for
-- Team Score Gross and Net. Points, quota, Team Score points and Custom formats leave it empty.
CREATE OR ALTER PROCEDURE KEEPERS (
    PF DATE,
    PFN INTEGER,
    RND_NUM INTEGER,
    TN INTEGER)
RETURNS (
    KEEPERS INTEGER)
AS
DECLARE VARIABLE frm INTEGER;
DECLARE VARIABLE balls INTEGER;
BEGIN
    keepers = NULL;
    frm = NULL;
    SELECT FIRST 1 CASE :rnd_num {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_FORMAT {{end}}END
    FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tn
    INTO :frm;
    IF (TEAM_SCORE_KIND(:frm) IN (1, 2)) THEN
    BEGIN
        keepers = 1;
        EXIT;
    END
    balls = FORMAT_BALLS(:frm);
    IF (FORMAT_OPTION(:frm) = 0 AND balls < 100) THEN
        keepers = balls / 10 + MOD(balls, 10);
END
