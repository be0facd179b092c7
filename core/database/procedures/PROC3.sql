-- PROC3: scores one team's round of game tourn_no (0 the main event, 1..8 the secondary events) and writes the
-- team's summary row. The team's players are matched up by player id, so each slot holds one player's own gross and
-- net holes (slot 1 is the captain, then by position and id); a net row adds its HDCP to the team's handicap
-- total and counts the player. A player withdrawn from the round (CX0 9998 without the cut's CH_TOT) takes no
-- slot: the team plays on short-handed, its handicap that of the players it keeps. Each hole's team value comes from
-- HOLEVALUE (PROC4's rule), and relative to par it is that value less par for each ball counted (points already
-- relate to par); then the nines and the total are summed; a sum with an empty hole is empty. The row is written
-- with DUMMY 0 so that its own triggers (quota, totals, standings) run. No team row, no write.
--   frm    the game's format code of the round (a Custom code takes each hole's code from CUSTFRMT)
--   cse    the COURSE whose par and stroke indexes count
--   niner  0 eighteen holes, 1 front nine only, 2 back nine only; the holes of the other nine stay empty
-- Team handicap (Team Score Net and Net Points, and Custom rounds of two to five players): the players' average in
-- tenths times the game's team percentage (TMCAP_PCENT, 100 when empty), in whole strokes; TR_OR_RND 1 rounds a
-- remainder of half a stroke up. No counted player, or a plus average, gives 0. Other formats: empty.
CREATE OR ALTER PROCEDURE PROC3 (
    PF DATE,
    PFN INTEGER,
    TOURN_NO INTEGER,
    RD INTEGER,
    TX_TM INTEGER,
    FRM INTEGER,
    CSE INTEGER,
    NINER INTEGER)
AS
DECLARE VARIABLE pct INTEGER;
DECLARE VARIABLE tr_or_rnd INTEGER;
DECLARE VARIABLE slot INTEGER;
DECLARE VARIABLE counted INTEGER;
DECLARE VARIABLE total_hdcp INTEGER;
DECLARE VARIABLE pid INTEGER;
DECLARE VARIABLE net INTEGER;
DECLARE VARIABLE hdcp INTEGER;
DECLARE VARIABLE cp INTEGER;
DECLARE VARIABLE kept INTEGER;
DECLARE VARIABLE held_pid INTEGER;
DECLARE VARIABLE held_cp INTEGER;
DECLARE VARIABLE held_kept INTEGER;
DECLARE VARIABLE irregular INTEGER;
DECLARE VARIABLE hundredths INTEGER;
DECLARE VARIABLE avcap INTEGER;
DECLARE VARIABLE custom INTEGER;
DECLARE VARIABLE pts INTEGER;
DECLARE VARIABLE balls INTEGER;
DECLARE VARIABLE kind INTEGER;
DECLARE VARIABLE format_balls INTEGER;
DECLARE VARIABLE single_ball INTEGER;
DECLARE VARIABLE h_out INTEGER;
DECLARE VARIABLE h_in INTEGER;
DECLARE VARIABLE h_tot INTEGER;
DECLARE VARIABLE rp_out INTEGER;
DECLARE VARIABLE rp_in INTEGER;
DECLARE VARIABLE rp_tot INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE h{{h}} INTEGER;
DECLARE VARIABLE par{{h}} INTEGER;
DECLARE VARIABLE cap{{h}} INTEGER;
DECLARE VARIABLE code{{h}} INTEGER;
DECLARE VARIABLE v{{h}} INTEGER;
DECLARE VARIABLE r{{h}} INTEGER;
{{end}}
{{for s in 1..5}}
{{for h in 1..18}}
DECLARE VARIABLE s{{s}}g{{h}} INTEGER;
DECLARE VARIABLE s{{s}}n{{h}} INTEGER;
{{end}}
{{end}}
BEGIN
    pct = NULL;
    tr_or_rnd = NULL;
    SELECT FIRST 1 TMCAP_PCENT, TR_OR_RND FROM EVENT
    WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND TOURN_NO = :tourn_no
    INTO :pct, :tr_or_rnd;
    pct = COALESCE(pct, 100);

    -- The team's players, one slot each, read by the game's own statement: through the game's team index, with
    -- no other game's rows to pass over, in slot order, each player's gross row and then his net row. A team is
    -- nearly always such pairs of one position and one withdrawal mark, each taken as it comes; anything else (a row
    -- without its partner in the team, two rows of a kind, a pair split by position or withdrawal) is left to
    -- TEAMSLOTS, which pairs the rows up as the slots need, without the cost of that pairing for every team. Its rows
    -- (the last copy of the loop below) fill all five slots, a gross row and then a net row each; a slot counts when
    -- its net row is there.
    slot = 0;
    counted = 0;
    total_hdcp = 0;
    irregular = 0;
    held_pid = NULL;
{{for k in 0..9}}
{{if k < 9}}
    IF (tourn_no = {{k}}) THEN
        FOR SELECT PLYERID, NET, HDCP, T{{k}}_CP, IIF(CX0 IS DISTINCT FROM 9998 OR CH_TOT IS NOT NULL, 1, 0),
                   {{for h in 1..18 join ", "}}H_{{h}}{{end}}
            FROM SCORES
            WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND T{{k}}_TM = :tx_tm AND RNDNO = :rd AND PLYERID <> -99
              AND NET IN (0, 1)
            ORDER BY T{{k}}_CP NULLS LAST, PLYERID, NET
{{else}}
    IF (held_pid IS NOT NULL) THEN
        irregular = 1;
    IF (irregular = 1) THEN
    BEGIN
        slot = 0;
        counted = 0;
        total_hdcp = 0;
    END
    IF (irregular = 1) THEN
        FOR SELECT PID, NET, HDCP, NULL, 1, {{for h in 1..18 join ", "}}H{{h}}{{end}}
            FROM TEAMSLOTS(:pf, :pfn, :tourn_no, :rd, :tx_tm)
{{end}}
            INTO :pid, :net, :hdcp, :cp, :kept, {{for h in 1..18 join ", "}}:h{{h}}{{end}}
        DO
        BEGIN
            IF (net = 0) THEN
            BEGIN
{{if k < 9}}
                IF (held_pid IS NOT NULL) THEN
                BEGIN
                    irregular = 1;
                    LEAVE;
                END
                held_pid = pid;
                held_cp = cp;
                held_kept = kept;
{{end}}
                -- Into the next slot: a withdrawn pair takes none, and a pair that turns out irregular is read again.
                IF (kept = 1) THEN
                BEGIN
{{for s in 1..5}}
                    IF (slot = {{s - 1}}) THEN
                    BEGIN
{{for h in 1..18}}
                        s{{s}}g{{h}} = h{{h}};
{{end}}
                    END
{{end}}
                END
            END
            ELSE
            BEGIN
{{if k < 9}}
                IF (held_pid IS DISTINCT FROM pid OR held_cp IS DISTINCT FROM cp OR held_kept <> kept) THEN
                BEGIN
                    irregular = 1;
                    LEAVE;
                END
                held_pid = NULL;
{{end}}
                IF (kept = 1) THEN
                BEGIN
                    slot = slot + 1;
                    IF (slot <= 5 AND pid IS NOT NULL) THEN
                    BEGIN
                        counted = counted + 1;
                        total_hdcp = total_hdcp + COALESCE(hdcp, 0);
                    END
{{for s in 1..5}}
                    IF (slot = {{s}}) THEN
                    BEGIN
{{for h in 1..18}}
                        s{{s}}n{{h}} = h{{h}};
{{end}}
                    END
{{end}}
                END
            END
        END
{{end}}

    SELECT FIRST 1 {{for h in 1..18 join ", "}}PAR{{h}}, CAP{{h}}{{end}}
    FROM COURSE WHERE ID = :cse
    INTO {{for h in 1..18 join ", "}}:par{{h}}, :cap{{h}}{{end}};

    -- The round's code is worked out once for all its holes (a Custom round's codes once a hole, below).
    kind = TEAM_SCORE_KIND(:frm);
    format_balls = FORMAT_BALLS(:frm);
    avcap = NULL;
    IF (kind IN (2, 3) OR frm IN (2013, 3019, 4026, 5030)) THEN
    BEGIN
        avcap = 0;
        IF (counted > 0) THEN
        BEGIN
            hundredths = (total_hdcp * 10 / counted) * pct / 10;
            avcap = hundredths / 100;
            IF (tr_or_rnd = 1 AND hundredths - 100 * avcap >= 50) THEN
                avcap = avcap + 1;
            IF (hundredths < 0) THEN
                avcap = 0;
        END
    END

    custom = IIF(frm IN (1004, 2013, 3019, 4026, 5030), 1, 0);
    IF (custom = 1) THEN
        EXECUTE PROCEDURE CUSTFRMT(:pf, :pfn, :tourn_no, :rd)
            RETURNING_VALUES {{for h in 1..18 join ", "}}:code{{h}}{{end}};
    ELSE
    BEGIN
{{for h in 1..18}}
        code{{h}} = frm;
{{end}}
        EXECUTE PROCEDURE ISPOINTFORMAT(:frm) RETURNING_VALUES :pts;
        balls = COUNTED_BALLS(:frm);
    END

    -- A one-player format without a points option counts its player's own gross or net ball, as PROC4 would: taken
    -- here (single_ball 1 gross, 0 net) rather than by a call for every hole of every single scored. Empty:
    -- HOLEVALUE.
    single_ball = NULL;
    IF (custom = 0 AND frm BETWEEN 1000 AND 1099 AND FORMAT_BALLS(:frm) IS NOT NULL) THEN
        single_ball = IIF(MOD(FORMAT_BALLS(:frm), 100) / 10 = 1, 1, 0);

    -- Taking par off every player's value takes it off every combination of the same number of balls, so the best
    -- combination stays the same: relative to par a hole is worth its value less par for each ball counted.
{{for h in 1..18}}
{{if h<=9}}
    IF (niner IS DISTINCT FROM 2) THEN
{{else}}
    IF (niner IS DISTINCT FROM 1) THEN
{{end}}
    BEGIN
        IF (single_ball IS NOT NULL) THEN
            v{{h}} = IIF(single_ball = 1, s1g{{h}}, s1n{{h}});
        ELSE
        BEGIN
            IF (custom = 1) THEN
            BEGIN
                kind = TEAM_SCORE_KIND(:code{{h}});
                format_balls = FORMAT_BALLS(:code{{h}});
            END
            EXECUTE PROCEDURE HOLEVALUE(:code{{h}}, :kind, :format_balls,
                :s1n{{h}}, :s2n{{h}}, :s3n{{h}}, :s4n{{h}}, :s5n{{h}},
                :s1g{{h}}, :s2g{{h}}, :s3g{{h}}, :s4g{{h}}, :s5g{{h}},
                :avcap, :cap{{h}}, :par{{h}})
                RETURNING_VALUES :v{{h}};
        END
        IF (custom = 1) THEN
        BEGIN
            EXECUTE PROCEDURE ISPOINTFORMAT(:code{{h}}) RETURNING_VALUES :pts;
            balls = COUNTED_BALLS(:code{{h}});
        END
        r{{h}} = IIF(pts = 1, v{{h}}, v{{h}} - balls * par{{h}});
    END
{{end}}

    h_out = {{for h in 1..9 join " + "}}v{{h}}{{end}};
    h_in = {{for h in 10..18 join " + "}}v{{h}}{{end}};
    rp_out = {{for h in 1..9 join " + "}}r{{h}}{{end}};
    rp_in = {{for h in 10..18 join " + "}}r{{h}}{{end}};
    h_tot = CASE niner WHEN 1 THEN h_out WHEN 2 THEN h_in ELSE h_out + h_in END;
    rp_tot = CASE niner WHEN 1 THEN rp_out WHEN 2 THEN rp_in ELSE rp_out + rp_in END;

{{for k in 0..8}}
    IF (tourn_no = {{k}}) THEN
        UPDATE SCORES SET
{{for h in 1..18}}
            H_{{h}} = :v{{h}},
{{end}}
            H_OUT = :h_out, H_IN = :h_in, H_TOT = :h_tot,
            H_OUT_3 = :v7 + :v8 + :v9, H_IN_3 = :v16 + :v17 + :v18,
            H_OUT_6 = {{for h in 4..9 join " + "}}:v{{h}}{{end}}, H_IN_6 = {{for h in 13..18 join " + "}}:v{{h}}{{end}},
            RP_OUT = :rp_out, RP_IN = :rp_in, RP_TOT = :rp_tot,
            RP_OUT_3 = :r7 + :r8 + :r9, RP_IN_3 = :r16 + :r17 + :r18,
            RP_OUT_6 = {{for h in 4..9 join " + "}}:r{{h}}{{end}}, RP_IN_6 = {{for h in 13..18 join " + "}}:r{{h}}{{end}},
            HDCP = :avcap,
            DUMMY = 0
        WHERE PLYFLD = :pf AND PLYFLDNO = :pfn AND PLYERID = -99 AND RNDNO = :rd AND T{{k}}_TM = :tx_tm;
{{end}}
END
