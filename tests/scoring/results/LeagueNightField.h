#pragma once

// A league night for the league tests: round 1 of a tournament started from league 3 "Tuesday Men" (closed, two
// players per team, 10 rounds). Five teams in tee order 1..5 (captain T0_CP 1, second player T0_CP 10, player ids
// 90000 + 10 × team + position), each with a summary row; or the teams and empty slots given, in tee order. Holes are written as bookkeeping writes (no recompute):
// every team row 4s (72) but team 2's 5s (90); every player 5s (90). The league's season rows (LGSCORE) hold
// teams 1 to 5 and the players' names.
#include "tests/core/database/ScoringFixture.h"

#include "core/shell/CurrentTournament.h"

#include <set>
#include <vector>

namespace pinvale::test {

inline constexpr int kLeagueId = 3;
inline constexpr int kLeagueTeams = 5;

inline int leaguePlayerId(int team, int position)
{
    return 90000 + 10 * team + position;
}

// Holes 1..18 all `score` (0 leaves them empty) and the total, of the row of `plyerid` (a team row: -99 and the
// team) in round 1.
inline bool writeLeagueRow(TestDatabase& db, int plyerid, int team, int net, int score, std::optional<int> total)
{
    QStringList sets;
    QVariantList values;
    for (int h = 1; h <= 18; ++h) {
        sets << holeColumn(h) + QStringLiteral(" = ?");
        values << (score ? QVariant(score) : nullInt());
    }
    values << (total ? QVariant(*total) : nullInt()) << kPf << kPfn << plyerid << team << net;
    return run(db,
               QStringLiteral("UPDATE SCORES SET %1, H_TOT = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                              "PLYERID = ? AND T0_TM = ? AND RNDNO = 1 AND NET = ?")
                   .arg(sets.join(u',')),
               values);
}

inline bool addLeaguePlayer(TestDatabase& db, int team, int position, int teeOrder, int hdcp)
{
    ScoreRowSpec s;
    s.plyerid = leaguePlayerId(team, position);
    s.name = QStringLiteral("Last%1%2, First").arg(team).arg(position == 1 ? 'A' : 'B');
    s.hdcp = hdcp;
    s.team = team;
    s.position = position;
    s.teeOrder = teeOrder;
    return insertPerson(db, s) && writeLeagueRow(db, s.plyerid, team, 0, 5, 90)
           && writeLeagueRow(db, s.plyerid, team, 1, 5 - hdcp / 18, 90 - hdcp);
}

// An empty team slot of the league as the league's field leaves it: a team with a summary row and two blank entries
// (no name, no scores) at tee order `teeOrder`, and no season row.
inline bool addEmptySlot(TestDatabase& db, int team, int teeOrder)
{
    if (!insertTeamRow(db, team, 1, teeOrder))
        return false;
    for (int position : {1, 10}) {
        ScoreRowSpec s;
        s.plyerid = leaguePlayerId(team, position);
        s.name = QString(QLatin1String(""));
        s.team = team;
        s.position = position;
        s.teeOrder = teeOrder;
        if (!insertPerson(db, s))
            return false;
    }
    return true;
}

inline bool buildLeagueNight(TestDatabase& db, const std::vector<int>& teams = {1, 2, 3, 4, 5},
                             const std::set<int>& emptySlots = {})
{
    EventSpec main;
    main.name = QStringLiteral("Tuesday Night");
    main.playersPerTeam = 2;
    main.league = kLeagueId;
    if (!insertCourse(db) || !insertEvent(db, main)
        || !run(db, QStringLiteral("INSERT INTO LEAGUE (ID, NAME, PPT, RNDS, LASTRND) VALUES (?, ?, 2, 10, 1)"),
                {kLeagueId, QStringLiteral("Tuesday Men")}))
        return false;
    int teeOrder = 0;
    for (int t : teams) {
        ++teeOrder;
        if (emptySlots.contains(t)) {
            if (!addEmptySlot(db, t, teeOrder))
                return false;
            continue;
        }
        if (!insertTeamRow(db, t, 1, teeOrder) || !addLeaguePlayer(db, t, 1, teeOrder, 10)
            || !addLeaguePlayer(db, t, 10, teeOrder, 10)
            || !writeLeagueRow(db, TEAM_PLYERID, t, 0, t == 2 ? 5 : 4, t == 2 ? 90 : 72))
            return false;
        if (!run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) VALUES (?, ?, 0, ?, 20)"),
                 {kLeagueId, TEAM_PLYERID, t}))
            return false;
        for (int position : {1, 10})
            if (!run(db,
                     QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, ZNAME, T0_TM, T0_CP) "
                                    "VALUES (?, ?, 0, ?, ?, ?)"),
                     {kLeagueId, leaguePlayerId(t, position),
                      QStringLiteral("Last%1%2, First").arg(t).arg(position == 1 ? 'A' : 'B'), t, position}))
                return false;
    }
    return db.dm().commitRetaining();
}

inline TournamentFields leagueNightTournament()
{
    TournamentFields fields;
    fields.plyfld = kPf;
    fields.plyfldno = kPfn;
    fields.tourn_no = 0;
    fields.main_ppt = 2;
    fields.playersPerTeam = 2;
    fields.alreadyscores = 1;
    fields.LB_Event = QStringLiteral("Tuesday Night");
    fields.league_event = true;
    fields.leagopen = false;
    fields.leagrnd = 2;
    fields.leagnornds = 10;
    fields.league.id = kLeagueId;
    fields.league.name = QStringLiteral("Tuesday Men");
    fields.league.ppt = 2;
    fields.league.nornds = 10;
    fields.league.points = 1;
    fields.league.medal = -1;
    return fields;
}

} // namespace pinvale::test
