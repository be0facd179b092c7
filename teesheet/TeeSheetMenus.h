#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace pinvale::teesheet {

// Which items of the "Order" menu a round offers.
struct OrderMenuState
{
    bool flighted = false;
    bool priorTeeTimes = false;         // also "Reverse Prior Round Tee Times"
    bool priorStandings = false;
    bool flightedPriorStandings = false;
    QString nameCaption{};                // "Name" or "Captain's Name"
    std::vector<std::pair<int, QString>> secondaryEvents{}; // games starting this round (individual play)
    std::vector<std::pair<int, QString>> secondaryStandings{}; // games begun before it
};
OrderMenuState orderMenuFor(int round, int flights, int playersPerTeam);

// "Switch Round Pairings": the (x, y) items offered; empty when the menu is disabled.
std::vector<std::pair<int, int>> roundSwitchItems(int rounds, bool roundRobin);
QString roundSwitchQuestion(int x, int y);

// The controls SetSetupEditable enables or shows.
struct SetupEditable
{
    bool xsomeButtonsShown = false;
    bool secondGroup = true, startHoles = true, teamsInGroupOne = true, order = true, moveButtons = true,
         shotgunBox = true, direction = true, fullView = true, customHoles = true, grids = true;
    bool lockedNoteShown = false; // "Pairings Locked" and "Unlock"
};
struct MoveButtons
{
    QString teamCaption;  // "Player" or "Team"
    QString xsomeCaption; // "4-some"
    bool xsomeShown = false;
    QString switchXsomeCaption; // "Switch 4-somes"
};
MoveButtons moveButtonsFor(int playersPerTeam, int xsome);
SetupEditable setupEditable(bool locked, bool shotgun, bool customHoles, bool roundRobin, const MoveButtons& moves);

} // namespace pinvale::teesheet
