#pragma once

#include "core/database/Domain.h"
#include "core/shell/CurrentTournament.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

namespace pinvale::teesheet::test {

inline const TournamentKey kKey{QDate(2026, 6, 13), 1};

// A net row of an entry in the main event: team `team`, position `position`, round `round`.
inline void addEntryRow(pinvale::test::TestDatabase& db, int round, int team, int position, const QString& name,
                        int teeorder = ORDER_UNSET, int plyerid = 0)
{
    pinvale::test::run(db,
                       QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, ZNAME, T0_TM, T0_CP, "
                                      "TEEORDER, ORGORDER, HDCP) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
                       {kKey.plyfld, kKey.plyfldno, plyerid ? plyerid : team * 10 + position, round, name, team,
                        position, teeorder, teeorder, team});
}

// `teams` one-player teams ("Player t") in round `round`, with tee order t (or none).
inline void addField(pinvale::test::TestDatabase& db, int round, int teams, bool ordered = true)
{
    for (int t = 1; t <= teams; ++t)
        addEntryRow(db, round, t, 1, QStringLiteral("Player %1").arg(t, 2, 10, QLatin1Char('0')),
                    ordered ? t : ORDER_UNSET, t);
}

// The tournament as the editor hands it to the tee sheet: kKey, `rounds` rounds all on course 1, `playersPerTeam`
// players per team, opened on round 1.
inline TournamentFields teeSheetTournament(int rounds, int playersPerTeam)
{
    TournamentFields tournament;
    tournament.plyfld = kKey.plyfld;
    tournament.plyfldno = kKey.plyfldno;
    tournament.main_rnds = rounds;
    tournament.playersPerTeam = playersPerTeam;
    tournament.ttrndno = 1;
    for (auto& round : tournament.courseIds)
        round[0] = 1;
    return tournament;
}

// A one-round round robin of `teams` two-player teams in groups of `teamsPerGroup`, every round on course 1: its
// main event's EVENT row, and the fields the tournament screen would hand over.
inline TournamentFields roundRobinTournament(pinvale::test::TestDatabase& db, const QString& name, int teams,
                                             int teamsPerGroup)
{
    pinvale::test::run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, R1_COURSE) VALUES (?, ?, 0, 1)",
                       {kKey.plyfld, kKey.plyfldno});
    TournamentFields tournament = teeSheetTournament(1, 2);
    tournament.LB_Event = name;
    tournament.RoundRobinEvent = true;
    tournament.teamsPerGroup = teamsPerGroup;
    tournament.team_cnt = teams;
    return tournament;
}

} // namespace pinvale::teesheet::test
