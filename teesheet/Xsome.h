#pragma once

#include <QStringList>

namespace pinvale::teesheet {

// The "X-somes" choices for players per team and the match box ("Two", "Four", ...).
QStringList xsomeChoices(int playersPerTeam, bool matchBox);
// Players per playing group from players per team, the chosen index of "X-somes" and the match box; 0 for more
// than five players per team.
int dwxsome(int playersPerTeam, int choiceIndex, bool matchBox = false);
// The "X-somes" index that shows `xsome` (0 when no choice gives it).
int xsomeChoiceIndex(int playersPerTeam, bool matchBox, int xsome);

} // namespace pinvale::teesheet
