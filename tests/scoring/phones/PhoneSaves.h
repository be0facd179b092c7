#pragma once

// A phone of a group saves one hole as the board's server saves it: over the value the phone shows (the one stored),
// through the key of the group.
#include "scoring/entry/ScorePosting.h"
#include "scoring/phones/PhoneKeys.h"
#include "scoring/phones/PhoneWrite.h"
#include "tests/scoring/phones/PhoneField.h"

#include <algorithm>

namespace pinvale::test::phone_field {

// How long a test waits for score entry to show a phone's save: far beyond the half second it takes.
inline constexpr int kSeenTimeoutMs = 20000;

inline bool phoneSaves(TDM& dm, int group, int player, int hole, std::optional<int> strokes,
                       const QString& address, QString* error = nullptr, int round = 1)
{
    const auto groups = scoring::PhoneKeys(dm).groups(tournament(), round, error);
    if (!groups)
        return false;
    const auto found = std::find_if(groups->begin(), groups->end(),
                                    [group](const scoring::PhoneGroup& g) { return g.group == group; });
    const auto stored = scoring::readStoredCard(dm, tournament(), player, round, error);
    if (found == groups->end() || !stored)
        return false;
    const scoring::HoleWriteResult result = scoring::writeHoleFromPhone(
        dm, found->key, {player, hole, strokes, stored->holes[std::size_t(hole - 1)]}, address);
    if (error)
        *error = result.error;
    return result.outcome == scoring::HoleWriteOutcome::Written;
}

} // namespace pinvale::test::phone_field
