/*
 * Turns the round's set-up and the view into what the tee sheet's controls show, enable and
 * accept. Each function works only from its arguments: teeSheetControls maps ControlInputs to
 * flags, setupLimits gives the spin ranges and playable holes, and fullViewTicks folds one click
 * into the full view's tick list.
 */
#include "teesheet/TeeSheetControls.h"

#include <algorithm>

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
    // Both switches need exactly two ticked lines, so one or three ticked lines leave them
    // disabled.
    c.switchEnabled = in.tickedInFullList == 2;
    c.switchXsomeEnabled = in.tickedInFullList == 2;
    c.switchXsomeShown = in.fullView && in.xsomeSwitchOffered;
    c.fourSomesLabelShown = in.fourSomes && !in.matchBox;
    c.xsomeChoiceShown = !c.fourSomesLabelShown;
    return c;
}

SetupLimits setupLimits(int ninehole, bool roundRobinShotgun, const RoundRobinField& field)
{
    SetupLimits limits;
    // The first two values bound the start hole: ninehole 2 gives 10 and 18, ninehole 1 gives 1
    // and 9, and 0 gives 1 and 18.
    const SpinLimits nine{ninehole == 2 ? 10 : 1, ninehole == 1 ? 9 : 18, 1};
    for (std::size_t g = 0; g < limits.startHoles.size(); ++g)
        limits.startHoles[g] = roundRobinShotgun && g < 2 ? SpinLimits{1, 10, 10} : nine;
    if (roundRobinShotgun)
        limits.firstGroupTeams = firstWaveTeamsLimits(field);
    for (std::size_t h = 0; h < limits.holesPlayable.size(); ++h)
        limits.holesPlayable[h] = ninehole == 0 || (ninehole == 1) == (h < 9);
    return limits;
}

std::vector<bool> fullViewTicks(std::vector<bool> ticked, std::size_t line)
{
    if (line >= ticked.size())
        return ticked;
    const bool tick = !ticked[line];
    if (tick && std::count(ticked.begin(), ticked.end(), true) >= 2)
        std::fill(ticked.begin(), ticked.end(), false);
    ticked[line] = tick;
    return ticked;
}

} // namespace pinvale::teesheet
