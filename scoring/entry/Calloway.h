#pragma once

#include "scoring/entry/CardEntry.h"

#include <array>
#include <optional>

// The Calloway handicap: a one-round handicap for a player without an established one, worked out from the card
// just played by deducting its worst holes, how many chosen by the gross score.
namespace pinvale::scoring {

using HolePars = std::array<int, 18>;

// The handicap of a card on a course, or none when a hole is empty or a par is unknown (empty or 0).
std::optional<int> calloway(const Card& holes, const HolePars& pars);

// The first hole (1..18) whose par is unknown, none when every par is there.
std::optional<int> firstMissingPar(const HolePars& pars);

// w / 2 rounded to the nearest whole number, a half to the even one (5 gives 2, 7 gives 4).
int halfRoundedToEven(int w);

} // namespace pinvale::scoring
