-- CUSTTMGME: 1 when a played hole of a Custom round of game tn carries a team-score format (Team Score Gross,
-- Net, Net Points, or Grs Points/Quota with a points option up to 4), else 0. Such a round is the team's score,
-- not the player's, so it is never posted for handicaps. A missing FORMAT row gives 0; holes of the nine a
-- nine-hole round does not play are ignored.
CREATE OR ALTER PROCEDURE CUSTTMGME (
    PF DATE,
    PFN INTEGER,
    TN INTEGER,
    RND_NUM INTEGER)
RETURNS (
    TMGME INTEGER)
AS
DECLARE VARIABLE flag INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE f{{h}} INTEGER;
{{end}}
BEGIN
    tmgme = 0;
    flag = NINE_FLAG(:pf, :pfn, :rnd_num);
{{for h in 1..18}}
    f{{h}} = NULL;
{{end}}
    SELECT FIRST 1 {{for h in 1..18 join ", "}}HOLE{{h}}{{end}}
    FROM FORMAT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tn AND RNDNO = :rnd_num
    INTO {{for h in 1..18 join ", "}}:f{{h}}{{end}};
{{for h in 1..18}}
{{if h<=9}}
    IF (flag <> 2 AND TEAM_SCORE_KIND(f{{h}}) > 0 AND FORMAT_OPTION(f{{h}}) <= 4) THEN
{{else}}
    IF (flag <> 1 AND TEAM_SCORE_KIND(f{{h}}) > 0 AND FORMAT_OPTION(f{{h}}) <= 4) THEN
{{end}}
        tmgme = 1;
{{end}}
END
