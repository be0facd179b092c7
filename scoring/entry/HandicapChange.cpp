/*
 * Builds the dialog's caption and the spin's starting value from the stored handicap and the round
 * range.
 */
#include "scoring/entry/HandicapChange.h"

#include <algorithm>

namespace pinvale::scoring {

HandicapChangeView handicapChangeView(std::optional<int> stored, int round, int mainRounds)
{
    HandicapChangeView view;
    view.text = QStringLiteral("Change HDCP for ");
    if (mainRounds > 1)
        view.text += QStringLiteral(" Round %1").arg(round);
    if (round < mainRounds)
        view.text += QStringLiteral(" thru Round %1").arg(mainRounds);
    if (!stored)
        view.text += QStringLiteral(" (now none)");
    else if (*stored < kLowestHandicap || *stored > kHighestHandicap)
        view.text += QStringLiteral(" (now %1)").arg(*stored);
    // A stored 50 adds " (now 50)" to the text and starts the spin at 45.
    view.start = stored ? std::clamp(*stored, kLowestHandicap, kHighestHandicap) : 0;
    return view;
}

} // namespace pinvale::scoring
