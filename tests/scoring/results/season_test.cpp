/*
 * Covers the season standings: the check on the chosen round range, its heading, and the tree
 * built from each team's points by round. Points are held in tenths, so 40 shows as 4.0. Teams are
 * ordered by total and then by team number. The last argument to seasonStandings decides whether
 * two surnames are joined by a slash or the captain's stored name is shown.
 */
#include "scoring/results/SeasonStandings.h"

#include <gtest/gtest.h>

namespace pinvale::results {
namespace {

// Rounds are numbered from 1, so round r fills rounds[r - 1]. Unlisted rounds stay as SeasonTeam
// leaves them, and the standings count them as 0.
SeasonTeam seasonTeam(int code, std::initializer_list<std::pair<int, int>> points, QString captain,
                      QString second = {})
{
    SeasonTeam team;
    team.team = code;
    for (const auto& [round, value] : points)
        team.rounds[static_cast<std::size_t>(round - 1)] = value;
    team.names = {captain, second, {}, {}};
    return team;
}

TEST(SeasonRange, BothChosenAndInOrder)
{
    EXPECT_FALSE(seasonRangeProblem(3, 3));
    EXPECT_EQ(seasonRangeProblem(5, 2), QStringLiteral("Starting Round cannot be greater than Ending Round!"));
    EXPECT_EQ(seasonRangeProblem(std::nullopt, 2), QStringLiteral("Must supply a start and end round!"));
    EXPECT_EQ(seasonHeading(1, 4), QStringLiteral("Season Standing (Round 1 thru Round 4)"));
}

TEST(SeasonStandingsTable, TotalsInTenthsOrderedByTotalThenTeam)
{
    const std::vector<SeasonTeam> teams{
        seasonTeam(7, {{1, 40}, {2, 25}, {3, 10}}, QStringLiteral("Smith, John"), QStringLiteral("Jones, Al")),
        seasonTeam(2, {{1, 10}, {3, 20}}, QStringLiteral("Brown, Bo"), QStringLiteral("Green, Cy")),
        seasonTeam(1, {{1, 30}}, QStringLiteral("White, Di"), QStringLiteral("Black, Ed")),
    };
    // Team 7 has 40 + 25 + 10 = 75 tenths, shown as 7.5. Teams 1 and 2 both have 30 tenths, so the
    // team number puts team 1 second.
    const auto nodes = seasonStandings(teams, 1, 3, 2);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].text, QStringLiteral("Smith/Jones ... (7.5)"));
    EXPECT_EQ(nodes[0].child, QStringLiteral("4.0|2.5|1.0"));
    EXPECT_EQ(nodes[0].obj.t0_tm, 7);
    EXPECT_EQ(nodes[0].obj.t0_score, 75);
    // 3.0 each: team 1 before team 2; the empty round 2 of team 2 counts 0.
    EXPECT_EQ(nodes[1].obj.t0_tm, 1);
    EXPECT_EQ(nodes[2].child, QStringLiteral("1.0|0.0|2.0"));

    // One round: one value. One-player teams: the captain's name as stored.
    const auto single = seasonStandings(teams, 3, 3, 1);
    EXPECT_EQ(single[0].text, QStringLiteral("Brown, Bo ... (2.0)"));
    EXPECT_EQ(single[0].child, QStringLiteral("2.0"));
}

} // namespace
} // namespace pinvale::results
