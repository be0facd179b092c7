-- TEAMSLOTS: the rows of one team's players in round rd of game tourn_no, in slot order, for a team whose rows PROC3
-- cannot take as they come (see there): for each player (any row of the team, gross or net, not withdrawn from the
-- round: CX0 9998 without the cut's CH_TOT) his gross row (NET 0) and then his net row (NET 1) of the round, whatever
-- their team; a row missing comes empty (PID too), and a player holding two rows of a kind takes a slot for each
-- pairing. Slots by the player's least position in the team (T?_CP, empty last), then id. Fewer than five slots are
-- made up to five with empty pairs, so that a caller filling its slots from these rows overwrites all five.
CREATE OR ALTER PROCEDURE TEAMSLOTS (
    PF DATE,
    PFN INTEGER,
    TOURN_NO INTEGER,
    RD INTEGER,
    TX_TM INTEGER)
RETURNS (
    PID INTEGER,
    NET INTEGER,
    HDCP INTEGER,
{{for h in 1..18}}
    H{{h}} INTEGER{{if h<18}},{{end}}
{{end}}
    )
AS
DECLARE VARIABLE slots INTEGER;
DECLARE VARIABLE gross_pid INTEGER;
DECLARE VARIABLE net_pid INTEGER;
DECLARE VARIABLE net_hdcp INTEGER;
{{for h in 1..18}}
DECLARE VARIABLE g{{h}} INTEGER;
DECLARE VARIABLE n{{h}} INTEGER;
{{end}}
BEGIN
    slots = 0;
{{for k in 0..8}}
    IF (tourn_no = {{k}}) THEN
        FOR SELECT g.PLYERID, n.PLYERID, n.HDCP,
                   {{for h in 1..18 join ", "}}g.H_{{h}}{{end}},
                   {{for h in 1..18 join ", "}}n.H_{{h}}{{end}}
            FROM (SELECT s.PLYERID, MIN(s.T{{k}}_CP) AS CP FROM SCORES s
                  WHERE s.PLYFLD = :pf AND s.PLYFLDNO = :pfn AND s.T{{k}}_TM = :tx_tm
                    AND s.RNDNO = :rd AND s.PLYERID <> -99 AND s.NET IN (0, 1)
                    AND (s.CX0 IS DISTINCT FROM 9998 OR s.CH_TOT IS NOT NULL)
                  GROUP BY s.PLYERID) p
            LEFT JOIN SCORES g ON g.PLYFLD = :pf AND g.PLYFLDNO = :pfn AND g.PLYERID = p.PLYERID AND g.RNDNO = :rd
                              AND g.NET = 0
            LEFT JOIN SCORES n ON n.PLYFLD = :pf AND n.PLYFLDNO = :pfn AND n.PLYERID = p.PLYERID AND n.RNDNO = :rd
                              AND n.NET = 1
            ORDER BY p.CP NULLS LAST, p.PLYERID
            INTO :gross_pid, :net_pid, :net_hdcp,
                 {{for h in 1..18 join ", "}}:g{{h}}{{end}},
                 {{for h in 1..18 join ", "}}:n{{h}}{{end}}
        DO
        BEGIN
            slots = slots + 1;
{{for x in 0..1}}
            pid = {{x ? net_pid : gross_pid}};
            net = {{x}};
            hdcp = {{x ? net_hdcp : NULL}};
{{for h in 1..18}}
            h{{h}} = {{x ? n : g}}{{h}};
{{end}}
            SUSPEND;
{{end}}
        END
{{end}}

    pid = NULL;
    hdcp = NULL;
{{for h in 1..18}}
    h{{h}} = NULL;
{{end}}
    WHILE (slots < 5) DO
    BEGIN
        slots = slots + 1;
        net = 0;
        SUSPEND;
        net = 1;
        SUSPEND;
    END
END
