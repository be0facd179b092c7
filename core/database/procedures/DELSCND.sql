-- DELSCND: empties or removes secondary events.
--   complete 0: empties the field of game tx: for the main event (0) every score row, handicap posting slot and
--     removed-from-payout entry of the tournament; for a secondary event (1..8, 9 = all of them) its team rows,
--     and on the other rows its team, position, totals, standings and calcutta columns, and its entries in the
--     removed-from-payout lists. The players stay in the main event.
--   complete 1: does the same for secondary event tx (1..8, 9 = all) and then removes the event itself: its
--     EVENT row, per-hole formats (FORMAT) and its rows of the game catalogue (RESULTS), so that the event no
--     longer exists. The main event is never removed (tx 0 with complete 1 does nothing).
-- A game's rows in RESULTS and REMOVED are those whose game code names the game (the game itself, its rounds
-- and "through" rounds with their nines and flights) and, for RESULTS, its team skins settings row (-410 - g).
-- Every SCORES write is bookkeeping (DUMMY 1), one statement per row.
CREATE OR ALTER PROCEDURE DELSCND (
    PF DATE,
    PFN INTEGER,
    TX INTEGER,
    COMPLETE INTEGER)
AS
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    IF (complete IS NULL OR complete NOT IN (0, 1) OR tx IS NULL OR tx < 0 OR tx > 9) THEN
        EXIT;
    IF (tx = 0) THEN
    BEGIN
        IF (complete = 0) THEN
        BEGIN
            DELETE FROM SCORES WHERE PLYFLD = :pf AND PLYFLDNO = :pfn;
            DELETE FROM HDCP WHERE PLYFLD = :pf AND PLYFLDNO = :pfn;
            DELETE FROM REMOVED WHERE PLYFLD = :pf AND PLYFLDNO = :pfn;
        END
        EXIT;
    END
{{for g in 1..8}}
    IF (tx = {{g}} OR tx = 9) THEN
    BEGIN
        DELETE FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = -99 AND T{{g}}_TM IS NOT NULL AND T0_TM IS NULL;
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn
              AND (T{{g}}_TM IS NOT NULL OR T{{g}}_CP IS NOT NULL OR C{{g}}TOT IS NOT NULL OR CX{{g}} IS NOT NULL)
            ORDER BY RNDNO, PLYERID, NET
            INTO :k
        DO
            UPDATE SCORES SET T{{g}}_TM = NULL, T{{g}}_CP = NULL, C{{g}}TOT = NULL, RP{{g}}TOT = NULL,
                              CX{{g}} = NULL, FX{{g}} = NULL, BX{{g}} = NULL, RPX{{g}} = NULL,
                              RP_FX{{g}} = NULL, RP_BX{{g}} = NULL,
                              T{{g}}_CALOWNER = NULL, T{{g}}_CALPRICE = NULL, DUMMY = 1
            WHERE RDB$DB_KEY = :k;
        DELETE FROM REMOVED
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO >= 0
          AND (MOD(TOURN_NO, 100) = {{g}}
               OR (MOD(TOURN_NO, 100) BETWEEN 51 AND 69 AND MOD(TOURN_NO / 100, 10) = {{g}}));
        IF (complete = 1) THEN
        BEGIN
            DELETE FROM RESULTS
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn
              AND (TOURN_NO = -410 - {{g}}
                   OR (TOURN_NO >= 0
                       AND (MOD(TOURN_NO, 100) = {{g}}
                            OR (MOD(TOURN_NO, 100) BETWEEN 51 AND 69 AND MOD(TOURN_NO / 100, 10) = {{g}}))));
            DELETE FROM FORMAT WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = {{g}};
            DELETE FROM EVENT WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = {{g}};
        END
    END
{{end}}
END
