/*
 * Repeats the facility dialog until the club has a name, the user declines, or a read fails. A
 * gate already confirmed returns true at once, without reading.
 */
#include "core/shell/FacilityGate.h"

namespace pinvale {

bool checkFacility(bool& confirmed, const FacilityGateSteps& steps)
{
    if (confirmed)
        return true;
    const auto setupFacility = [&steps]() -> std::optional<bool> {
        const std::optional<bool> named = steps.clubHasName();
        // A failed read (nullopt) or a name already present returns at once, without the dialog.
        if (!named || *named)
            return named;
        steps.openFacilityDialog();
        return steps.clubHasName();
    };
    std::optional<bool> named = setupFacility();
    while (named && !*named) {
        if (!steps.askReturnToEntry())
            return false;
        named = setupFacility();
    }
    if (!named) {
        if (steps.readFailed)
            steps.readFailed();
        return false;
    }
    confirmed = true;
    return true;
}

} // namespace pinvale
