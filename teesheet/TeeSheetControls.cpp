#include "teesheet/TeeSheetControls.h"

namespace pinvale::teesheet {

TeeSheetControls teeSheetControls(const ControlInputs& in)
{
    TeeSheetControls c;
    c.gapsShown = !in.shotgun;
    for (int t = 0; t < 3; ++t)
        c.startingTeeEnabled[std::size_t(t)] = t < in.startingTeesOffered;
    c.startingTeeShown = !in.secondGroupUsed;
    c.gridsShown = in.shotgun;
    c.directionShown = in.shotgun;
    c.evenGridTab = in.roundRobin;
    c.thirdGroupEnabled = in.secondGroupUsed && !in.roundRobin;
    c.fourthGroupEnabled = in.thirdGroupUsed;
    c.nineSideShown = in.nineSideShown;

    // Match groups are not moved by hand; the full view has its own switch buttons.
    c.moveEnabled = in.editable.moveButtons && !in.fullView && !in.matchBox;
    c.blockMovesShown = in.editable.xsomeButtonsShown && !in.fullView;
    c.blockMovesEnabled = in.editable.moveButtons && !in.matchBox;
    c.captainsOnlyEnabled = !in.fullView && !in.matchBox;
    c.fullViewEnabled = !in.matchBox;
    c.orderEnabled = in.editable.order && !in.fullView;
    c.spreadShown = in.spreadOffered;
    c.spreadItemEnabled = in.spreadOffered;
    c.switchEnabled = in.tickedInFullList == 2;
    c.switchXsomeEnabled = in.tickedInFullList == 2;
    c.switchXsomeShown = in.fullView && in.xsomeSwitchOffered;
    return c;
}

} // namespace pinvale::teesheet
