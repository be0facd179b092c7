-- Handicap index of a member from the postings of one list (a league 0..9, or -1 for the club's tournament list)
-- with that list's formula KEEP_LAST / HI_THROW / LO_THROW (20 / 12 / 0 when any of them is empty).
-- usgahdcp is the index to fall back on; 999 reads the member's registered index. A list below -1 computes
-- nothing and returns the fallback. Before computing, the history is tidied: postings over a year older than the
-- latest are deleted while more than 20 remain from them on, postings beyond the newest KEEP_LAST are hidden, the
-- newest KEEP_LAST are shown again. The index is the average of the used differentials (lowest first) less an
-- adjustment for few postings; when no low differential is thrown out it passes through EXTREMESCORE. A formula
-- that selects no differential keeps the fallback index.
CREATE OR ALTER PROCEDURE INSPROC (PLYERID INTEGER, LEAGUE INTEGER, USGAHDCP NUMERIC(8,4))
RETURNS (DEX NUMERIC(8,4))
AS
DECLARE VARIABLE PID INTEGER;
DECLARE VARIABLE LST INTEGER;
DECLARE VARIABLE KL INTEGER;
DECLARE VARIABLE HT INTEGER;
DECLARE VARIABLE LT INTEGER;
DECLARE VARIABLE LATEST DATE;
DECLARE VARIABLE PD DATE;
DECLARE VARIABLE HID INTEGER;
DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE A INTEGER;
DECLARE VARIABLE C INTEGER;
DECLARE VARIABLE LO INTEGER;
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE USED INTEGER;
DECLARE VARIABLE DF NUMERIC(8,4);
DECLARE VARIABLE SUMD NUMERIC(18,4);
BEGIN
  PID = :PLYERID;
  LST = COALESCE(:LEAGUE, -1);
  DEX = :USGAHDCP;
  IF (DEX = 999) THEN
  BEGIN
    DEX = NULL;
    SELECT FIRST 1 P.HDCP FROM PLAYERS P WHERE P.ID = :PID INTO :DEX;
  END
  IF (LST < -1) THEN
    EXIT;

  KL = NULL;
  HT = NULL;
  LT = NULL;
  IF (LST >= 0) THEN
    SELECT FIRST 1 L.KEEP_LAST, L.HI_THROW, L.LO_THROW FROM LEAGUE L WHERE L.ID = :LST INTO :KL, :HT, :LT;
  ELSE
    SELECT FIRST 1 R.KEEP_LAST, R.HI_THROW, R.LO_THROW FROM REGISTRY R WHERE R.FACILID = 1 INTO :KL, :HT, :LT;
  IF (KL IS NULL OR HT IS NULL OR LT IS NULL) THEN
  BEGIN
    KL = 20;
    HT = 12;
    LT = 0;
  END

  -- Tidy the history, oldest posting first.
  LATEST = NULL;
  N = 0;
  SELECT MAX(H.PLYFLD), COUNT(*) FROM HDCP H
  WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.ADJ_SCORE IS NOT NULL
  INTO :LATEST, :N;
  IF (N > 0) THEN
    FOR SELECT H.RDB$DB_KEY, H.PLYFLD, H.HIDEIT FROM HDCP H
        WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.ADJ_SCORE IS NOT NULL
        ORDER BY H.PLYFLD, H.PLYFLDNO, H.RNDNO
        INTO :K, :PD, :HID DO
    BEGIN
      IF (N > 20 AND PD < LATEST - 365) THEN
        DELETE FROM HDCP WHERE RDB$DB_KEY = :K;
      ELSE IF (N > KL) THEN
      BEGIN
        IF (HID IS DISTINCT FROM 1) THEN
          UPDATE HDCP SET HIDEIT = 1 WHERE RDB$DB_KEY = :K;
      END
      ELSE IF (HID IS NOT NULL) THEN
        UPDATE HDCP SET HIDEIT = NULL WHERE RDB$DB_KEY = :K;
      N = N - 1;
    END

  M = 0;
  SELECT COUNT(*) FROM HDCP H
  WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.HIDEIT IS NULL
    AND H.DIFFERENTIAL IS NOT NULL AND H.ADJ_SCORE IS NOT NULL
  INTO :M;
  IF (M = 0) THEN
    EXIT;

  A = 0;
  IF (M <= 3) THEN
    A = 2;
  ELSE IF (M = 4 OR M = 6) THEN
    A = 1;

  C = KL - HT;
  IF (KL = 20 AND HT = 12) THEN
  BEGIN
    C = CASE
          WHEN M <= 5 THEN 1
          WHEN M <= 8 THEN 2
          WHEN M <= 11 THEN 3
          WHEN M <= 14 THEN 4
          WHEN M <= 16 THEN 5
          WHEN M <= 18 THEN 6
          WHEN M = 19 THEN 7
          ELSE 8
        END;
    IF (C > KL - HT) THEN
      C = KL - HT;
  END
  LO = LT;
  IF (M < KL - HT) THEN
    LO = 0;

  I = 0;
  USED = 0;
  SUMD = 0;
  FOR SELECT H.DIFFERENTIAL FROM HDCP H
      WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.HIDEIT IS NULL
        AND H.DIFFERENTIAL IS NOT NULL AND H.ADJ_SCORE IS NOT NULL
      ORDER BY H.DIFFERENTIAL
      INTO :DF DO
  BEGIN
    I = I + 1;
    IF (M <= KL - HT OR (I > LO AND I <= C)) THEN
    BEGIN
      USED = USED + 1;
      SUMD = SUMD + DF;
    END
  END
  IF (USED = 0) THEN
    EXIT;
  DEX = SUMD / USED - A;
  IF (LO = 0) THEN
    EXECUTE PROCEDURE EXTREMESCORE (:PID, :DEX, :LST, :KL) RETURNING_VALUES :DEX;
END
