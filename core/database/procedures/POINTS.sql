-- POINTS: the points of one hole score against the hole's par under a round's points option. Good play earns
-- negative points, so point games rank like stroke games (lowest first). Options 1..4 are the schemes, 5..8 the
-- same schemes played as quota. Points by score against par:
--               worse  +3     +2     +1     0      -1     -2     better
--   scheme 1    0      0      0      -1     -2     -4     -8     -12
--   scheme 2    +1     +1     +1     -1     -2     -4     -8     -12
--   scheme 3    +2     +2     +2     +1     -2     -4     -8     -12
--   scheme 4    the settings row's QUAD_B (+4 and worse), TRIP_B, DBL_B, BOGIE, PAR, BIRDIE, EAGLE, D_EAGLE (-3 and
--               better)
-- Scores beyond double bogey count as double bogey in the fixed schemes. An empty score or par, or an option
-- outside 1..8, gives no points (empty). A score of 0 is a real net score (a 2 with two strokes on a par 3).
CREATE OR ALTER PROCEDURE POINTS (
    OPT INTEGER,
    SCORE INTEGER,
    PAR INTEGER)
RETURNS (
    PNTS INTEGER)
AS
DECLARE VARIABLE scheme INTEGER;
DECLARE VARIABLE diff INTEGER;
BEGIN
    pnts = NULL;
    IF (opt IS NULL OR opt < 1 OR opt > 8 OR score IS NULL OR par IS NULL) THEN
        EXIT;
    scheme = IIF(opt > 4, opt - 4, opt);
    diff = score - par;
    IF (scheme = 4) THEN
    BEGIN
        SELECT FIRST 1
               CASE
                   WHEN :diff >= 4 THEN QUAD_B
                   WHEN :diff = 3 THEN TRIP_B
                   WHEN :diff = 2 THEN DBL_B
                   WHEN :diff = 1 THEN BOGIE
                   WHEN :diff = 0 THEN PAR
                   WHEN :diff = -1 THEN BIRDIE
                   WHEN :diff = -2 THEN EAGLE
                   ELSE D_EAGLE
               END
        FROM REGISTRY
        WHERE FACILID = 1
        INTO :pnts;
        EXIT;
    END
    pnts = CASE
               WHEN diff >= 2 THEN CASE scheme WHEN 1 THEN 0 WHEN 2 THEN 1 ELSE 2 END
               WHEN diff = 1 THEN IIF(scheme = 3, 1, -1)
               WHEN diff = 0 THEN -2
               WHEN diff = -1 THEN -4
               WHEN diff = -2 THEN -8
               ELSE -12
           END;
END
