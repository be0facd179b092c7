#pragma once

#include "core/database/Domain.h"
#include "scoring/results/MatchPlay.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// Match play's reads: one MATCH call and its text, and the two sides' hole scores of a round for the grid.
namespace pinvale::results {

struct MatchSide
{
    int number = 0; // team number or player id
    QString name;   // as the list shows it, for messages
};

// One MATCH call (through `call`, prepared once for a whole run). Empty with `error` naming both sides and the
// round when the database refused.
std::optional<BetResult> RunMatchBets(MatchCall& call, const TournamentKey& key, BetKind kind, int sideType,
                                      const MatchSide& one, const MatchSide& two, int round,
                                      MatchBets* bets = nullptr, QString* error = nullptr);

// The two sides' holes of a round as the grid shows them. Players: their handicaps; off the lower handicap the
// higher one's holes are his net holes for the difference and the other's shown handicap is 0.
struct MatchGrid
{
    HoleScores one{}, two{};
    std::optional<int> handicapOne, handicapTwo;
};

std::optional<MatchGrid> readMatchGrid(TDM& dm, const TournamentKey& key, int sideType, int round,
                                       const MatchSide& one, const MatchSide& two, QString* error = nullptr);

} // namespace pinvale::results
