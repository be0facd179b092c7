-- COUNTED_BALLS: how many player values make up a hole's team value under a format code: the gross and net balls
-- of a ball format, one for a team-score format. Empty for Custom and for codes outside the lists (their holes
-- have no value).
CREATE OR ALTER FUNCTION COUNTED_BALLS (FRM INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE balls INTEGER;
BEGIN
    IF (TEAM_SCORE_KIND(:frm) > 0) THEN
        RETURN 1;
    balls = FORMAT_BALLS(:frm);
    RETURN MOD(balls, 100) / 10 + MOD(balls, 10);
END
