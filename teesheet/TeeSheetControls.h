#pragma once

#include "teesheet/TeeSheetMenus.h"

#include <array>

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
};

TeeSheetControls teeSheetControls(const ControlInputs& in);

} // namespace pinvale::teesheet
