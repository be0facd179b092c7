-- MATCH: the side bets of one match between two sides of a round, compared hole by hole.
--   modtourn_no 0..8  the team rows of teams one and two of that game (team values: lower is better)
--               10    players one and two, gross rows
--               20    players one and two, net rows
--               30    players one and two, gross rows; the higher handicap receives the difference in strokes by
--                     the stroke indexes of the course his group plays in the round
--   Any other value reads nothing. A hole without a score counts 90, so a side that is missing loses every hole
--   its opponent played.
-- invest -1 (Nassau): f1 / b1 = holes won by side one less holes won by side two on the front / back nine;
--   f2..f9 / b2..b9 = presses, each started at 0 when the bet before it first stands zauto up or down, running
--   like the main bet from the next hole on, 99 while not started; px9 / px18 = the one-hole press on hole 9 / 18:
--   99 when the nine stood all square before that hole, else 0 halved, +1 won by side one, -1 won by side two.
-- invest 0 (par) or 1 (bogey): a side fails a hole when its value is above balls x (par + invest), balls being the
--   game's count of balls that count (1 for players, empty for points formats: nobody fails). f1..f9 / b1..b9 =
--   per hole -1 when only side one failed, +1 when only side two failed, else 0; px9 = minus the holes only side
--   one failed, px18 = minus the holes only side two failed. Par from the round's course of group 1.
CREATE OR ALTER PROCEDURE MATCH (
    PLYFLD DATE,
    PLYFLDNO INTEGER,
    RNDNO INTEGER,
    MODTOURN_NO INTEGER,
    ONE INTEGER,
    TWO INTEGER,
    ZAUTO INTEGER,
    INVEST INTEGER)
RETURNS (
{{for i in 1..9}}
    F{{i}} INTEGER,
{{end}}
{{for i in 1..9}}
    B{{i}} INTEGER,
{{end}}
    PX9 INTEGER,
    PX18 INTEGER)
AS
{{for h in 1..18}}
DECLARE VARIABLE o{{h}} INTEGER;
DECLARE VARIABLE t{{h}} INTEGER;
DECLARE VARIABLE q{{h}} INTEGER;
{{end}}
DECLARE VARIABLE row_kind INTEGER;
DECLARE VARIABLE hc_one INTEGER;
DECLARE VARIABLE hc_two INTEGER;
DECLARE VARIABLE grp_one INTEGER;
DECLARE VARIABLE grp_two INTEGER;
DECLARE VARIABLE stroke_group INTEGER;
DECLARE VARIABLE diff INTEGER;
DECLARE VARIABLE whole INTEGER;
DECLARE VARIABLE rem INTEGER;
DECLARE VARIABLE course_id INTEGER;
DECLARE VARIABLE balls INTEGER;
DECLARE VARIABLE fail_one INTEGER;
DECLARE VARIABLE fail_two INTEGER;

-- One nine of a Nassau: s1..s9 side one's values, t1..t9 side two's (no empty values).
DECLARE PROCEDURE NASSAU_NINE (
{{for i in 1..9}}
    S{{i}} INTEGER,
{{end}}
{{for i in 1..9}}
    T{{i}} INTEGER,
{{end}}
    ZAUTO INTEGER)
RETURNS (
    BET INTEGER,
{{for p in 2..9}}
    P{{p}} INTEGER,
{{end}}
    PX INTEGER)
AS
DECLARE VARIABLE h INTEGER;
DECLARE VARIABLE s INTEGER;
DECLARE VARIABLE t INTEGER;
DECLARE VARIABLE r INTEGER;
BEGIN
    bet = 0;
{{for p in 2..9}}
    p{{p}} = 99;
{{end}}
    px = 99;
    h = 1;
    WHILE (h <= 9) DO
    BEGIN
        s = CASE h {{for i in 1..9}}WHEN {{i}} THEN s{{i}} {{end}}END;
        t = CASE h {{for i in 1..9}}WHEN {{i}} THEN t{{i}} {{end}}END;
        r = 0;
        IF (s < t) THEN
            r = 1;
        ELSE IF (s > t) THEN
            r = -1;
        -- The last hole's own press is played only when the nine is not all square before it.
        IF (h = 9 AND bet <> 0) THEN
            px = r;
        bet = bet + r;
{{for p in 2..9}}
        IF (p{{p}} <> 99) THEN
            p{{p}} = p{{p}} + r;
{{end}}
        -- A bet that stands zauto up or down starts the next press, once.
        IF (ABS(bet) = zauto AND p2 = 99) THEN
            p2 = 0;
{{for p in 2..8}}
        IF (p{{p}} <> 99 AND ABS(p{{p}}) = zauto AND p{{p+1}} = 99) THEN
            p{{p+1}} = 0;
{{end}}
        h = h + 1;
    END
END

BEGIN
{{for h in 1..18}}
    o{{h}} = NULL;
    t{{h}} = NULL;
    q{{h}} = NULL;
{{end}}
    hc_one = NULL;
    hc_two = NULL;
    grp_one = NULL;
    grp_two = NULL;

{{for g in 0..8}}
    IF (modtourn_no = {{g}}) THEN
    BEGIN
        SELECT FIRST 1 {{for h in 1..18 join ", "}}H_{{h}}{{end}}
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno AND PLYERID = -99 AND T{{g}}_TM = :one
        INTO {{for h in 1..18 join ", "}}:o{{h}}{{end}};
        SELECT FIRST 1 {{for h in 1..18 join ", "}}H_{{h}}{{end}}
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno AND PLYERID = -99 AND T{{g}}_TM = :two
        INTO {{for h in 1..18 join ", "}}:t{{h}}{{end}};
    END
{{end}}
    IF (modtourn_no IN (10, 20, 30)) THEN
    BEGIN
        row_kind = IIF(modtourn_no = 20, 1, 0);
        SELECT FIRST 1 {{for h in 1..18 join ", "}}H_{{h}}{{end}}, HDCP, COURSE_GRP
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno AND PLYERID = :one AND NET = :row_kind
        INTO {{for h in 1..18 join ", "}}:o{{h}}{{end}}, :hc_one, :grp_one;
        SELECT FIRST 1 {{for h in 1..18 join ", "}}H_{{h}}{{end}}, HDCP, COURSE_GRP
        FROM SCORES
        WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND RNDNO = :rndno AND PLYERID = :two AND NET = :row_kind
        INTO {{for h in 1..18 join ", "}}:t{{h}}{{end}}, :hc_two, :grp_two;
    END

    -- Net off the low handicap: the higher handicap gets the difference, spread by stroke index.
    IF (modtourn_no = 30) THEN
    BEGIN
        hc_one = COALESCE(hc_one, 0);
        hc_two = COALESCE(hc_two, 0);
        IF (hc_one <> hc_two) THEN
        BEGIN
            diff = ABS(hc_one - hc_two);
            stroke_group = IIF(hc_one > hc_two, grp_one, grp_two);
            course_id = NULL;
            SELECT FIRST 1 CASE :rndno
{{for r in 1..6}}
                       WHEN {{r}} THEN CASE :stroke_group WHEN 2 THEN X{{r}}_COURSE WHEN 3 THEN Y{{r}}_COURSE
                                                          WHEN 4 THEN Z{{r}}_COURSE ELSE R{{r}}_COURSE END
{{end}}
                   END
            FROM EVENT
            WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND TOURN_NO = 0
            INTO :course_id;
            SELECT FIRST 1 {{for h in 1..18 join ", "}}CAP{{h}}{{end}}
            FROM COURSE
            WHERE ID = :course_id
            INTO {{for h in 1..18 join ", "}}:q{{h}}{{end}};
            whole = diff / 18;
            rem = diff - 18 * whole;
            IF (hc_one > hc_two) THEN
            BEGIN
{{for h in 1..18}}
                o{{h}} = o{{h}} - whole - IIF(rem >= q{{h}}, 1, 0);
{{end}}
            END
            ELSE
            BEGIN
{{for h in 1..18}}
                t{{h}} = t{{h}} - whole - IIF(rem >= q{{h}}, 1, 0);
{{end}}
            END
        END
    END

{{for h in 1..18}}
    o{{h}} = COALESCE(o{{h}}, 90);
    t{{h}} = COALESCE(t{{h}}, 90);
{{end}}

    IF (invest IS NULL OR invest < 0) THEN
    BEGIN
        EXECUTE PROCEDURE NASSAU_NINE({{for h in 1..9 join ", "}}:o{{h}}{{end}}, {{for h in 1..9 join ", "}}:t{{h}}{{end}}, :zauto)
            RETURNING_VALUES {{for i in 1..9 join ", "}}:f{{i}}{{end}}, :px9;
        EXECUTE PROCEDURE NASSAU_NINE({{for h in 10..18 join ", "}}:o{{h}}{{end}}, {{for h in 10..18 join ", "}}:t{{h}}{{end}}, :zauto)
            RETURNING_VALUES {{for i in 1..9 join ", "}}:b{{i}}{{end}}, :px18;
        EXIT;
    END

    -- Par or bogey investment.
    balls = 1;
    IF (modtourn_no BETWEEN 0 AND 8) THEN
        EXECUTE PROCEDURE KEEPERS(:plyfld, :plyfldno, :rndno, :modtourn_no) RETURNING_VALUES :balls;
    course_id = NULL;
    SELECT FIRST 1 CASE :rndno {{for r in 1..6}}WHEN {{r}} THEN R{{r}}_COURSE {{end}}END
    FROM EVENT
    WHERE PLYFLD = :plyfld AND PLYFLDNO = :plyfldno AND TOURN_NO = 0
    INTO :course_id;
{{for h in 1..18}}
    q{{h}} = NULL;
{{end}}
    SELECT FIRST 1 {{for h in 1..18 join ", "}}PAR{{h}}{{end}}
    FROM COURSE
    WHERE ID = :course_id
    INTO {{for h in 1..18 join ", "}}:q{{h}}{{end}};
    px9 = 0;
    px18 = 0;
{{for h in 1..18}}
    fail_one = IIF(o{{h}} > balls * (q{{h}} + invest), 1, 0);
    fail_two = IIF(t{{h}} > balls * (q{{h}} + invest), 1, 0);
    {{if h<=9}}f{{h}}{{else}}b{{h-9}}{{end}} = fail_two - fail_one;
    IF (fail_one = 1 AND fail_two = 0) THEN
        px9 = px9 - 1;
    IF (fail_two = 1 AND fail_one = 0) THEN
        px18 = px18 - 1;
{{end}}
END
