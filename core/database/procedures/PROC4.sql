-- PROC4: the team value of one hole under one format code, from the gross and net values of the team's five player
-- slots (slot 1 is the captain; slots past the code's team size take no part): HOLEVALUE's rule, the code's kind and
-- balls worked out here.
-- hole and cse travel along with the values and take no part in the rule.
CREATE OR ALTER PROCEDURE PROC4 (
    HOLE INTEGER,
    FRM INTEGER,
    CSE INTEGER,
{{for s in 1..5}}
    P{{s}}N INTEGER,
{{end}}
{{for s in 1..5}}
    P{{s}}G INTEGER,
{{end}}
    AVCAP INTEGER,
    CAP INTEGER,
    PAR INTEGER)
RETURNS (
    TOT INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE HOLEVALUE(:frm, TEAM_SCORE_KIND(:frm), FORMAT_BALLS(:frm),
        {{for s in 1..5 join ", "}}:p{{s}}n{{end}},
        {{for s in 1..5 join ", "}}:p{{s}}g{{end}},
        :avcap, :cap, :par)
        RETURNING_VALUES :tot;
END
