#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {
struct TTObj;
}

namespace pinvale::scoring {

// One group of a round's tee sheet: the teams (main event T0_TM) that start together, at one tee time from one tee
// or, with a shotgun, on one starting hole.
struct TeeSheetGroup
{
    QString start;          // "8:10", "8:10 · Tee 10", with a shotgun "Hole 5B" or "Hole 5B · 8:00"
    int startHole = 1;      // the hole it tees off on: with a shotgun its hole, else its tee
    std::vector<int> teams; // in tee order
};

// A team's start as its node on the timed tee sheet gives it, in the words above.
QString teamStartText(const teesheet::TTObj& team, bool shotgun);
// The hole a team tees off on (1-18): its shotgun hole ("5B" is 5, "*3-A" 12), or its tee.
int teamStartHole(const teesheet::TTObj& team, bool shotgun);

// The round's groups in tee order, as the tee sheet times the round; nothing, with the reason, when the round
// cannot be read.
std::optional<std::vector<TeeSheetGroup>> teeSheetGroups(TDM& dm, const TournamentKey& key, int round,
                                                         QString* error = nullptr);

} // namespace pinvale::scoring
