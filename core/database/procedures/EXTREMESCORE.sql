-- Adjusts a computed index for exceptional scores. The newest KEEP_LAST postings of the player's list that carry
-- a differential are walked newest first (i = 1, 2, ...); a posting whose index was at least 7.0 above its
-- differential is exceptional (weight 1, or 2 when at least 10.0 above). Each exceptional posting moves an earlier
-- first reduction to the second and sets the first to (min(t, KEEP_LAST) - i) x weight, t being the number of
-- postings with a differential. With a first reduction the two reductions, spread over the postings walked, come
-- off the computed index: calcdex - (first + second) / postings walked. Without one the computed index comes back;
-- an exceptional score only ever lowers it.
-- Empty posting slots and rounds posted without an adjusted score carry no differential and take no part.
CREATE OR ALTER PROCEDURE EXTREMESCORE (PID INTEGER, CALCDEX NUMERIC(8,4), LEAGUE INTEGER, KEEP_LAST INTEGER)
RETURNS (ADJDIFF NUMERIC(8,4))
AS
DECLARE VARIABLE LST INTEGER;
DECLARE VARIABLE KL INTEGER;
DECLARE VARIABLE T INTEGER;
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE W INTEGER;
DECLARE VARIABLE DF NUMERIC(8,4);
DECLARE VARIABLE CX NUMERIC(8,4);
DECLARE VARIABLE FIRSTR INTEGER;
DECLARE VARIABLE SECONDR INTEGER;
BEGIN
  ADJDIFF = :CALCDEX;
  LST = COALESCE(:LEAGUE, -1);
  KL = COALESCE(:KEEP_LAST, 20);
  T = 0;
  SELECT COUNT(*) FROM HDCP H
  WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.DIFFERENTIAL IS NOT NULL
  INTO :T;
  IF (T < 2 OR KL < 1) THEN
    EXIT;
  I = 0;
  FIRSTR = 0;
  SECONDR = 0;
  FOR SELECT FIRST (:KL) H.DIFFERENTIAL, H.CAPDEX FROM HDCP H
      WHERE H.PLYERID = :PID AND H.LEAGUE = :LST AND H.DIFFERENTIAL IS NOT NULL
      ORDER BY H.PLYFLD DESC, H.PLYFLDNO DESC, H.RNDNO DESC
      INTO :DF, :CX DO
  BEGIN
    I = I + 1;
    W = 0;
    IF (CX - DF >= 10.0) THEN
      W = 2;
    ELSE IF (CX - DF >= 7.0) THEN
      W = 1;
    IF (W > 0) THEN
    BEGIN
      IF (FIRSTR > 0) THEN
        SECONDR = FIRSTR;
      FIRSTR = (MINVALUE(T, KL) - I) * W;
    END
  END
  IF (FIRSTR > 0 AND I > 0) THEN
    ADJDIFF = CALCDEX - (FIRSTR + SECONDR) / CAST(I AS NUMERIC(18,4));
END
