-- BS2CAPDEX: the playing handicap of an entry follows its index, course group and sex. Fires on a net row whose
-- course group, handicap, index or sex changed (empty against present included).
--   1. A new or changed index, a changed course group with an index other than 0, or a changed sex with an index
--      present: the handicap is worked out again by PLAYHDCP with the event's allowance (the women's for a woman)
--      and its round rule (round 0 when one handicap serves every round). A fixed handicap (no index) stays.
--   2. HDCP, COURSE_GRP and CAPDEX go to the person's gross and net rows with DUMMY 0, so the nets are recomputed:
--      every round's when round 1's index changed, else this round's.
--   3. The half-net row of the round gets half the handicap and the course group (half-net skins by tee group
--      read it there, and so does the team's mixed-group test of step 5).
--   4. A course group changed in step 1's case moves on to the next round's net row, which fires this trigger there.
--   5. A course group change sets the main-event team's team rows to the new group, or to 5 (mixed) when another
--      player of the team plays a different group.
--   6. A changed sex goes onto the person's gross and half-net rows of the round (bookkeeping) and moves on to the
--      next round's net row, which fires this trigger there in turn: a change in round 1 reaches every round.
-- Only rows whose values differ are written, which ends the cascade.
-- An index probe (the net row written with DUMMY 2: an index changed only to be written back at once, which makes
-- the database work the handicap out again) spreads as bookkeeping: step 2 writes the gross rows with DUMMY 1 and
-- the net rows with DUMMY 2, so nothing is recomputed from the probe's handicap. The write back, with DUMMY 0, finds
-- every row of step 2 holding the probe's index and recomputes them all, as it would after a full cascade.
CREATE OR ALTER TRIGGER BS2CAPDEX FOR SCORES
ACTIVE AFTER UPDATE POSITION 5
AS
DECLARE VARIABLE k_key CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE cg_changed INTEGER;
DECLARE VARIABLE sex_changed INTEGER;
DECLARE VARIABLE recomputed INTEGER;
DECLARE VARIABLE hdcp INTEGER;
DECLARE VARIABLE dex NUMERIC(8,4);
DECLARE VARIABLE rounds INTEGER;
DECLARE VARIABLE all_rounds INTEGER;
DECLARE VARIABLE team_group INTEGER;
DECLARE VARIABLE probe INTEGER;
DECLARE VARIABLE kind INTEGER;
BEGIN
    IF (NEW.NET IS DISTINCT FROM 1 OR NEW.PLYERID = -99) THEN
        EXIT;
    -- A handicap RECALCHDCP wrote onto the gross row first, carried here by NETTRIG: the round's rows hold it already
    -- (the gross row's own write is still under way, and written again from here it would be written twice).
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PINVALE_NET_HDCP') = NEW.PLYERID || '/' || NEW.RNDNO) THEN
        EXIT;
    cg_changed = IIF(NEW.COURSE_GRP IS DISTINCT FROM OLD.COURSE_GRP, 1, 0);
    sex_changed = IIF(NEW.FEMALE IS DISTINCT FROM OLD.FEMALE, 1, 0);
    IF (cg_changed = 0 AND sex_changed = 0 AND NEW.HDCP IS NOT DISTINCT FROM OLD.HDCP
        AND NEW.CAPDEX IS NOT DISTINCT FROM OLD.CAPDEX) THEN
        EXIT;

    probe = IIF(NEW.DUMMY = 2, 1, 0);
    hdcp = NEW.HDCP;
    dex = NEW.CAPDEX;
    recomputed = 0;
    rounds = NULL;
    SELECT FIRST 1 NO_ROUNDS FROM EVENT
    WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND TOURN_NO = 0
    INTO :rounds;
    IF ((NEW.CAPDEX IS NOT NULL AND NEW.CAPDEX IS DISTINCT FROM OLD.CAPDEX)
        OR (cg_changed = 1 AND NEW.CAPDEX IS NOT NULL AND NEW.CAPDEX <> 0)
        OR (sex_changed = 1 AND NEW.CAPDEX IS NOT NULL)) THEN
    BEGIN
        EXECUTE PROCEDURE PLAYHDCP(NEW.PLYFLD, NEW.PLYFLDNO, NEW.PLYERID, NEW.RNDNO, NEW.COURSE_GRP, NEW.CAPDEX,
                                   NEW.FEMALE)
            RETURNING_VALUES :hdcp, :dex;
        recomputed = 1;
    END

    all_rounds = IIF(NEW.RNDNO = 1 AND dex IS DISTINCT FROM OLD.CAPDEX, 1, 0);
    FOR SELECT RDB$DB_KEY, NET FROM SCORES
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID AND NET IN (0, 1)
          AND (RNDNO = NEW.RNDNO OR :all_rounds = 1)
          AND (HDCP IS DISTINCT FROM :hdcp OR COURSE_GRP IS DISTINCT FROM NEW.COURSE_GRP
               OR CAPDEX IS DISTINCT FROM :dex)
        ORDER BY RNDNO, NET
        INTO :k_key, :kind
    DO
        UPDATE SCORES SET HDCP = :hdcp, COURSE_GRP = NEW.COURSE_GRP, CAPDEX = :dex,
                          DUMMY = IIF(:probe = 1, 1 + :kind, 0)
        WHERE RDB$DB_KEY = :k_key;

    UPDATE SCORES SET HDCP = (:hdcp + 1) / 2, COURSE_GRP = NEW.COURSE_GRP
    WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID AND RNDNO = NEW.RNDNO AND NET = 2
      AND (HDCP IS DISTINCT FROM (:hdcp + 1) / 2 OR COURSE_GRP IS DISTINCT FROM NEW.COURSE_GRP);

    IF (recomputed = 1 AND cg_changed = 1 AND NEW.RNDNO < rounds) THEN
        UPDATE SCORES SET FEMALE = NEW.FEMALE, COURSE_GRP = NEW.COURSE_GRP, HDCP = :hdcp, CAPDEX = :dex, DUMMY = 0
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID AND RNDNO = NEW.RNDNO + 1
          AND NET = 1
          AND (FEMALE IS DISTINCT FROM NEW.FEMALE OR COURSE_GRP IS DISTINCT FROM NEW.COURSE_GRP
               OR HDCP IS DISTINCT FROM :hdcp OR CAPDEX IS DISTINCT FROM :dex);

    IF (sex_changed = 1) THEN
    BEGIN
        UPDATE SCORES SET FEMALE = NEW.FEMALE, DUMMY = 1
        WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID AND RNDNO = NEW.RNDNO
          AND NET IN (0, 2) AND FEMALE IS DISTINCT FROM NEW.FEMALE;
        IF (NEW.RNDNO < rounds) THEN
            UPDATE SCORES SET FEMALE = NEW.FEMALE, DUMMY = 0
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = NEW.PLYERID
              AND RNDNO = NEW.RNDNO + 1 AND NET = 1 AND FEMALE IS DISTINCT FROM NEW.FEMALE;
    END

    IF (cg_changed = 1 AND NEW.T0_TM IS NOT NULL) THEN
    BEGIN
        team_group = NEW.COURSE_GRP;
        IF (EXISTS (SELECT 1 FROM SCORES
                    WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND T0_TM = NEW.T0_TM AND PLYERID <> -99
                      AND PLYERID <> NEW.PLYERID AND COURSE_GRP <> NEW.COURSE_GRP)) THEN
            team_group = 5;
        FOR SELECT RDB$DB_KEY FROM SCORES
            WHERE PLYFLD = NEW.PLYFLD AND PLYFLDNO = NEW.PLYFLDNO AND PLYERID = -99 AND T0_TM = NEW.T0_TM
              AND COURSE_GRP IS DISTINCT FROM :team_group
            INTO :k_key
        DO
            UPDATE SCORES SET COURSE_GRP = :team_group, DUMMY = 0 WHERE RDB$DB_KEY = :k_key;
    END
END
