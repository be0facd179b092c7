#pragma once

#include <functional>

namespace pinvale {

// What the facility gate needs from the program: whether the club has a name, the "Facility" dialog, and the
// question "Need a facility name. Return to facility entry?".
struct FacilityGateSteps
{
    std::function<bool()> clubHasName;
    std::function<void()> openFacilityDialog;
    std::function<bool()> askReturnToEntry;
};

// The gate run before an area is first opened in a run: while the club has no name the "Facility" dialog opens,
// and after it the question decides whether to try again (Yes) or to cancel the command (No). Sets `confirmed`
// once the club has a name; returns whether the command may go on.
bool checkFacility(bool& confirmed, const FacilityGateSteps& steps);

} // namespace pinvale
