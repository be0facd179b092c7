-- PROC1: after a player's gross row of round rd was recomputed, scores again the player's team in every game the
-- player takes part in (t0..t8: the player's team per game, empty when not entered). Each game is scored with its
-- own format of the round; every game uses the course of the player's course group in the main event.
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
BEGIN
    flag = NINE_FLAG(:pf, :pfn, :rd);
    -- Looked up even for a player outside the main event, so that the secondary games still know their par.
    course = NULL;
    EXECUTE PROCEDURE DWCOURSE(:pf, :pfn, :cg, :rd) RETURNING_VALUES :course, :leag, :fmt, :yorn;
{{for k in 0..8}}
    IF (t{{k}} IS NOT NULL) THEN
    BEGIN
        fmt = NULL;
        EXECUTE PROCEDURE DWFORMAT(:pf, :pfn, :rd, {{k}}) RETURNING_VALUES :fmt;
        EXECUTE PROCEDURE PROC3(:pf, :pfn, {{k}}, :rd, :t{{k}}, :fmt, :course, :flag);
    END
{{end}}
END
