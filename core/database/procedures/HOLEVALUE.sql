-- HOLEVALUE: the team value of one hole under one format code, from the gross and net values of the team's five player
-- slots (slot 1 is the captain; slots past the code's team size take no part). Lower is better for every format:
-- points are negative for good play.
--   Team Score Gross: the captain's gross (the team's score is entered on that card).
--   Team Score Net: that gross less the team's strokes on the hole (team handicap avcap, stroke index cap).
--   Team Score Grs Points/Quota, Team Score Net Points: the same two values, in points when the code has an option.
--   Ball formats: the best sum over every combination of distinct players the entry counts (FORMAT_BALLS gives how
--   many gross and net balls); a points entry first turns every player's gross ("Gross Points/Quota") or net ("Net
--   Points") into points. A combination holding a player without a score is no candidate; no candidate at all
--   leaves the hole empty. Each combination's step (its sum against the running best, as PROC51 .. PROC55 take it) is
--   written out here rather than called: this runs for every hole of every team scored, and the calls were most of
--   its time.
--   The combinations are written by one block for every ball count: x1 .. x5 say which slots are counted (0: counted),
--   g1 .. g5 which of those count gross. Taken in this order the counted slots come lowest first and the gross ones
--   net before gross, each combination once; the last slot counted (m) bounds the team size the combination needs,
--   so the combinations come grouped by it and one test of the team size passes over a group a smaller team cannot
--   fill. The order among the candidates does not matter: only the best value is kept.
--   Any other code (Custom, empty, "no format chosen", unknown) gives an empty value.
-- The code comes with its TEAM_SCORE_KIND (kind) and FORMAT_BALLS (balls): a team's round asks for every hole under
-- one code, so its caller works them out once instead of once a hole (two calls that were a quarter of a hole's
-- time). PROC4 takes the code alone.
CREATE OR ALTER PROCEDURE HOLEVALUE (
    FRM INTEGER,
    KIND INTEGER,
    BALLS INTEGER,
{{for s in 1..5}}
    P{{s}}N INTEGER,
{{end}}
{{for s in 1..5}}
    P{{s}}G INTEGER,
{{end}}
    AVCAP INTEGER,
    CAP INTEGER,
    PAR INTEGER)
RETURNS (
    TOT INTEGER)
AS
DECLARE VARIABLE ppt INTEGER;
DECLARE VARIABLE opt INTEGER;
DECLARE VARIABLE pk INTEGER;
DECLARE VARIABLE ng INTEGER;
DECLARE VARIABLE nb INTEGER;
DECLARE VARIABLE v INTEGER;
DECLARE VARIABLE best INTEGER;
DECLARE VARIABLE s INTEGER;
BEGIN
    tot = NULL;
    IF (frm IS NULL OR frm < 1000 OR frm >= 6000) THEN
        EXIT;
    ppt = frm / 1000;
    opt = (frm - 1000 * ppt) / 100;

    IF (kind > 0) THEN
    BEGIN
        v = p1g;
        IF (kind IN (2, 3)) THEN
            v = p1g - TEAM_STROKES(:avcap, :cap);
        IF (kind IN (3, 4) AND opt BETWEEN 1 AND 8) THEN
            EXECUTE PROCEDURE POINTS(:opt, :v, :par) RETURNING_VALUES :v;
        tot = v;
        EXIT;
    END

    IF (balls IS NULL) THEN
        EXIT;
    pk = balls / 100;
    ng = MOD(balls, 100) / 10;
    nb = ng + MOD(balls, 10);

    -- A slot past the team size (ppt) is never read: every use below is bounded by the team size.
    -- A points entry turns every player's net (pk 1) or gross (pk 2) into points.
{{for gross in 0..1}}
    IF (opt BETWEEN 1 AND 8 AND pk = {{gross ? 2 : 1}}) THEN
    BEGIN
{{for s in 1..5}}
        IF (ppt >= {{s}}) THEN
            EXECUTE PROCEDURE POINTS(:opt, :p{{s}}{{gross ? g : n}}, :par) RETURNING_VALUES :p{{s}}{{gross ? g : n}};
{{end}}
    END
{{end}}

    IF (ppt = 1) THEN
    BEGIN
        tot = IIF(ng = 1, p1g, p1n);
        EXIT;
    END

    -- The combinations of nb balls with ng of them gross: slots s1 < s2 < ... are the players counted; the running
    -- count c1, c2, ... of gross balls says which of them count gross (ci > ci-1) and which net.
    best = NULL;
{{for nb in 1..5}}
    IF (nb = {{nb}}) THEN
    BEGIN
{{for G in 0..nb}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for m in nb..5}}
            IF (ppt >= {{m}}) THEN
            BEGIN
{{for x1 in 0..1}}
{{for x2 in 0..1}}
{{for x3 in 0..1}}
{{for x4 in 0..1}}
{{for x5 in 0..1}}
{{if 5 - x1 - x2 - x3 - x4 - x5 == nb}}
{{if 5 - x5 - x5*x4 - x5*x4*x3 - x5*x4*x3*x2 == m}}
{{for g1 in 0..1 - x1}}
{{for g2 in 0..1 - x2}}
{{for g3 in 0..1 - x3}}
{{for g4 in 0..1 - x4}}
{{for g5 in 0..1 - x5}}
{{if g1 + g2 + g3 + g4 + g5 == G}}
                s = {{if x1 == 0}}p1{{g1 ? g : n}}{{end}}{{if x2 == 0}}{{x1 ? "" : " + "}}p2{{g2 ? g : n}}{{end}}{{if x3 == 0}}{{x1*x2 ? "" : " + "}}p3{{g3 ? g : n}}{{end}}{{if x4 == 0}}{{x1*x2*x3 ? "" : " + "}}p4{{g4 ? g : n}}{{end}}{{if x5 == 0}}{{x1*x2*x3*x4 ? "" : " + "}}p5{{g5 ? g : n}}{{end}};
                IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                    best = s;
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
            END
{{end}}
        END
{{end}}
    END
{{end}}
    tot = best;
END
