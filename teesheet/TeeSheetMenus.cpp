/*
 * Builds the captions, item lists and flags of the Order menu, the round-switch menu, the move
 * buttons and the set-up's editable controls from plain counts and flags. No function keeps state,
 * and the session calls them each time it is asked.
 */
#include "teesheet/TeeSheetMenus.h"

namespace pinvale::teesheet {

OrderMenuState orderMenuFor(int round, int flights, int ppt)
{
    OrderMenuState state;
    state.flighted = flights >= 2;
    state.priorTeeTimes = round >= 2;
    state.priorStandings = round >= 2;
    state.flightedPriorStandings = round >= 2 && flights >= 2;
    state.nameCaption = ppt > 1 ? QStringLiteral("Captain's Name") : QStringLiteral("Name");
    return state;
}

std::vector<std::pair<int, int>> roundSwitchItems(int rounds, bool roundRobin)
{
    std::vector<std::pair<int, int>> items;
    if (roundRobin || rounds < 2)
        return items;
    // x stops at 5 and y at 6. Example: 4 rounds give (1,2) (1,3) (1,4) (2,3) (2,4) (3,4); 8
    // rounds give the 15 pairs among rounds 1-6.
    for (int x = 1; x < rounds && x <= 5; ++x)
        for (int y = x + 1; y <= rounds && y <= 6; ++y)
            items.emplace_back(x, y);
    return items;
}

QString roundSwitchQuestion(int x, int y)
{
    return QStringLiteral("Are you sure you want to switch round %1 pairings with round %2 pairings?").arg(x).arg(y);
}

MoveButtons moveButtonsFor(int ppt, int xsome)
{
    MoveButtons buttons;
    buttons.teamCaption = ppt > 1 ? QStringLiteral("Team") : QStringLiteral("Player");
    buttons.xsomeCaption = QString::number(xsome) + QStringLiteral("-some");
    // Example: 2-player teams in 4-somes show the block buttons; 4-player teams in 4-somes do not.
    buttons.xsomeShown = ppt <= 5 && ppt < xsome;
    buttons.switchXsomeCaption = QStringLiteral("Switch ") + QString::number(xsome) + QStringLiteral("-somes");
    return buttons;
}

SetupEditable setupEditable(bool locked, bool shotgun, bool customHoles, bool roundRobin, const MoveButtons& moves)
{
    SetupEditable e;
    // A locked set-up disables every set-up control; its grids stay editable except in a shotgun
    // without custom holes.
    if (locked) {
        e.xsomeButtonsShown = false;
        e.secondGroup = e.startHoles = e.teamsInGroupOne = e.order = e.moveButtons = e.shotgunBox = e.direction =
            e.fullView = e.customHoles = false;
        e.grids = !(shotgun && !customHoles);
        e.lockedNoteShown = true;
        return e;
    }
    // When unlocked, the other controls keep their enabled defaults; a round robin turns off the
    // direction choice.
    e.xsomeButtonsShown = moves.xsomeShown;
    e.direction = !roundRobin;
    return e;
}

} // namespace pinvale::teesheet
