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

// A team's card of a round as posted in totals (score entry's totals-only mode).
struct TeamTotals
{
    std::optional<int> out, in, total, adjusted;
};

// The team's totals stored again on its rows of the round: the team's clear carrying them, the total stored off
// by one first so that storing it again is a change the triggers take up. Clearing the players' rows scores the
// team again from their current handicaps (unless a batch leaves its teams for later, see AFTER1), and the totals
// then stored are netted with the new team handicap. It runs in the caller's unit.
bool repostTeamTotals(TDM& dm, const TournamentKey& key, int round, int game, int team, const TeamTotals& totals,
                      QString* error = nullptr);

// A team's card of a round in game `game` posted as totals only: a total on the team's rows, no hole score.
struct TotalsOnlyTeam
{
    int round = 0;
    int game = 0;
    int team = 0;
    TeamTotals totals;
};
// Those of the teams the listed players play in, from `fromRound` on, in round order (then game and team); nothing
// when a read failed (error set). A team scored from its players' holes would lose these totals: they are posted
// again instead (repostTeamTotals).
std::optional<std::vector<TotalsOnlyTeam>> totalsOnlyTeams(TDM& dm, const TournamentKey& key,
                                                           const std::vector<int>& players, int fromRound = 1,
                                                           QString* error = nullptr);

// After the playing handicap of entries changed (course group, index, sex, a typed handicap), the cards they had
// posted are scored again as a post scores them, so that every game built on them follows at once: their teams'
// handicaps and nets in every game, their individual nets, the cumulative totals of later rounds. Every round from
// `fromRound` on whose card holds hole scores is posted again, and every team of theirs whose card of a round was
// posted as totals only has its totals posted again (repostTeamTotals), round by round; a round without a card has
// nothing to score. One call serves a whole batch of entries. It runs in the caller's unit: nothing is committed
// here. The cards and team totals posted again, or nothing when a statement failed (error set).
std::optional<int> rescorePostedCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players,
                                      int fromRound = 1, QString* error = nullptr);

} // namespace pinvale
