-- AFTER4: an entry's settings, edited on its round-1 net row, reach all its rows.
--   A round-1 net row whose SK_R1, SK_R3, SK_R5, SK_N1, THE_FLIGHT, WALKER, ZNAME or player id changed (setting a
--   value from empty or clearing it counts) writes them into every row of the tournament with the old player id,
--   every round and kind, with DUMMY 1.
--   A player row whose team-skins flag SK_R2 changed writes it into the team rows of its main-event team, and into
--   the team rows of every secondary team made of exactly the same players.
-- Only rows whose values differ are written, one by one, which ends the spreading.
CREATE OR ALTER TRIGGER AFTER4 FOR SCORES
ACTIVE AFTER UPDATE POSITION 4
AS
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE players INTEGER;
DECLARE VARIABLE entered INTEGER;
DECLARE VARIABLE low INTEGER;
DECLARE VARIABLE high INTEGER;
DECLARE VARIABLE members INTEGER;
BEGIN
    IF (NEW.PLYERID = -99 OR OLD.PLYERID = -99) THEN
        EXIT;

    IF (NEW.RNDNO = 1 AND NEW.NET = 1
        AND (NEW.SK_R1 IS DISTINCT FROM OLD.SK_R1 OR NEW.SK_R3 IS DISTINCT FROM OLD.SK_R3
             OR NEW.SK_R5 IS DISTINCT FROM OLD.SK_R5 OR NEW.SK_N1 IS DISTINCT FROM OLD.SK_N1
             OR NEW.THE_FLIGHT IS DISTINCT FROM OLD.THE_FLIGHT OR NEW.WALKER IS DISTINCT FROM OLD.WALKER
             OR NEW.ZNAME IS DISTINCT FROM OLD.ZNAME OR NEW.PLYERID IS DISTINCT FROM OLD.PLYERID)) THEN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = OLD.PLYERID
              AND (SK_R1 IS DISTINCT FROM NEW.SK_R1 OR SK_R3 IS DISTINCT FROM NEW.SK_R3
                   OR SK_R5 IS DISTINCT FROM NEW.SK_R5 OR SK_N1 IS DISTINCT FROM NEW.SK_N1
                   OR THE_FLIGHT IS DISTINCT FROM NEW.THE_FLIGHT OR WALKER IS DISTINCT FROM NEW.WALKER
                   OR ZNAME IS DISTINCT FROM NEW.ZNAME OR PLYERID IS DISTINCT FROM NEW.PLYERID)
            INTO :k_key
        DO
            UPDATE SCORES SET SK_R1 = NEW.SK_R1, SK_R3 = NEW.SK_R3, SK_R5 = NEW.SK_R5, SK_N1 = NEW.SK_N1,
                              THE_FLIGHT = NEW.THE_FLIGHT, WALKER = NEW.WALKER, ZNAME = NEW.ZNAME,
                              PLYERID = NEW.PLYERID, DUMMY = 1
            WHERE RDB$DB_KEY = :k_key;

    IF (NEW.SK_R2 IS DISTINCT FROM OLD.SK_R2 AND NEW.T0_TM IS NOT NULL) THEN
    BEGIN
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = -99 AND T0_TM = NEW.T0_TM
              AND SK_R2 IS DISTINCT FROM NEW.SK_R2
            INTO :k_key
        DO
            UPDATE SCORES SET SK_R2 = NEW.SK_R2, DUMMY = 1 WHERE RDB$DB_KEY = :k_key;

        -- A secondary team counts as the same team when all the main-event team's players are in it (judged on
        -- their round-1 net rows) and it has no other players.
        players = 0;
        SELECT COUNT(*) FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID <> -99 AND RNDNO = 1 AND NET = 1
          AND T0_TM = NEW.T0_TM
        INTO :players;
{{for k in 1..8}}
        entered = 0;
        low = NULL;
        high = NULL;
        SELECT COUNT(T{{k}}_TM), MIN(T{{k}}_TM), MAX(T{{k}}_TM) FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID <> -99 AND RNDNO = 1 AND NET = 1
          AND T0_TM = NEW.T0_TM
        INTO :entered, :low, :high;
        IF (players > 0 AND entered = players AND low = high) THEN
        BEGIN
            members = 0;
            SELECT COUNT(DISTINCT PLYERID) FROM SCORES
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID <> -99 AND T{{k}}_TM = :low
            INTO :members;
            IF (members = players) THEN
                FOR SELECT RDB$DB_KEY FROM SCORES
                    WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = -99 AND T{{k}}_TM = :low
                      AND SK_R2 IS DISTINCT FROM NEW.SK_R2
                    INTO :k_key
                DO
                    UPDATE SCORES SET SK_R2 = NEW.SK_R2, DUMMY = 1 WHERE RDB$DB_KEY = :k_key;
        END
{{end}}
    END
END
