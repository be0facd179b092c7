-- FORMAT_OPTION: points option of a round format code: 0 none, 1..4 the points schemes, 5..8 the same schemes
-- played as quota (9 only in the "no format chosen" code). Empty when the code has no players per team.
CREATE OR ALTER FUNCTION FORMAT_OPTION (FRM INTEGER)
RETURNS INTEGER
AS
BEGIN
    IF (frm IS NULL OR frm < 1000 OR frm >= 6000) THEN
        RETURN NULL;
    RETURN (frm - 1000 * (frm / 1000)) / 100;
END
