-- Limits a new score differential against the player's recent average in one list: the average differential of
-- the postings dated within 365 days of the player's latest posting that has an adjusted score. The part of the
-- excess over the average beyond 3 is halved (soft cap), and the result never exceeds the average by more than 5
-- (hard cap); so a worse round never posts a lower differential. With no recent posting the differential comes
-- back unchanged.
-- PF, PFN, RND name the posting being written: only the postings before it (by date, tournament and round) count,
-- so that posting a card again gives the same differential, whatever was posted after it in the meantime.
-- The postings are read through the player's index alone: left to itself the engine joins it with the date index,
-- whose range of a year holds nearly every posting of the club, on every card posted.
CREATE OR ALTER PROCEDURE SOFTHARD (PID INTEGER, CAPDEX NUMERIC(8,4), DIFFERENTIAL NUMERIC(8,4), LEAGUE INTEGER,
  PF DATE = NULL, PFN INTEGER = NULL, RND INTEGER = NULL)
RETURNS (ADJDIFF NUMERIC(8,4))
AS
DECLARE VARIABLE LST INTEGER;
DECLARE VARIABLE LATEST DATE;
DECLARE VARIABLE SUMD NUMERIC(18,4);
DECLARE VARIABLE CNT INTEGER;
DECLARE VARIABLE AVGD NUMERIC(18,4);
BEGIN
  ADJDIFF = :DIFFERENTIAL;
  LST = COALESCE(:LEAGUE, -1);
  LATEST = NULL;
  SELECT MAX(H.PLYFLD) FROM HDCP H
  WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.ADJ_SCORE IS NOT NULL
    AND (:PF IS NULL OR H.PLYFLD < :PF
         OR (H.PLYFLD = :PF AND (H.PLYFLDNO < :PFN OR (H.PLYFLDNO = :PFN AND H.RNDNO < :RND))))
  PLAN (H INDEX (HDCP_PLAYER_IDX))
  INTO :LATEST;
  IF (LATEST IS NULL) THEN
    EXIT;
  SUMD = NULL;
  CNT = 0;
  SELECT SUM(CAST(H.DIFFERENTIAL AS NUMERIC(18,4))), COUNT(H.DIFFERENTIAL) FROM HDCP H
  WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.PLYFLD > :LATEST - 365
    AND (:PF IS NULL OR H.PLYFLD < :PF
         OR (H.PLYFLD = :PF AND (H.PLYFLDNO < :PFN OR (H.PLYFLDNO = :PFN AND H.RNDNO < :RND))))
  PLAN (H INDEX (HDCP_PLAYER_IDX))
  INTO :SUMD, :CNT;
  IF (CNT = 0 OR ADJDIFF IS NULL) THEN
    EXIT;
  AVGD = SUMD / CNT;
  IF (ADJDIFF - AVGD > 3) THEN
    ADJDIFF = AVGD + 3 + (ADJDIFF - AVGD - 3) / 2;
  IF (ADJDIFF - AVGD > 5) THEN
    ADJDIFF = AVGD + 5;
END
