-- FORMAT_INDEX: index of the format in the list of its team size (the last two digits of the code). Empty when
-- the code has no players per team.
CREATE OR ALTER FUNCTION FORMAT_INDEX (FRM INTEGER)
RETURNS INTEGER
AS
BEGIN
    IF (frm IS NULL OR frm < 1000 OR frm >= 6000) THEN
        RETURN NULL;
    RETURN MOD(frm, 100);
END
