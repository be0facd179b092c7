#pragma once

#include "teesheet/EntryQuery.h"
#include "teesheet/PairingTree.h"
#include "teesheet/TeeTimeSetup.h"

#include <array>
#include <optional>

namespace pinvale::teesheet {

// The range choices of the print tabs ("ALL", "Group One" … "Group Four", "Individual player", "Individual
// player on down"); the roster's "All by name" prints like "ALL".
enum class RangeChoice
{
    All,
    Group1,
    Group2,
    Group3,
    Group4,
    Individual,
    OnDown,
};

// What a range is cut from: the start groups in use, the selection and the tab's count.
struct RangeInputs
{
    RangeChoice choice = RangeChoice::All;
    std::array<int, 3> groupTeams{}; // "Teams in Grp1..3"
    int groupsUsed = 1;              // 1..4
    bool matchBox = false;
    int playersPerTeam = 1;
    int selectedTeam = -1;           // index of the selected team node, -1 none
    int selectedNodePosition = 0;    // its position among all nodes (match play)
    int selectedMatchord = 0;        // MATCHORD of its first row (match play with three or five players)
    int count = 1;                   // cards × cards-per, signs × ppcart, or teams
};

// The start groups in use (1-4): group 1, then each further group while the ones before it are used.
int startGroupsUsed(const TeeTimeSetup& setup);

// The cumulative team counts ending start groups 1, 1-2 and 1-3, as the range's column counts them.
std::array<int, 3> groupEnds(const RangeInputs& in);

// SetPrintRange: the condition on TEEORDER (MATCHORD with the match box) of a choice; no bounds for "ALL".
PrintRange SetPrintRange(const RangeInputs& in);

// globstartidx: the index of the team node holding the range's first row (0 when the range is empty).
int globstartidx(const PairingTree& tree, const std::vector<EntryRow>& rows);

// Absolute node positions handed to the sign and roster forms: from `first` up to, not including, `last`.
struct TreeSpan
{
    int first = 0;
    int last = 0;
    bool operator==(const TreeSpan&) const = default;
};
struct SpanInputs
{
    RangeChoice choice = RangeChoice::All;
    std::array<int, 3> groupTeams{};
    int groupsUsed = 1;
    int selectedTeam = -1;
    int teamCount = 1;           // teams the sign count covers
    bool twoPerSign = false;     // individual play with two players per sign: an odd count is raised by 1
    int countMaximum = 99;       // the spin's maximum
};
TreeSpan treeSpan(const PairingTree& tree, const SpanInputs& in);

} // namespace pinvale::teesheet
