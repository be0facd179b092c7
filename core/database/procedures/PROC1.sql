-- PROC1: after a player's gross row of round rd was recomputed, scores again the player's team in every game the
-- player takes part in (t0..t8: the player's team per game, empty when not entered). Each game is scored with its
-- own format of the round, on the course its team's captain plays in the main event (course group cg of the
-- player when the team has no captain's row): a team whose players play different course groups thus keeps one
-- par whichever of its players posted last.
CREATE OR ALTER PROCEDURE PROC1 (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    CG INTEGER,
{{for k in 0..8}}
    T{{k}} INTEGER{{if k<8}},{{end}}
{{end}}
    )
AS
DECLARE VARIABLE flag INTEGER;
DECLARE VARIABLE course INTEGER;
DECLARE VARIABLE leag INTEGER;
DECLARE VARIABLE fmt INTEGER;
DECLARE VARIABLE yorn INTEGER;
DECLARE VARIABLE captain_cg INTEGER;
BEGIN
    flag = NINE_FLAG(:pf, :pfn, :rd);
{{for k in 0..8}}
    IF (t{{k}} IS NOT NULL) THEN
    BEGIN
        captain_cg = NULL;
        SELECT FIRST 1 COURSE_GRP FROM SCORES
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND RNDNO = :rd AND NET = 0 AND PLYERID <> -99 AND T{{k}}_TM = :t{{k}}
        ORDER BY T{{k}}_CP NULLS LAST, PLYERID
        INTO :captain_cg;
        course = NULL;
        EXECUTE PROCEDURE DWCOURSE(:pf, :pfn, COALESCE(:captain_cg, :cg), :rd)
            RETURNING_VALUES :course, :leag, :fmt, :yorn;
        fmt = NULL;
        EXECUTE PROCEDURE DWFORMAT(:pf, :pfn, :rd, {{k}}) RETURNING_VALUES :fmt;
        EXECUTE PROCEDURE PROC3(:pf, :pfn, {{k}}, :rd, :t{{k}}, :fmt, :course, :flag);
    END
{{end}}
END
