#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// What the locking of the tournament editor counts in SCORES for the game shown.
struct EditorLockCounts
{
    int highestScoredRound = 0;     // largest round with a posted team total of the main event, 0 when none
    std::vector<int> entryRounds;   // distinct rounds with a row entered in the game
    std::vector<int> scoredRounds;  // distinct rounds with a posted team total of the game

    bool hasEntries() const { return !entryRounds.empty(); }
};

// Reads the three counts for game 0..8 of the tournament; empty (with the database's text in *error) when a
// query fails or the game is out of range.
std::optional<EditorLockCounts> readEditorLockCounts(TDM& dm, const TournamentKey& key, int game,
                                                     QString* error = nullptr);

} // namespace pinvale
