/*
 * Registers the handicap review area, whose factory builds a TTLInfoFrm on the given screen
 * context and host widget.
 */
#include "members/review/HandicapReviewArea.h"

#include "core/shell/AreaRegistry.h"
#include "members/review/TTLInfoFrm.h"

namespace pinvale {

void registerHandicapReviewArea()
{
    registerArea(Area::HandicapReview,
                 [](ScreenContext& context, QWidget* host) { return new TTLInfoFrm(context, host); });
}

} // namespace pinvale
