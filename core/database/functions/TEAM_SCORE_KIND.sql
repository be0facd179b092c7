-- TEAM_SCORE_KIND: which team-score format a code is (one score per team and hole, entered on the captain's card):
--   1 Team Score Gross, 2 Team Score Net (both without a points option),
--   3 Team Score Net Points (points option 0..4), 4 Team Score Grs Points/Quota (option 0..8), 0 any other code.
-- The team-score entries sit at list indexes 9..12 (two players), 15..18 (three), 22..25 (four), 26..29 (five).
CREATE OR ALTER FUNCTION TEAM_SCORE_KIND (FRM INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE opt INTEGER;
DECLARE VARIABLE kind INTEGER;
BEGIN
    IF (frm IS NULL OR frm < 2000 OR frm >= 6000) THEN
        RETURN 0;
    ppt = frm / 1000;
    opt = (frm - 1000 * ppt) / 100;
    kind = MOD(frm, 100) - CASE ppt WHEN 2 THEN 8 WHEN 3 THEN 14 WHEN 4 THEN 21 ELSE 25 END;
    IF (kind < 1 OR kind > 4) THEN
        RETURN 0;
    IF (kind <= 2 AND opt <> 0) THEN
        RETURN 0;
    IF (kind = 3 AND opt > 4) THEN
        RETURN 0;
    IF (kind = 4 AND opt > 8) THEN
        RETURN 0;
    RETURN kind;
END
