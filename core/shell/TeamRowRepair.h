#pragma once

#include <QString>

namespace pinvale {

class TDM;

struct TeamRowRepairResult
{
    bool ok = true;
    int inserted = 0;
    QString error;
};

// Adds the team summary rows that secondary-event teams lack. For every secondary event slot 1 to 8, each net row
// of a team's first player (slot position 1) needs, in its tournament and round, a SCORES row with PLYERID -99,
// slot position 20 and the same team number; a missing one is inserted with the player row's tee order, original
// order, SK_R2 and flight, NET 0 and course group 1, and committed. Player rows without a tournament or round are
// passed over. Running it twice adds nothing the second time.
TeamRowRepairResult repairMissingTeamRows(TDM& dm);

} // namespace pinvale
