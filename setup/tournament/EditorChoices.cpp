/*
 * Maps the team-handicap control between its item positions and stored percents.
 * kTeamHandicapPercents and allowanceItems are indexed alike, so item 0 ("Full") is 100.
 */
#include "setup/tournament/EditorChoices.h"

#include <algorithm>
#include <array>

namespace pinvale {

namespace {

constexpr std::array<int, 7> kTeamHandicapPercents{100, 95, 90, 85, 80, 75, 70};

} // namespace

const QStringList& allowanceItems()
{
    static const QStringList items{QStringLiteral("Full"), QStringLiteral("95%"),  QStringLiteral("90 %"),
                                   QStringLiteral("85 %"), QStringLiteral("80 %"), QStringLiteral("75 %"),
                                   QStringLiteral("70 %")};
    return items;
}

int teamHandicapItem(std::optional<int> stored)
{
    // NULL is treated as 100, giving item 0. A stored 85 gives item 3, and a value not in the
    // table, such as 60, also falls back to 0.
    const auto found = std::find(kTeamHandicapPercents.begin(), kTeamHandicapPercents.end(), stored.value_or(100));
    return found == kTeamHandicapPercents.end() ? 0 : int(found - kTeamHandicapPercents.begin());
}

int teamHandicapPercent(int item)
{
    // An item outside 0..6, including -1 for no item, gives 100.
    return item >= 0 && item < int(kTeamHandicapPercents.size()) ? kTeamHandicapPercents[item] : 100;
}

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("M/d/yyyy"));
}

} // namespace pinvale
