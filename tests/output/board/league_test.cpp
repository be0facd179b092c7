/*
 * Checks the pure builders of the league pages: medal points from a main event's team entries, the
 * season standings and the night's matches. Each takes plain values and returns a BoardPage whose
 * rows hold three column texts, so the tests compare the formatted strings directly.
 */
#include "output/board/LeaguePages.h"

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

// A team entry with the given place and players; the total defaults to 36.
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
    // The two 2s tie, so place 3 is skipped; the ninth entry's total is then set to the DNF mark.
    const int places[] = {1, 2, 2, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i)
        entries.push_back(medalEntry(i + 1, places[i], {QStringLiteral("Able%1, Ann").arg(i), "Baker, Bob"}));
    entries.back().total = results::DNF_MARK;
    const BoardPage page = leagueMedalPage(entries, 2);
    ASSERT_EQ(page.rows.size(), 9u);
    // Players show by last name joined with a slash; points run 4.0 for first, 1.0 for fourth and
    // 0.0 from fifth on.
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"     1.", " Able0/Baker", "     4.0"}));
    EXPECT_EQ(page.rows[1].texts[2], QStringLiteral("     3.0")); // tied entries share the place and its points
    EXPECT_EQ(page.rows[2].texts[2], QStringLiteral("     3.0"));
    EXPECT_EQ(page.rows[3].texts[2], QStringLiteral("     1.0"));
    EXPECT_EQ(page.rows[4].texts[2], QStringLiteral("     0.0"));
}

TEST(LeaguePages, SeasonTiesShareAPlaceAndTheNextPlaceSkips)
{
    // Season points are kept in tenths: 1005 shows as 100.5, 120 as 12.0 and 95 as 9.5, with teams
    // sorted highest first.
    std::vector<SeasonTeam> teams{
        {1, "Ann Able", 120}, {2, "Bob Baker", 95}, {3, "Cy Cole", 120}, {4, "Di Dean", 1005}};
    const BoardPage page = seasonPage(QStringLiteral("Tuesday"), 4, teams);
    // The title joins the league name, "- thru Round " and the round.
    EXPECT_EQ(page.title, QStringLiteral("Tuesday- thru Round 4"));
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"     1.", " Di Dean", " 100.5"}));
    // The two 120s share place 2 and the next team gets place 4, not 3.
    EXPECT_EQ(page.rows[1].texts[0], QStringLiteral("     2."));
    EXPECT_EQ(page.rows[2].texts[0], QStringLiteral("     2."));
    EXPECT_EQ(page.rows[2].texts[2], QStringLiteral("   12.0"));
    EXPECT_EQ(page.rows[3].texts[0], QStringLiteral("     4."));
    EXPECT_EQ(page.rows[3].texts[2], QStringLiteral("     9.5"));
}

TEST(LeaguePages, TheNightWritesTheWinnerFirstAndATieInTheOrderPaired)
{
    // The second team wins 125 to 35 in tenths, 12.5 to 3.5, so it is written first and the
    // loser's row gets "def.."; team and player points follow the same order, Cole's 20 and 15
    // before Able's 10 and 5.
    LeagueMatch won;
    won.firstName = QStringLiteral("Able/Baker");
    won.secondName = QStringLiteral("Cole/Dean");
    won.firstPoints = 35;
    won.secondPoints = 125;
    won.firstCaptain = QStringLiteral("Able");
    won.secondCaptain = QStringLiteral("Cole");
    won.firstTeamPoints = 10;
    won.secondTeamPoints = 20;
    won.positions = {{QStringLiteral("Able"), QStringLiteral("Cole"), 5, 15},
                     {QStringLiteral("Baker"), QStringLiteral("Dean"), 20, 0}};
    LeagueMatch tied;
    tied.firstName = QStringLiteral("Eve");
    tied.secondName = QStringLiteral("Fay");
    tied.firstPoints = tied.secondPoints = 20;
    // The tied match keeps its paired order, Eve then Fay, with "tie.." on the second row; a
    // spacer row ends the first match.
    const BoardPage page = leagueNightPage({won, tied}, true, true);
    EXPECT_EQ(page.leaguerows, 6);
    ASSERT_EQ(page.rows.size(), 10u);
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"   ", " Cole/Dean", "   12.5"}));
    EXPECT_EQ(page.rows[1].texts, (std::array<QString, 3>{"def..", " Able/Baker", "     3.5"}));
    EXPECT_EQ(page.rows[2].texts[1], QStringLiteral("    Tm Cole(2.0) vs Tm Able(1.0)"));
    EXPECT_EQ(page.rows[3].texts[1], QStringLiteral("    Cole(1.5) vs Able(0.5)"));
    EXPECT_EQ(page.rows[5].kind, RowKind::Spacer);
    EXPECT_EQ(page.rows[6].texts[1], QStringLiteral(" Eve"));
    EXPECT_EQ(page.rows[7].texts[0], QStringLiteral("tie.."));
    EXPECT_EQ(page.rows[7].texts[1], QStringLiteral(" Fay"));
}

} // namespace
} // namespace pinvale::board
