-- IPROC: creates an entry of the main event: for every round of the main event the gross, net and half-net rows
-- (NET 0, 1, 2) of each person and, for a captain, the team's summary row.
--   pid, atm  the id to create; with atm 1 a whole team of blank entries, ids pid .. pid + PLYERS_PER_TM - 1,
--             the first at position cpt and the others at 10, 11, ...
--   cpt       position of pid in team team_no (1 captain, 10..13 the others); a captain brings the team rows
--             (PLYERID -99, T0_CP 20) of every round
--   nme, hdcp a member (id below 90001) is stored with its name and handicap; a non-member too when it has a
--             name, a blank entry (no name) with neither
--   dex       index (CAPDEX) of every row; female: FEMALE of every row
-- Every row takes the tee order and team order of the team's captain (9999, no place yet, when the team has no
-- captain), flight 'A', course group 1, the game flags SK_R1, SK_N1, SK_R2, SK_R3, SK_R5 set, SK_R4 0, WALKER 0.
-- The insert triggers then settle course group, handicap and position of each player row.
-- Nothing is ever stored twice: a row that already exists for the person (or the team) in that round and kind is
-- not inserted again, because a second row makes every later look-up of that row fail.
-- Result id: the last id asked for + 1 (the next free id for the caller).
CREATE OR ALTER PROCEDURE IPROC (
    PF DATE,
    PFN INTEGER,
    PID INTEGER,
    NME VARCHAR(32),
    CPT INTEGER,
    TEAM_NO INTEGER,
    HDCP INTEGER,
    DEX NUMERIC(8,4),
    ATM INTEGER,
    FEMALE INTEGER)
RETURNS (
    ID INTEGER)
AS
DECLARE VARIABLE tord INTEGER;
DECLARE VARIABLE oord INTEGER;
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE last_id INTEGER;
DECLARE VARIABLE t INTEGER;
DECLARE VARIABLE r INTEGER;
DECLARE VARIABLE kind INTEGER;
DECLARE VARIABLE pos INTEGER;
DECLARE VARIABLE row_name VARCHAR(32);
DECLARE VARIABLE row_hdcp INTEGER;
BEGIN
    tord = NULL;
    oord = NULL;
    SELECT FIRST 1 TEEORDER, ORGORDER FROM SCORES
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = 1 AND NET = 0 AND PLYERID <> -99
      AND T0_TM = :team_no AND T0_CP = 1
    INTO :tord, :oord;
    tord = COALESCE(tord, 9999);
    oord = COALESCE(oord, 9999);

    rounds = NULL;
    ppt = NULL;
    SELECT FIRST 1 NO_ROUNDS, PLYERS_PER_TM FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
    INTO :rounds, :ppt;
    IF (rounds IS NULL OR rounds < 1) THEN
        rounds = 1;
    IF (rounds > 6) THEN
        rounds = 6;
    IF (ppt IS NULL OR ppt < 1) THEN
        ppt = 1;

    nme = NULLIF(TRIM(nme), '');
    last_id = pid;
    IF (atm = 1) THEN
        last_id = pid + ppt - 1;

    t = pid;
    WHILE (t <= last_id) DO
    BEGIN
        IF (t = pid) THEN
            pos = cpt;
        ELSE
            pos = 9 + (t - pid);
        IF (t < 90001 OR nme IS NOT NULL) THEN
        BEGIN
            row_name = nme;
            row_hdcp = hdcp;
        END
        ELSE
        BEGIN
            row_name = NULL;
            row_hdcp = NULL;
        END

        r = 1;
        WHILE (r <= rounds) DO
        BEGIN
            IF (t = pid AND cpt = 1 AND NOT EXISTS (
                    SELECT 1 FROM SCORES
                    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND PLYERID = -99 AND T0_TM = :team_no))
            THEN
                INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T0_TM, T0_CP, COURSE_GRP, CAPDEX,
                                    THE_FLIGHT, WALKER, FEMALE, SK_N1, SK_R1, SK_R3, SK_R5, SK_R2, SK_R4,
                                    TEEORDER, ORGORDER)
                VALUES (:pf, :pfn, -99, :r, 0, :team_no, 20, 1, :dex,
                        'A', 0, :female, 1, 1, 1, 1, 1, 0,
                        :tord, :oord);

            -- The gross row first: its insert gives the person's handicap, which the net rows then copy.
            kind = 0;
            WHILE (kind <= 2) DO
            BEGIN
                IF (NOT EXISTS (SELECT 1 FROM SCORES
                                WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :r AND PLYERID = :t
                                  AND NET = :kind)) THEN
                    INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, HDCP, T0_TM, T0_CP,
                                        COURSE_GRP, CAPDEX, THE_FLIGHT, WALKER, FEMALE, SK_N1, SK_R1, SK_R3,
                                        SK_R5, SK_R2, SK_R4, TEEORDER, ORGORDER)
                    VALUES (:pf, :pfn, :t, :r, :kind, :row_name, :row_hdcp, :team_no, :pos,
                            1, :dex, 'A', 0, :female, 1, 1, 1,
                            1, 1, 0, :tord, :oord);
                kind = kind + 1;
            END
            r = r + 1;
        END
        t = t + 1;
    END
    id = last_id + 1;
END
