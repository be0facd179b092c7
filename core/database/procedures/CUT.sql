-- CUT: makes or undoes the cut of a tournament after round rd.
--   dodo 1 (make): every main-event team whose team row of round rd has an empty standing CX0 or one above tot
--     misses the cut. Its rows of round rd (players and team row, every kind) get CH_TOT 1; its rows of every
--     later round get the cut mark 9998 in both standings, CX0 and the par-relative RPX0, and CH_TOT 1, so the
--     ranking reads the team as cut whichever of the two it ranks by.
--   dodo 0 (undo): rows with CH_TOT 1 lose it; in the rounds after rd their standings get back what the mark
--     replaced: a team row's own cumulative totals C0TOT and RP0TOT (what the totals trigger keeps in CX0 and
--     RPX0), a player row its team row's restored standings.
--   Any other dodo does nothing.
-- A withdrawal's mark (CX0 9998 without CH_TOT) is no cut: a team withdrawn from round rd is not cut, and a row
-- withdrawn from a later round keeps its mark, so that undoing the cut leaves every withdrawal as it was.
-- Every write is bookkeeping (DUMMY 1) and one statement per row, round rd first and then the later rounds in
-- ascending order: the totals triggers carry a written row's standing into the next round, so a round is
-- written only after every earlier round, and a team row after its players, whose standing it copies down.
CREATE OR ALTER PROCEDURE CUT (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    TOT INTEGER,
    DODO INTEGER)
AS
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE standing INTEGER;
DECLARE VARIABLE to_par INTEGER;
BEGIN
    IF (dodo = 1) THEN
    BEGIN
        FOR SELECT DISTINCT T0_TM FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND PLYERID = -99 AND T0_TM IS NOT NULL
              AND (CX0 IS NULL OR CX0 > :tot) AND (CX0 IS DISTINCT FROM 9998 OR CH_TOT IS NOT NULL)
            INTO :tm
        DO
        BEGIN
            FOR SELECT RDB$DB_KEY FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND T0_TM = :tm
                ORDER BY CASE WHEN PLYERID = -99 THEN 1 ELSE 0 END, PLYERID, NET
                INTO :k
            DO
                UPDATE SCORES SET CH_TOT = 1, DUMMY = 1 WHERE RDB$DB_KEY = :k;
        END
        -- Later rounds after the cut round has been written, round by round.
        FOR SELECT RDB$DB_KEY FROM SCORES s
            WHERE s.PLYFLD = :pf AND s.PLYFLDNO = :pfn AND s.RNDNO > :rd AND s.T0_TM IS NOT NULL
              AND (s.CX0 IS DISTINCT FROM 9998 OR s.CH_TOT IS NOT NULL)
              AND EXISTS (SELECT 1 FROM SCORES t
                          WHERE t.PLYFLD = :pf AND t.PLYFLDNO = :pfn AND t.RNDNO = :rd AND t.PLYERID = -99
                            AND t.T0_TM = s.T0_TM AND t.CH_TOT = 1)
            ORDER BY s.RNDNO, s.T0_TM, CASE WHEN s.PLYERID = -99 THEN 1 ELSE 0 END, s.PLYERID, s.NET
            INTO :k
        DO
            UPDATE SCORES SET CX0 = 9998, RPX0 = 9998, CH_TOT = 1, DUMMY = 1 WHERE RDB$DB_KEY = :k;
    END
    ELSE IF (dodo = 0) THEN
    BEGIN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND CH_TOT = 1
            ORDER BY CASE WHEN PLYERID = -99 THEN 1 ELSE 0 END, T0_TM, PLYERID, NET
            INTO :k
        DO
            UPDATE SCORES SET CH_TOT = NULL, DUMMY = 1 WHERE RDB$DB_KEY = :k;

        FOR SELECT DISTINCT RNDNO FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO > :rd AND CH_TOT = 1
            ORDER BY RNDNO
            INTO :r
        DO
        BEGIN
            -- Team rows first fix the standing their players take.
            FOR SELECT T0_TM, C0TOT, RP0TOT FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND PLYERID = -99 AND CH_TOT = 1
                  AND T0_TM IS NOT NULL
                INTO :tm, :standing, :to_par
            DO
            BEGIN
                FOR SELECT RDB$DB_KEY FROM SCORES
                    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND T0_TM = :tm AND CH_TOT = 1
                      AND PLYERID <> -99
                    ORDER BY PLYERID, NET
                    INTO :k
                DO
                    UPDATE SCORES SET CX0 = :standing, RPX0 = :to_par, CH_TOT = NULL, DUMMY = 1
                    WHERE RDB$DB_KEY = :k;
                FOR SELECT RDB$DB_KEY FROM SCORES
                    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND T0_TM = :tm AND CH_TOT = 1
                      AND PLYERID = -99
                    INTO :k
                DO
                    UPDATE SCORES SET CX0 = C0TOT, RPX0 = RP0TOT, CH_TOT = NULL, DUMMY = 1 WHERE RDB$DB_KEY = :k;
            END
            -- Marked rows left over (their team row was not marked): the team row's standing, if any.
            FOR SELECT RDB$DB_KEY FROM SCORES
                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND CH_TOT = 1
                INTO :k
            DO
                UPDATE SCORES s SET
                    CX0 = (SELECT FIRST 1 t.CX0 FROM SCORES t
                           WHERE t.PLYFLD = :pf AND t.PLYFLDNO = :pfn AND t.RNDNO = :r AND t.PLYERID = -99
                             AND t.T0_TM = s.T0_TM AND t.CX0 IS DISTINCT FROM 9998),
                    RPX0 = (SELECT FIRST 1 t.RPX0 FROM SCORES t
                           WHERE t.PLYFLD = :pf AND t.PLYFLDNO = :pfn AND t.RNDNO = :r AND t.PLYERID = -99
                             AND t.T0_TM = s.T0_TM AND t.CX0 IS DISTINCT FROM 9998),
                    CH_TOT = NULL, DUMMY = 1
                WHERE s.RDB$DB_KEY = :k;
        END
    END
END
