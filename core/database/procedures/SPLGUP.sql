-- SPLGUP: the tee order of league team tm in league round rd (1..24): ORD<rd> = tord on the team's LGSCORE rows
-- of league lg. Any other round writes nothing.
CREATE OR ALTER PROCEDURE SPLGUP (
    LG INTEGER,
    RD INTEGER,
    TM INTEGER,
    TORD INTEGER)
AS
BEGIN
{{for r in 1..24}}
    IF (rd = {{r}}) THEN
        UPDATE LGSCORE SET ORD{{r}} = :tord WHERE LEAGUE = :lg AND T0_TM = :tm;
{{end}}
END
