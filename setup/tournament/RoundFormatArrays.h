#pragma once

#include "core/shell/CurrentTournament.h"

#include <array>
#include <functional>
#include <optional>

namespace pinvale {

class TDM;

// Per-hole codes of a Custom round (empty where none is stored).
using HoleCodes = std::array<std::optional<int>, 18>;

// The per-round flags of the main event: per hole true when every ball counts (false on a team-score hole),
// per nine whether it has a team-score hole, per round whether it is played in a Custom per-hole format.
struct RoundFormatFlags
{
    std::array<std::array<bool, 18>, 6> round_format{};
    std::array<std::array<bool, 2>, 6> round_format_nines{};
    std::array<bool, 6> round_format_custom{};
};

// Flags of rounds 1..rounds from their stored codes (empty for NULL); customHoles(round) is asked for the
// per-hole codes of each Custom round only. Rounds past `rounds` keep every hole individual and no flag.
RoundFormatFlags roundFormatFlags(int playersPerTeam, int rounds, const std::array<std::optional<int>, 6>& codes,
                                  const std::function<HoleCodes(int round)>& customHoles);

// Rebuilds round_format, round_format_nines and round_format_custom of `fields` for the main event of the
// tournament plyfld / plyfldno (main_ppt, main_rnds), reading its stored codes and, for Custom rounds, the
// per-hole codes of CUSTFRMT. False, with every flag reset, when the row cannot be read.
bool fill_round_fmt_array(TDM& dm, TournamentFields& fields);

} // namespace pinvale
