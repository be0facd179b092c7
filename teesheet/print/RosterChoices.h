#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pinvale::teesheet {

// "Players Per Sign" (individual play only): "One", "Two", and "Three" for threesomes or "Four" for foursomes.
QStringList playersPerSignChoices(int xsome);
bool playersPerSignShown(int playersPerTeam);
// ppcart of SaveSignSettings: choice + 1, or xsome for the third choice; players per team with teams.
int ppcartFor(int choice, int xsome, int playersPerTeam);

// The tee roster's option boxes as the choices leave them.
struct RosterControls
{
    bool xsomePerRow = false;        // "Xsome per Row report"
    bool xsomePerRowEnabled = true;
    bool smallFont = false;          // "Small Font Columns"
    bool jpgEnabled = false;         // "JPG Report"
    bool roundNamesShown = false;    // "Custom Round Names"
    bool partnersShown = false;      // "Show Twos-some Partners"
    bool operator==(const RosterControls&) const = default;
};
struct RosterChoiceInputs
{
    bool allByHoleTime = false; // "All by hole/time" chosen
    bool allByName = false;     // "All by name" chosen
    bool xsomePerRow = false;
    bool smallFont = false;
    int xsome = 4;
};
// "Small Font Columns" and "Xsome per Row report" exclude each other (the one ticked last stays: tick the
// other off before calling); "All by name" unticks and disables the per-row report.
RosterControls rosterControls(const RosterChoiceInputs& in);

// The multi-round roster's menu: "Round  a" and "Round  a thru b" for every later round b.
struct RosterRoundItem
{
    QString caption;
    int thruRound = 1;
    bool operator==(const RosterRoundItem&) const = default;
};
bool multiRoundRosterOffered(int rounds, int roundShown, bool allByName, bool smallFont, bool xsomePerRow);
std::vector<RosterRoundItem> multiRoundRosterItems(int rounds, int roundShown);

} // namespace pinvale::teesheet
