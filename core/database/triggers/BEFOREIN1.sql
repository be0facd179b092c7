-- BEFOREIN1: keeps the positions of a main-event team's players contiguous (1 captain, then 10, 11, 12, 13).
-- For a new player row with a position above 1: an old-style position 2..9 is first raised by 8 (2 becomes 10).
-- Then, among the positions above 1 already held by the team's player rows of the same round and kind, the row
-- takes the first gap: 10 when 10 is not held (by nobody, or the lowest held is another), else 11 when the second
-- held is not 11, else 12 when the third is not 12, else 13 when the fourth is not 13. When the held positions
-- run on from 10 without a gap the row keeps its own. Team rows keep position 20.
CREATE OR ALTER TRIGGER BEFOREIN1 FOR SCORES
ACTIVE BEFORE INSERT POSITION 1
AS
DECLARE VARIABLE p INTEGER;
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE gap INTEGER;
BEGIN
    IF (NEW.PLYERID IS NULL OR NEW.PLYERID = -99 OR NEW.T0_TM IS NULL OR NEW.T0_CP IS NULL
        OR NEW.T0_CP <= 1) THEN
        EXIT;
    IF (NEW.T0_CP BETWEEN 2 AND 9) THEN
        NEW.T0_CP = NEW.T0_CP + 8;

    i = 0;
    gap = NULL;
    FOR SELECT T0_CP FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND RNDNO = NEW.RNDNO AND NET = NEW.NET
          AND T0_TM = NEW.T0_TM AND PLYERID <> -99 AND T0_CP > 1 AND T0_CP < 20
        ORDER BY T0_CP
        INTO :p
    DO
    BEGIN
        IF (gap IS NULL AND i < 4 AND p <> 10 + i) THEN
            gap = 10 + i;
        i = i + 1;
    END
    IF (gap IS NULL AND i = 0) THEN
        gap = 10;
    IF (gap IS NOT NULL) THEN
        NEW.T0_CP = gap;
END
