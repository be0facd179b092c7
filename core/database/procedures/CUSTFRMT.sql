-- CUSTFRMT: the 18 per-hole format codes of a Custom round of game tourn_no, as the per-hole editor stores them in
-- FORMAT. All empty when the round has no FORMAT row.
CREATE OR ALTER PROCEDURE CUSTFRMT (
    PF DATE,
    PFN INTEGER,
    TOURN_NO INTEGER,
    RD INTEGER)
RETURNS (
{{for h in 1..18}}
    F{{h}} INTEGER{{if h<18}},{{end}}
{{end}}
    )
AS
BEGIN
{{for h in 1..18}}
    f{{h}} = NULL;
{{end}}
    SELECT FIRST 1 {{for h in 1..18 join ", "}}HOLE{{h}}{{end}}
    FROM FORMAT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tourn_no AND RNDNO = :rd
    INTO {{for h in 1..18 join ", "}}:f{{h}}{{end}};
END
