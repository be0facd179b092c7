/*
 * Pure rules behind the roster and sign choices on the print tabs: which "Players Per Sign"
 * captions to offer and the cart size each one means, how the roster's option boxes limit each
 * other, and the captions of the multi-round roster menu. Nothing here touches widgets or storage;
 * the print pages apply the results.
 */
#include "teesheet/print/RosterChoices.h"

#include <algorithm>

namespace pinvale::teesheet {

QStringList playersPerSignChoices(int xsome)
{
    QStringList choices{QStringLiteral("One"), QStringLiteral("Two")};
    if (xsome == 3)
        choices << QStringLiteral("Three");
    else if (xsome >= 4)
        choices << QStringLiteral("Four");
    return choices;
}

bool playersPerSignShown(int playersPerTeam)
{
    return playersPerTeam <= 1;
}

int ppcartFor(int choice, int xsome, int playersPerTeam)
{
    if (playersPerTeam > 1)
        return playersPerTeam;
    // With team play the team size wins. Otherwise choice 0 gives 1 and choice 1 gives 2, while
    // the third choice takes the whole group: xsome 4 gives 4 and xsome 3 gives 3. A negative
    // choice counts as 0 and gives 1.
    return choice >= 2 ? xsome : std::max(0, choice) + 1;
}

RosterControls rosterControls(const RosterChoiceInputs& in)
{
    RosterControls c;
    c.xsomePerRowEnabled = !in.allByName;
    // "All by name" overrides a ticked per-row box, and small font and JPG then depend on that
    // result. For example, all-by-hole/time with per-row and small font both ticked gives per-row
    // on, small font off and JPG off.
    c.xsomePerRow = in.xsomePerRow && !in.allByName;
    c.smallFont = in.smallFont && !c.xsomePerRow;
    c.jpgEnabled = in.allByHoleTime && !c.xsomePerRow;
    c.roundNamesShown = c.xsomePerRow;
    c.partnersShown = c.xsomePerRow && in.xsome == 4;
    return c;
}

bool multiRoundRosterOffered(int rounds, int roundShown, bool allByName, bool smallFont, bool xsomePerRow)
{
    return rounds > 1 && roundShown < rounds && !allByName && !smallFont && xsomePerRow;
}

std::vector<RosterRoundItem> multiRoundRosterItems(int rounds, int roundShown)
{
    // For 3 rounds with round 2 shown this gives "Round  2" (thru 2) and "Round  2 thru 3" (thru
    // 3). The first item always ends at the shown round itself.
    std::vector<RosterRoundItem> items{{QStringLiteral("Round  %1").arg(roundShown), roundShown}};
    for (int b = roundShown + 1; b <= rounds; ++b)
        items.push_back({QStringLiteral("Round  %1 thru %2").arg(roundShown).arg(b), b});
    return items;
}

} // namespace pinvale::teesheet
