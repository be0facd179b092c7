#pragma once

#include "scoring/results/Ranking.h"

#include <QString>

#include <array>

namespace pinvale::output {

// One player line of a result printout (`tl`): a player of a ranked entry with the entry's values, or a row of a
// money grid (name and amount only).
struct mnObj
{
    int ppt = 1;      // players per entry
    int capt = 1;     // 1 the entry's first player, 10 every other player
    int tourn_no = 0;
    int total = results::DNF_MARK; // DNF_MARK: no total, CUT_MARK: missed the cut
    int team_no = 0;
    int place = 0;
    QString pn;
    int pid = 0;
    std::array<int, 6> rtot{results::DNF_MARK, results::DNF_MARK, results::DNF_MARK,
                            results::DNF_MARK, results::DNF_MARK, results::DNF_MARK};
    qint64 tamount = 0; // cents, the entry's money
    qint64 pamount = 0; // cents, this player's money
    QString game_name;
    QString eventdate;
    QString placestr;   // place text with the score in parentheses
    bool rmvd = false;  // the entry was removed from the game's result
};

} // namespace pinvale::output
