#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// The writes of a playing handicap given in score entry (a Calloway value or the handicap change dialog).
//
// Each round's rows are written one statement per row, the net row first: its trigger carries the handicap to the
// round's other rows and recomputes their nets, and a single statement over several of the player's rows would lose
// the writes those triggers make to rows it has not reached yet. Each change is one unit: committed at once, or
// rolled back whole when a statement fails.
namespace pinvale::scoring {

// The half-net row's handicap: (h + 1) / 2 truncated toward zero (13 gives 7, -3 gives -1).
int halfHandicap(int handicap);

// A Calloway value for the player's rows of one round: HDCP on the net and gross rows, its half on the half-net
// row, CAPDEX emptied so that the database keeps the given handicap. An empty value empties the handicap.
bool writeRoundHandicap(TDM& dm, const TournamentKey& key, int player, int round, std::optional<int> handicap,
                        QString* error = nullptr);

// A handicap change from `round` through `lastRound` (the main event's last round): in round 1 the net row first
// loses its index (CAPDEX), as the database then spreads the handicap of a player with an index to every round;
// then each round's net, gross and half-net rows take the handicap (its half on the half-net row).
bool changeHandicap(TDM& dm, const TournamentKey& key, int player, int round, int lastRound, int handicap,
                    QString* error = nullptr);

} // namespace pinvale::scoring
