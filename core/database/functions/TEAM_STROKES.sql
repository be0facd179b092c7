-- TEAM_STROKES: strokes a team handicap gives on a hole of stroke index cap (Team Score Net formats): one for every
-- whole 18 of the handicap (at most 4), plus one where the rest reaches the hole's stroke index. A plus team
-- handicap gives none; an empty one, or one of 90 and more, gives no value at all (the hole stays empty).
CREATE OR ALTER FUNCTION TEAM_STROKES (AVCAP INTEGER, CAP INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE m INTEGER;
BEGIN
    IF (avcap IS NULL OR avcap >= 90) THEN
        RETURN NULL;
    IF (avcap <= 0) THEN
        RETURN 0;
    m = avcap / 18;
    RETURN m + IIF(avcap - 18 * m >= cap, 1, 0);
END
