#pragma once

#include <QString>

#include <optional>

// The handicap change dialog's model: what it shows when it opens. The writes of its OK are changeHandicap
// (HandicapWrites.h).
namespace pinvale::scoring {

inline constexpr int kLowestHandicap = -9;
inline constexpr int kHighestHandicap = 45;

struct HandicapChangeView
{
    QString text; // "Change HDCP for  Round 2 thru Round 3"
    int start = 0; // the spin's first value
};

// `stored` is the row's HDCP; `round` the round shown, `mainRounds` the main event's rounds. A stored handicap the
// spin cannot show starts it at 0 (none) or the nearest bound, and the text says what is stored, so that OK writes
// only what the user sees.
HandicapChangeView handicapChangeView(std::optional<int> stored, int round, int mainRounds);

} // namespace pinvale::scoring
