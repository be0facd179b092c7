-- DWCOURSE: the course a course group plays in one round of a tournament, with the tournament's league, the
-- round's format and whether the round is played on more than one course group.
--   course_num  R<n>_COURSE for group 1 (and for 5, the mixed group of a team row, or a group above the
--               tournament's count); X/Y/Z<n>_COURSE for groups 2/3/4 when MULT_COURSE allows that many groups
--   leag        the main event's LEAGUE; -1 (no league) when there is no main event row or LEAGUE is empty
--   fmt         R<n>_FORMAT of the main event
--   yorn        MULT_COURSE when it is 2 or more, else 0
-- A round outside 1..6 or a tournament without a main event row gives course_num and fmt empty, leag -1, yorn 0.
CREATE OR ALTER PROCEDURE DWCOURSE (
    PF DATE,
    PFN INTEGER,
    PLAYER_CG INTEGER,
    RND_NUM INTEGER)
RETURNS (
    COURSE_NUM INTEGER,
    LEAG INTEGER,
    FMT INTEGER,
    YORN INTEGER)
AS
DECLARE VARIABLE c1 INTEGER;
DECLARE VARIABLE c2 INTEGER;
DECLARE VARIABLE c3 INTEGER;
DECLARE VARIABLE c4 INTEGER;
DECLARE VARIABLE groups INTEGER;
DECLARE VARIABLE found INTEGER;
BEGIN
    course_num = NULL;
    fmt = NULL;
    leag = -1;
    yorn = 0;
    found = 0;
    c1 = NULL; c2 = NULL; c3 = NULL; c4 = NULL; groups = NULL;
{{for r in 1..6}}
    IF (rnd_num = {{r}}) THEN
        SELECT FIRST 1 1, R{{r}}_COURSE, X{{r}}_COURSE, Y{{r}}_COURSE, Z{{r}}_COURSE, MULT_COURSE, LEAGUE, R{{r}}_FORMAT
        FROM EVENT
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = 0
        INTO :found, :c1, :c2, :c3, :c4, :groups, :leag, :fmt;
{{end}}
    IF (found = 0) THEN
        EXIT;
    IF (leag IS NULL) THEN
        leag = -1;
    course_num = c1;
    IF (groups >= 2) THEN
        yorn = groups;
    IF (groups >= 2 AND player_cg = 2) THEN
        course_num = c2;
    ELSE IF (groups >= 3 AND player_cg = 3) THEN
        course_num = c3;
    ELSE IF (groups >= 4 AND player_cg = 4) THEN
        course_num = c4;
END
