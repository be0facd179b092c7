#include "core/shell/FacilityGate.h"

namespace pinvale {

bool checkFacility(bool& confirmed, const FacilityGateSteps& steps)
{
    if (confirmed)
        return true;
    const auto setupFacility = [&steps] {
        if (steps.clubHasName())
            return true;
        steps.openFacilityDialog();
        return steps.clubHasName();
    };
    bool named = setupFacility();
    while (!named) {
        if (!steps.askReturnToEntry())
            return false;
        named = setupFacility();
    }
    confirmed = true;
    return true;
}

} // namespace pinvale
