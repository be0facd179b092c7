-- CLR99: after teams of game tourn (0..8) were drawn again while scores were already posted. The new teams'
-- rows are empty, so everything the old teams left on the players is stale until the scores are posted again:
-- the game's standings on every row (CX, FX, BX and their to-par columns), for the main event also the cut
-- marks (CH_TOT), and the game's entries in the removed-from-payout lists (they name old team numbers). The
-- players' own holes, nets and cumulative totals stay. Writes are bookkeeping (DUMMY 1), one statement per row.
CREATE OR ALTER PROCEDURE CLR99 (
    PF DATE,
    PFN INTEGER,
    TOURN INTEGER)
AS
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
{{for g in 0..8}}
    IF (tourn = {{g}}) THEN
    BEGIN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{g}}_TM IS NOT NULL
              AND (CX{{g}} IS NOT NULL OR FX{{g}} IS NOT NULL OR BX{{g}} IS NOT NULL OR RPX{{g}} IS NOT NULL
                   OR RP_FX{{g}} IS NOT NULL OR RP_BX{{g}} IS NOT NULL{{if g==0}} OR CH_TOT IS NOT NULL{{end}})
            ORDER BY RNDNO, PLYERID, NET
            INTO :k
        DO
            UPDATE SCORES SET CX{{g}} = NULL, FX{{g}} = NULL, BX{{g}} = NULL, RPX{{g}} = NULL, RP_FX{{g}} = NULL,
                              RP_BX{{g}} = NULL,{{if g==0}} CH_TOT = NULL,{{end}} DUMMY = 1
            WHERE RDB$DB_KEY = :k;
        DELETE FROM REMOVED
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO >= 0
          AND (MOD(TOURN_NO, 100) = {{g}}
               OR (MOD(TOURN_NO, 100) BETWEEN 51 AND 69 AND MOD(TOURN_NO / 100, 10) = {{g}}));
    END
{{end}}
END
