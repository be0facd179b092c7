#include "output/board/LeaguePages.h"

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

results::TTObj medalEntry(int team, int place, QStringList players, int total = 36)
{
    results::TTObj entry;
    entry.team_no = team;
    entry.place = place;
    entry.total = total;
    for (const QString& player : players)
        entry.pn.push_back(player);
    return entry;
}

TEST(LeaguePages, MedalPointsForHalfTheFieldOfNine)
{
    std::vector<results::TTObj> entries;
    const int places[] = {1, 2, 2, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i)
        entries.push_back(medalEntry(i + 1, places[i], {QStringLiteral("Able%1, Ann").arg(i), "Baker, Bob"}));
    entries.back().total = results::DNF_MARK;
    const BoardPage page = leagueMedalPage(entries, 2);
    ASSERT_EQ(page.rows.size(), 9u);
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"     1.", " Able0/Baker", "     4.0"}));
    EXPECT_EQ(page.rows[1].texts[2], QStringLiteral("     3.0")); // tied entries share the place and its points
    EXPECT_EQ(page.rows[2].texts[2], QStringLiteral("     3.0"));
    EXPECT_EQ(page.rows[3].texts[2], QStringLiteral("     1.0"));
    EXPECT_EQ(page.rows[4].texts[2], QStringLiteral("     0.0"));
}

TEST(LeaguePages, SeasonTiesShareAPlaceAndOnePlayerTeamsShowFullNames)
{
    std::vector<SeasonTeam> teams{{1, {"Ann Able"}, 120}, {2, {"Bob Baker"}, 95}, {3, {"Cy Cole"}, 120},
                                  {4, {"Di Dean"}, 1005}};
    const BoardPage page = seasonPage(QStringLiteral("Tuesday"), 4, teams);
    EXPECT_EQ(page.title, QStringLiteral("Tuesday- thru Round 4"));
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"     1.", " Di Dean", " 100.5"}));
    EXPECT_EQ(page.rows[1].texts[0], QStringLiteral("     2."));
    EXPECT_EQ(page.rows[2].texts[0], QStringLiteral("     2."));
    EXPECT_EQ(page.rows[2].texts[2], QStringLiteral("   12.0"));
    EXPECT_EQ(page.rows[3].texts[0], QStringLiteral("     4."));
    EXPECT_EQ(page.rows[3].texts[2], QStringLiteral("     9.5"));
}

} // namespace
} // namespace pinvale::board
