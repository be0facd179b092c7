-- ISPOINTFORMAT: 1 when a format code is scored in points (a points option 1..8, or a Team Score Net Points or
-- Grs Points/Quota code without one), else 0. Points already relate to par, so no par is taken off them.
CREATE OR ALTER PROCEDURE ISPOINTFORMAT (
    FRM INTEGER)
RETURNS (
    YORN INTEGER)
AS
DECLARE VARIABLE opt INTEGER;
BEGIN
    opt = FORMAT_OPTION(:frm);
    yorn = 0;
    IF (opt BETWEEN 1 AND 8 OR TEAM_SCORE_KIND(:frm) IN (3, 4)) THEN
        yorn = 1;
END
