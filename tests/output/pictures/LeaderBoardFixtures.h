#pragma once

#include "output/pictures/LeaderBoardInput.h"
#include "output/printing/ResultLines.h"

#include <QTime>

// Small inputs of the large-type pages for the tests: ranked games, skins lines and tee rosters.
namespace pinvale::test {

// `entries` entries of `perEntry` players, entry k placed k with score 70 + k and $10 per entry.
inline std::vector<results::TTObj> rankedEntries(int entries, int perEntry)
{
    std::vector<results::TTObj> ranked;
    for (int k = 1; k <= entries; ++k) {
        results::TTObj entry;
        entry.ppt = perEntry;
        entry.team_no = k;
        entry.place = k;
        entry.total = 70 + k;
        entry.placestr = QStringLiteral("%1(%2)").arg(k).arg(70 + k);
        entry.tamount = k <= 3 ? 1000 : 0;
        entry.pamount = entry.tamount / perEntry;
        for (int p = 1; p <= perEntry; ++p) {
            entry.pn.push_back(QStringLiteral("Entry %1 Player %2").arg(k).arg(p));
            entry.pid.push_back(1000 * k + p);
        }
        ranked.push_back(entry);
    }
    return ranked;
}

inline output::LeaderBoardInput gameInput(int entries, int perEntry, int mode = 6)
{
    output::LeaderBoardInput input;
    input.whichone = mode;
    input.tournamentName = QStringLiteral("Club Open");
    input.game_name = QStringLiteral("Gross");
    input.date = QDate(2024, 6, 1);
    input.p_perteam = perEntry;
    input.results = output::Fill_TList(rankedEntries(entries, perEntry), input.game_name, QStringLiteral("6/1/2024"));
    return input;
}

} // namespace pinvale::test
