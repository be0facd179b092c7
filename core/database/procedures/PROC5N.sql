-- PROC5{{n}}: one step of the search for a team's best {{n}}-ball combination on a hole. Returns the lower of the
-- running best and the sum of the values given. A combination holding an empty value (a player without a score
-- on the hole) is no candidate; an empty running best means "no combination yet".
CREATE OR ALTER PROCEDURE PROC5{{n}} (
{{for i in 1..n}}
    V{{i}} INTEGER,
{{end}}
    BEST INTEGER)
RETURNS (
    NBEST INTEGER)
AS
DECLARE VARIABLE s INTEGER;
BEGIN
    nbest = best;
    s = {{for i in 1..n join " + "}}v{{i}}{{end}};
    IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
        nbest = s;
END
