#pragma once

#include "core/database/Domain.h"
#include "setup/players/DrawAssignment.h"
#include "setup/players/PlayersState.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// The blind draw of a game's teams in the database: the players of the game, the count checks, and the draw
// itself as one unit.
namespace pinvale::players {

// The message that stops a draw of `players` into teams of `p`, or nothing when the draw can go ahead.
std::optional<QString> drawRefusal(int players, int p);

// The players of the game: its entries on the start round, team rows excluded.
std::optional<int> drawPlayerCount(TDM& dm, const TournamentKey& key, const GameSettings& game,
                                   QString* error = nullptr);

// Draws the game's teams as one unit: the old team rows go, every player gets the drawn team and position on all
// its rows (bookkeeping on the net rows, then the gross rows so that the triggers recompute), each new team gets
// its team rows for the game's rounds (flight 'A', team skins on, orders 9999), in the main event every order is
// reset to 9999, and the game's EVENT `blind` becomes 1. With `scored` CLR99 clears the game's standings, which
// must then be posted again. On failure nothing of it stays.
bool drawTeams(TDM& dm, const TournamentKey& key, const GameSettings& game, DrawMode mode, RandomSource& random,
               bool scored, QString* error = nullptr);

} // namespace pinvale::players
