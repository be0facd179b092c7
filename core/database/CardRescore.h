#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// POSTPROC's niner: 10 x nine-hole flag + the round's front (0) or back (1) nine.
int ninerArgument(bool nineHoleRounds, int frontOrBack);

// POSTPROC over a player's gross row of a round: the card stored there is scored again, which recomputes its nets,
// totals and handicap posting and scores the player's team in every game the player takes part in.
bool runPostproc(TDM& dm, const TournamentKey& key, int playerId, int round, std::optional<int> hole9, int niner,
                 QString* error = nullptr);

// After the playing handicap of entries changed (course group, index, sex, a typed handicap), the cards they had
// posted are scored again as a post scores them, so that every game built on them follows at once: their teams'
// handicaps and nets in every game, their individual nets, the cumulative totals of later rounds. Every round from
// `fromRound` on whose card holds hole scores is posted again, in round order; a round without a card (or entered
// as totals only) has nothing to score. One call serves a whole batch of entries. It runs in the caller's unit:
// nothing is committed here. The cards posted again, or nothing when a statement failed (error set).
std::optional<int> rescorePostedCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players,
                                      int fromRound = 1, QString* error = nullptr);

} // namespace pinvale
