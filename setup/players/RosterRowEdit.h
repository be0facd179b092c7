#pragma once

#include "core/database/EditBuffer.h"
#include "core/database/Domain.h"

namespace pinvale::players {

// The roster row the operator edits: the entry's net row of the round shown, found by the score key. Its save
// writes name, course group, handicap, index, walker, female and the skins boxes with bound values and commits.
const EditTable& rosterRowTable();

// The key of an entry's net row of `round`, in the table's key order.
QVariantList rosterRowKey(const TournamentKey& key, int plyerid, int round);

inline constexpr int kLowestHandicap = -9;
inline constexpr int kHighestHandicap = 54;

} // namespace pinvale::players
