#pragma once

#include "scoring/results/Ranking.h"

#include <optional>
#include <vector>

// The cut line of the main event: the cumulative stroke total through the cut round that a team must not exceed to
// stay in. Ties at the line are never split, because the cut removes only totals above it.
namespace pinvale::results {

enum class CutMethod
{
    Place,        // "Cut through place"
    StrokesBack,  // "Cut through strokes back"
    MinimumField, // "Cut through minimum field of place/strokes back"
    MaximumField, // "Cut through maximum field of place/strokes back"
};

inline constexpr int kCutPlaceMin = 5, kCutPlaceMax = 120, kCutPlaceDefault = 60;
inline constexpr int kStrokesBackMin = 5, kStrokesBackMax = 20, kStrokesBackDefault = 5;

// The line for entries ranked on strokes (first the leader). Entries removed from the payout (place -1) neither set
// a line nor count inside one. Empty when nothing is to be cut: no entry, or by place no entry beyond the place.
std::optional<int> cutLine(const std::vector<TTObj>& ranked, CutMethod method, int place, int strokesBack);

} // namespace pinvale::results
