-- FORMAT_PLAYERS: players per team of a round format code (1000 x players + 100 x points option + list index).
-- Empty for an empty code or one outside 1000..5999, which no format list produces.
CREATE OR ALTER FUNCTION FORMAT_PLAYERS (FRM INTEGER)
RETURNS INTEGER
AS
BEGIN
    IF (frm IS NULL OR frm < 1000 OR frm >= 6000) THEN
        RETURN NULL;
    RETURN frm / 1000;
END
