-- TEAM_SCORE_ROUND: 1 when round rd of a tournament is played as a Team Score round, whose card holds the team's
-- score and not the player's, so it is never posted for handicaps: the main event's format of the round is a Team
-- Score code of any team size with a points option up to 4, or a Custom code of two to five players that has a
-- Team Score format on a played hole (CUSTTMGME). Otherwise 0.
CREATE OR ALTER FUNCTION TEAM_SCORE_ROUND (PF DATE, PFN INTEGER, RD INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE tm INTEGER;
BEGIN
    fmt = NULL;
    SELECT FIRST 1 CASE :rd {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_FORMAT {{end}}END
    FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :fmt;
    IF (TEAM_SCORE_KIND(fmt) > 0 AND FORMAT_OPTION(fmt) <= 4) THEN
        RETURN 1;
    IF (fmt IN (2013, 3019, 4026, 5030)) THEN
    BEGIN
        tm = NULL;
        EXECUTE PROCEDURE CUSTTMGME (:pf, :pfn, 0, :rd) RETURNING_VALUES :tm;
        RETURN COALESCE(tm, 0);
    END
    RETURN 0;
END
