-- PROC4: the team value of one hole under one format code, from the gross and net values of the team's five player
-- slots (slot 1 is the captain; slots past the code's team size take no part). Lower is better for every format:
-- points are negative for good play.
--   Team Score Gross: the captain's gross (the team's score is entered on that card).
--   Team Score Net: that gross less the team's strokes on the hole (team handicap avcap, stroke index cap).
--   Team Score Grs Points/Quota, Team Score Net Points: the same two values, in points when the code has an option.
--   Ball formats: the best sum over every combination of distinct players the entry counts (FORMAT_BALLS gives how
--   many gross and net balls); a points entry first turns every player's gross ("Gross Points/Quota") or net ("Net
--   Points") into points. A combination holding a player without a score is no candidate; no candidate at all
--   leaves the hole empty. Each combination's step (its sum against the running best, as PROC51 .. PROC55 take it) is
--   written out here rather than called: PROC4 runs for every hole of every team scored, and the calls were most of
--   its time.
--   Any other code (Custom, empty, "no format chosen", unknown) gives an empty value.
-- hole and cse travel along with the values and take no part in the rule.
CREATE OR ALTER PROCEDURE PROC4 (
    HOLE INTEGER,
    FRM INTEGER,
    CSE INTEGER,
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
DECLARE VARIABLE kind INTEGER;
DECLARE VARIABLE balls INTEGER;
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

    kind = TEAM_SCORE_KIND(:frm);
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

    balls = FORMAT_BALLS(:frm);
    IF (balls IS NULL) THEN
        EXIT;
    pk = balls / 100;
    ng = MOD(balls, 100) / 10;
    nb = ng + MOD(balls, 10);

{{for s in 2..5}}
    IF (ppt < {{s}}) THEN
    BEGIN
        p{{s}}g = NULL;
        p{{s}}n = NULL;
    END
{{end}}
    IF (opt BETWEEN 1 AND 8 AND pk = 2) THEN
    BEGIN
{{for s in 1..5}}
        IF (ppt >= {{s}}) THEN
            EXECUTE PROCEDURE POINTS(:opt, :p{{s}}g, :par) RETURNING_VALUES :p{{s}}g;
{{end}}
    END
    IF (opt BETWEEN 1 AND 8 AND pk = 1) THEN
    BEGIN
{{for s in 1..5}}
        IF (ppt >= {{s}}) THEN
            EXECUTE PROCEDURE POINTS(:opt, :p{{s}}n, :par) RETURNING_VALUES :p{{s}}n;
{{end}}
    END

    IF (ppt = 1) THEN
    BEGIN
        tot = IIF(ng = 1, p1g, p1n);
        EXIT;
    END

    -- The combinations of nb balls with ng of them gross: slots s1 < s2 < ... are the players counted; the running
    -- count c1, c2, ... of gross balls says which of them count gross (ci > ci-1) and which net.
    best = NULL;
    IF (nb = 1) THEN
    BEGIN
{{for G in 0..1}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for s1 in 1..5}}
{{for c1 in 0..1}}
{{if c1==G}}
            IF (ppt >= {{s1}}) THEN
            BEGIN
                s = {{if c1>0}}p{{s1}}g{{else}}p{{s1}}n{{end}};
                IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                    best = s;
            END
{{end}}
{{end}}
{{end}}
        END
{{end}}
    END
    IF (nb = 2) THEN
    BEGIN
{{for G in 0..2}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for s1 in 1..5}}
{{for s2 in s1+1..5}}
{{for c1 in 0..1}}
{{for c2 in c1..c1+1}}
{{if c2==G}}
            IF (ppt >= {{s2}}) THEN
            BEGIN
                s = {{if c1>0}}p{{s1}}g{{else}}p{{s1}}n{{end}} + {{if c2>c1}}p{{s2}}g{{else}}p{{s2}}n{{end}};
                IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                    best = s;
            END
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
        END
{{end}}
    END
    IF (nb = 3) THEN
    BEGIN
{{for G in 0..3}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for s1 in 1..5}}
{{for s2 in s1+1..5}}
{{for s3 in s2+1..5}}
{{for c1 in 0..1}}
{{for c2 in c1..c1+1}}
{{for c3 in c2..c2+1}}
{{if c3==G}}
            IF (ppt >= {{s3}}) THEN
            BEGIN
                s = {{if c1>0}}p{{s1}}g{{else}}p{{s1}}n{{end}} + {{if c2>c1}}p{{s2}}g{{else}}p{{s2}}n{{end}} + {{if c3>c2}}p{{s3}}g{{else}}p{{s3}}n{{end}};
                IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                    best = s;
            END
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
    IF (nb = 4) THEN
    BEGIN
{{for G in 0..4}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for s1 in 1..5}}
{{for s2 in s1+1..5}}
{{for s3 in s2+1..5}}
{{for s4 in s3+1..5}}
{{for c1 in 0..1}}
{{for c2 in c1..c1+1}}
{{for c3 in c2..c2+1}}
{{for c4 in c3..c3+1}}
{{if c4==G}}
            IF (ppt >= {{s4}}) THEN
            BEGIN
                s = {{if c1>0}}p{{s1}}g{{else}}p{{s1}}n{{end}} + {{if c2>c1}}p{{s2}}g{{else}}p{{s2}}n{{end}} + {{if c3>c2}}p{{s3}}g{{else}}p{{s3}}n{{end}} + {{if c4>c3}}p{{s4}}g{{else}}p{{s4}}n{{end}};
                IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                    best = s;
            END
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
    IF (nb = 5) THEN
    BEGIN
{{for G in 0..5}}
        IF (ng = {{G}}) THEN
        BEGIN
{{for c1 in 0..1}}
{{for c2 in c1..c1+1}}
{{for c3 in c2..c2+1}}
{{for c4 in c3..c3+1}}
{{for c5 in c4..c4+1}}
{{if c5==G}}
            s = {{if c1>0}}p1g{{else}}p1n{{end}} + {{if c2>c1}}p2g{{else}}p2n{{end}} + {{if c3>c2}}p3g{{else}}p3n{{end}} + {{if c4>c3}}p4g{{else}}p4n{{end}} + {{if c5>c4}}p5g{{else}}p5n{{end}};
            IF (s IS NOT NULL AND (best IS NULL OR s < best)) THEN
                best = s;
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
{{end}}
        END
{{end}}
    END
    tot = best;
END
