#pragma once

#include "core/shell/CurrentTournament.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <set>
#include <vector>

namespace pinvale::teesheet::test {

// The night of league 4 in its round 1, as the tournament hands it to the tee sheet.
inline void leagueNight(TournamentFields& tournament, bool divisions, int divs, int teamsPerDivision, int rounds)
{
    tournament.mainclosedleague = true;
    tournament.glob_leagIDX = 4;
    tournament.leaghasdivs = divisions;
    tournament.leagdivs = divs;
    tournament.leagtpd = teamsPerDivision;
    tournament.leagnornds = rounds;
    tournament.leagrnd = 1;
}

// Two-player teams of round 1 in the tee order given: "Cap<t>, Al" and "Mate<t>, Bo". A team of `emptySlots` is a
// slot the league's divisions leave over: two blank entries.
inline void addPairs(pinvale::test::TestDatabase& db, const std::vector<int>& teams, const std::set<int>& emptySlots = {})
{
    int order = 1;
    for (int t : teams) {
        const bool empty = emptySlots.contains(t);
        addEntryRow(db, 1, t, 1, empty ? QString() : QStringLiteral("Cap%1, Al").arg(t), order, t * 10 + 1);
        addEntryRow(db, 1, t, 2, empty ? QString() : QStringLiteral("Mate%1, Bo").arg(t), order++, t * 10 + 2);
    }
}

} // namespace pinvale::teesheet::test
