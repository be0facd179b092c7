-- FORMAT_BALLS: the balls a ball format counts on each hole, from the list entry of its code (the points option
-- does not change the entry): 100 x points kind + 10 x gross balls + net balls, where points kind is 1 for a "Net
-- Points" entry (its nets are turned into points) and 2 for a "Gross Points/Quota" entry (its grosses are).
-- Empty for team-score and Custom entries and for codes outside the lists.
-- The mixed entries count what their names say: "4 Ball (2 Gross/2 Net)" two gross and two net balls, and so on.
CREATE OR ALTER FUNCTION FORMAT_BALLS (FRM INTEGER)
RETURNS INTEGER
AS
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE idx INTEGER;
BEGIN
    IF (frm IS NULL OR frm < 1000 OR frm >= 6000) THEN
        RETURN NULL;
    ppt = frm / 1000;
    idx = MOD(frm, 100);
    IF (ppt = 1) THEN
        RETURN CASE idx WHEN 0 THEN 10 WHEN 1 THEN 1 WHEN 2 THEN 101 WHEN 3 THEN 210 END;
    IF (ppt = 5) THEN
        RETURN CASE idx
                   WHEN 0 THEN 20  WHEN 1 THEN 2   WHEN 2 THEN 11  WHEN 3 THEN 102 WHEN 4 THEN 220
                   WHEN 5 THEN 30  WHEN 6 THEN 3   WHEN 7 THEN 21  WHEN 8 THEN 12  WHEN 9 THEN 103 WHEN 10 THEN 230
                   WHEN 11 THEN 40 WHEN 12 THEN 4  WHEN 13 THEN 31 WHEN 14 THEN 22 WHEN 15 THEN 13
                   WHEN 16 THEN 104 WHEN 17 THEN 240
                   WHEN 18 THEN 50 WHEN 19 THEN 5  WHEN 20 THEN 41 WHEN 21 THEN 32 WHEN 22 THEN 23 WHEN 23 THEN 14
                   WHEN 24 THEN 105 WHEN 25 THEN 250
               END;
    -- Two to four players share the head of one list; each size adds its own larger balls before the team scores.
    IF (idx > CASE ppt WHEN 2 THEN 8 WHEN 3 THEN 14 ELSE 21 END) THEN
        RETURN NULL;
    RETURN CASE idx
               WHEN 0 THEN 10  WHEN 1 THEN 1   WHEN 2 THEN 101 WHEN 3 THEN 210
               WHEN 4 THEN 20  WHEN 5 THEN 2   WHEN 6 THEN 11  WHEN 7 THEN 102 WHEN 8 THEN 220
               WHEN 9 THEN 30  WHEN 10 THEN 3  WHEN 11 THEN 21 WHEN 12 THEN 12 WHEN 13 THEN 103 WHEN 14 THEN 230
               WHEN 15 THEN 40 WHEN 16 THEN 4  WHEN 17 THEN 31 WHEN 18 THEN 22 WHEN 19 THEN 13
               WHEN 20 THEN 104 WHEN 21 THEN 240
           END;
END
