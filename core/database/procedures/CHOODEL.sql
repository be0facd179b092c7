-- CHOODEL: runs before a player (pid, member or not) or a whole main-event team (pid -99, team t0_tm) is deleted from the
-- main event; the caller deletes the score rows afterwards. It removes what would be left behind:
--   - the leaving members' handicap postings of this tournament (every list), which would otherwise go on
--     counting for a round they are no longer entered in;
--   - their entries in the removed-from-payout lists of this tournament's individual games, and for a whole
--     team the main-event team games' entries of its team number (a later team may take that number again);
--   - the team rows of secondary-event teams that consist only of leaving players.
CREATE OR ALTER PROCEDURE CHOODEL (
    PF DATE,
    PFN INTEGER,
    PID INTEGER,
    T0_TM INTEGER)
AS
DECLARE VARIABLE leaving INTEGER;
DECLARE VARIABLE team INTEGER;
BEGIN
    IF (pid IS NULL OR (pid = -99 AND t0_tm IS NULL)) THEN
        EXIT;
    FOR SELECT DISTINCT PLYERID FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99
          AND ((:pid <> -99 AND PLYERID = :pid) OR (:pid = -99 AND T0_TM = :t0_tm))
        INTO :leaving
    DO
    BEGIN
        DELETE FROM HDCP WHERE PLYERID = :leaving AND PLYFLD = :pf AND PLYFLDNO = :pfn;
        -- Individual games list players by id (team games list team numbers).
        DELETE FROM REMOVED
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :leaving AND TOURN_NO >= 0
          AND MOD(TOURN_NO, 100) BETWEEN 11 AND 48;
    END
    IF (pid <> -99) THEN
        DELETE FROM HDCP WHERE PLYERID = :pid AND PLYFLD = :pf AND PLYFLDNO = :pfn;
    ELSE
        -- Game 0 team codes: the whole game, its rounds and "through" rounds, their nines and flights.
        DELETE FROM REMOVED
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = :t0_tm AND TOURN_NO >= 0
          AND (MOD(TOURN_NO, 100) = 0
               OR (MOD(TOURN_NO, 100) BETWEEN 51 AND 69 AND MOD(TOURN_NO / 100, 10) = 0));
{{for g in 1..8}}
    FOR SELECT DISTINCT l.T{{g}}_TM FROM SCORES l
        WHERE l.PLYFLD = :pf AND l.PLYFLDNO = :pfn AND l.PLYERID <> -99 AND l.T{{g}}_TM IS NOT NULL
          AND ((:pid <> -99 AND l.PLYERID = :pid) OR (:pid = -99 AND l.T0_TM = :t0_tm))
        INTO :team
    DO
        IF (NOT EXISTS (SELECT 1 FROM SCORES o
                        WHERE o.PLYFLD = :pf AND o.PLYFLDNO = :pfn AND o.PLYERID <> -99 AND o.T{{g}}_TM = :team
                          AND NOT ((:pid <> -99 AND o.PLYERID = :pid)
                                   OR (:pid = -99 AND o.T0_TM IS NOT DISTINCT FROM :t0_tm)))) THEN
            DELETE FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = -99 AND T{{g}}_TM = :team AND T0_TM IS NULL;
{{end}}
END
