#pragma once

#include <functional>
#include <optional>

namespace pinvale {

// What the facility gate needs from the program: whether the club has a name (nothing when the read failed), the
// "Facility" dialog, the question "Need a facility name. Return to facility entry?", and the message of a failed
// read.
struct FacilityGateSteps
{
    std::function<std::optional<bool>()> clubHasName;
    std::function<void()> readFailed;
    std::function<void()> openFacilityDialog;
    std::function<bool()> askReturnToEntry;
};

// The gate run before an area is first opened in a run: while the club has no name the "Facility" dialog opens,
// and after it the question decides whether to try again (Yes) or to cancel the command (No). Sets `confirmed`
// once the club has a name; returns whether the command may go on. A failed read is no missing name: it is
// reported, and the command stops without the dialog.
bool checkFacility(bool& confirmed, const FacilityGateSteps& steps);

} // namespace pinvale
