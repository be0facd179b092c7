#pragma once

#include "teesheet/RoundRobinSetup.h"
#include "teesheet/TeeSheetMenus.h"
#include "teesheet/TeeTimeSetup.h"

#include <array>
#include <vector>

namespace pinvale::teesheet {

// What the set-up page's controls show and allow, decided from the round's set-up and the view; the screen only
// applies it.
struct ControlInputs
{
    SetupEditable editable{};
    bool shotgun = false;
    bool roundRobin = false;
    bool nineSideShown = false;
    int startingTeesOffered = 1; // letters group 1's start hole offers
    bool secondGroupUsed = false, thirdGroupUsed = false;
    bool fullView = false;
    bool matchBox = false;
    bool xsomeSwitchOffered = false; // the x-some switch exists for the team size
    int tickedInFullList = 0;
    bool spreadOffered = false;
    bool fourSomes = false; // a round robin of two-player teams: its matches play in foursomes
};

struct TeeSheetControls
{
    // The slots.
    bool gapsShown = false; // gap and add-on, with their labels: tee times only
    std::array<bool, 3> startingTeeEnabled{};
    bool startingTeeShown = false;
    bool gridsShown = false, directionShown = false, evenGridTab = false;
    bool thirdGroupEnabled = false, fourthGroupEnabled = false;
    bool nineSideShown = false;
    // The buttons beside the tree.
    bool moveEnabled = false;
    bool blockMovesShown = false, blockMovesEnabled = false;
    bool captainsOnlyEnabled = false, fullViewEnabled = false, orderEnabled = false;
    // The pairing spread: its button and the order menu's item are offered together.
    bool spreadShown = false, spreadItemEnabled = false;
    bool switchEnabled = false, switchXsomeEnabled = false, switchXsomeShown = false;
    // "X-somes", or in its place the label "4 - somes".
    bool xsomeChoiceShown = true, fourSomesLabelShown = false;
};

TeeSheetControls teeSheetControls(const ControlInputs& in);

// What the start set-up's spins and grids accept in the round shown.
struct SetupLimits
{
    std::array<SpinLimits, kStartGroups> startHoles{}; // each group's start hole
    SpinLimits firstGroupTeams{};                      // "Teams in Grp1"
    std::array<bool, 18> holesPlayable{};              // the grids' holes that take a letter
};
// A round-robin shotgun starts its two waves on hole 1 or 10, the first wave taking whole groups; a front-nine round
// starts and lays out only holes 1-9, a back-nine round 10-18 (`ninehole` 1 or 2; 0 eighteen holes).
SetupLimits setupLimits(int ninehole, bool roundRobinShotgun, const RoundRobinField& field);

// The full view's ticks after a click on line `line`: it ticks or unticks the line; ticking a third leaves only that
// one ticked, since "Switch" exchanges two.
std::vector<bool> fullViewTicks(std::vector<bool> ticked, std::size_t line);

} // namespace pinvale::teesheet
