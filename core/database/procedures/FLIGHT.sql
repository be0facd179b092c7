-- FLIGHT: divides the main-event teams into flights A, B, ... up to the number of flights, after PLYORD has
-- numbered them (ORGORDER): the teams in that order (teams without a number after them, by team number) are cut
-- into that many consecutive groups as even as possible, the earlier flights taking the extra teams (10 teams in
-- 3 flights: 4, 3, 3; in 4 flights: 3, 3, 2, 2). Every row of a team (all rounds and kinds, its team rows too)
-- gets its flight letter (THE_FLIGHT, DUMMY 1). success 0, and nothing written, when a flight would get no team
-- (fewer teams than flights) or the number of flights is outside 1..16; else 1.
CREATE OR ALTER PROCEDURE FLIGHT (
    PF DATE,
    PFN INTEGER,
    FLIGHTS INTEGER)
RETURNS (
    SUCCESS INTEGER)
AS
DECLARE VARIABLE n INTEGER;
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE per_flight INTEGER;
DECLARE VARIABLE larger INTEGER;
DECLARE VARIABLE tm INTEGER;
DECLARE VARIABLE letter VARCHAR(1);
DECLARE VARIABLE k CHAR(8) CHARACTER SET OCTETS;
BEGIN
    success = 0;
    IF (flights IS NULL OR flights < 1 OR flights > 16) THEN
        EXIT;
    n = 0;
    SELECT COUNT(DISTINCT T0_TM) FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99 AND T0_TM IS NOT NULL
    INTO :n;
    IF (n < flights) THEN
        EXIT;
    per_flight = n / flights;
    larger = MOD(n, flights);
    i = 0;
    FOR SELECT T0_TM FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID <> -99 AND T0_TM IS NOT NULL
        GROUP BY T0_TM
        ORDER BY MIN(NULLIF(ORGORDER, 9999)) NULLS LAST, T0_TM
        INTO :tm
    DO
    BEGIN
        -- The first mod(n, flights) flights take per_flight + 1 teams, the others per_flight.
        IF (i < larger * (per_flight + 1)) THEN
            letter = ASCII_CHAR(65 + i / (per_flight + 1));
        ELSE
            letter = ASCII_CHAR(65 + larger + (i - larger * (per_flight + 1)) / per_flight);
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T0_TM = :tm AND THE_FLIGHT IS DISTINCT FROM :letter
            ORDER BY RNDNO, PLYERID, NET
            INTO :k
        DO
            UPDATE SCORES SET THE_FLIGHT = :letter, DUMMY = 1 WHERE RDB$DB_KEY = :k;
        i = i + 1;
    END
    success = 1;
END
