/*
 * Checks the league scheduler, whose team orders list matches as consecutive pairs of team codes.
 * leagueRoundPlace finds a season round's row and cycle among rounds of its own match type.
 * leagueRoundOrder turns that place into an order, and DivisionSchedule builds one row directly.
 * Type 0 pairs teams within a division and types 1 and 2 pair the divisions that divisionPairs
 * lists. Placement failures return no value and can explain why, and the last test covers how
 * names appear in printed match lines.
 */
#include "teesheet/roundrobin/LeagueSchedule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace pinvale::teesheet {
namespace {

TEST(LeagueSchedule, WorkedExamplesOfTheSeason)
{
    // Two divisions of six, league round 1 of type 1.
    EXPECT_EQ(leagueRoundOrder({1}, 1, 6, 2),
              (std::vector<int>{0, 11, 10, 1, 2, 13, 12, 3, 4, 15, 14, 5}));
    // The sixth type-1 round of six teams per division is the identity row.
    const std::vector<int> types(6, 1);
    // Worked: codes 0–5 are the first division's teams and 10–15 the second's; round 1 pairs 0
    // with 11 and 10 with 1, while this round pairs each team with the same place across.
    EXPECT_EQ(leagueRoundOrder(types, 6, 6, 2), (std::vector<int>{0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 5, 15}));
    // Four divisions: the seventh type-1 round (cycle 1) pairs divisions 0 with 3 and 1 with 2.
    const auto place = leagueRoundPlace(std::vector<int>(7, 1), 7, 6);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->cycle, 1);
    EXPECT_EQ(place->row, 0);
    const auto order = leagueRoundOrder(std::vector<int>(7, 1), 7, 6, 4);
    ASSERT_TRUE(order);
    EXPECT_EQ(std::vector<int>(order->begin(), order->begin() + 8), (std::vector<int>{0, 31, 30, 1, 10, 21, 20, 11}));
}

TEST(LeagueSchedule, RowsCountTheRoundsOfTheSameType)
{
    // Types 0 walk rows 0..T−2, types 1 and 2 rows 0..T−1, each counting only its own rounds.
    const std::vector<int> season = {0, 1, 0, 2, 1, 0, 0, 0, 0, 0};
    // Worked: round 3 is the second type-0 round, so row 1. Round 10 is the seventh type-0 round,
    // and six teams give type 0 only five rows, so it wraps to row 1 of cycle 1.
    const std::vector<std::tuple<int, int, int>> cases = {
        {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}, {6, 2, 0}, {10, 1, 1},
    };
    for (const auto& [round, row, cycle] : cases) {
        const auto place = leagueRoundPlace(season, round, 6);
        ASSERT_TRUE(place) << round;
        EXPECT_EQ(place->row, row) << round;
        EXPECT_EQ(place->cycle, cycle) << round;
    }
}

TEST(LeagueSchedule, RoundsThatCannotBePlacedSayWhy)
{
    QString problem;
    EXPECT_FALSE(leagueRoundOrder({0, 3}, 2, 6, 2, &problem));
    EXPECT_EQ(problem, "League round 2 has match type 3; a match type is 0, 1 or 2.");
    EXPECT_FALSE(leagueRoundOrder(std::vector<int>(30, 0), 25, 6, 2, &problem));
    EXPECT_TRUE(problem.startsWith("League round 25 is not a round of the season")) << problem.toStdString();
    // Two divisions have no type-2 pairing (the {2, 2, 0} case below), so the round has no
    // matches.
    EXPECT_FALSE(leagueRoundOrder({2}, 1, 6, 2, &problem));
    EXPECT_EQ(problem, "League round 1 has no matches for this division set-up.");
}

TEST(LeagueSchedule, UnsupportedCombinationsPlaceNoTeam)
{
    // Each tuple is tried at row 0 with six teams, and each must return no order at all.
    const std::vector<std::tuple<int, int, int>> cases = {
        // divisions, type, cycle
        {2, 2, 0}, {1, 1, 0}, {1, 2, 0}, {8, 1, 4}, {8, 2, 3}, {4, 3, 0}, {3, 1, 0},
    };
    for (const auto& [divisions, type, cycle] : cases)
        EXPECT_FALSE(DivisionSchedule(type, 0, cycle, 6, divisions)) << divisions << " " << type << " " << cycle;
}

// Over divisions 1, 2, 4, 8 and T 6, 8, 10.
TEST(LeagueSchedule, EveryRoundIsMatchesAndEveryCyclePairsTheDivisionsOnce)
{
    for (int d : {1, 2, 4, 8})
        for (int t : {6, 8, 10}) {
            SCOPED_TRACE(testing::Message() << d << " divisions of " << t);
            // A round passes when its length is even and no code repeats; each pair is keyed
            // smaller code first, so both seatings count as one meeting.
            auto checkRound = [&](const std::vector<int>& order, std::map<std::pair<int, int>, int>& met) {
                EXPECT_EQ(order.size() % 2, 0u);
                EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
                for (std::size_t k = 0; k + 1 < order.size(); k += 2)
                    ++met[std::minmax(order[k], order[k + 1])];
            };
            std::map<std::pair<int, int>, int> within;
            for (int row = 0; row < t - 1; ++row) {
                const auto order = DivisionSchedule(0, row, 0, t, d);
                ASSERT_TRUE(order);
                EXPECT_EQ(order->size(), std::size_t(d * t));
                checkRound(*order, within);
            }
            for (int div = 0; div < d; ++div)
                for (int a = 0; a < t; ++a)
                    for (int b = a + 1; b < t; ++b)
                        EXPECT_EQ((within[{leagueTeamCode(div, a), leagueTeamCode(div, b)}]), 1);
            // The map holding only T(T−1)/2 pairs per division leaves room for no cross-division
            // meeting.
            EXPECT_EQ(within.size(), std::size_t(d * t * (t - 1) / 2));

            for (int type : {1, 2})
                for (int cycle = 0; cycle < 5; ++cycle) {
                    const auto pairs = divisionPairs(d, type, cycle);
                    std::map<std::pair<int, int>, int> across;
                    for (int row = 0; row < t; ++row) {
                        const auto order = DivisionSchedule(type, row, cycle, t, d);
                        // A cycle without division pairs must give no order for any row, and one
                        // with pairs must give an order for every row.
                        ASSERT_EQ(order.has_value(), !pairs.empty());
                        if (order)
                            checkRound(*order, across);
                    }
                    if (pairs.empty())
                        continue;
                    for (const auto& [p, q] : pairs)
                        for (int a = 0; a < t; ++a)
                            for (int b = 0; b < t; ++b)
                                EXPECT_EQ((across[std::minmax(leagueTeamCode(p, a), leagueTeamCode(q, b))]), 1);
                    // Each team of one paired division meets each team of the other exactly once,
                    // T·T meetings per pair, and no other pair meets.
                    EXPECT_EQ(across.size(), pairs.size() * std::size_t(t * t));
                }
        }
}

TEST(LeagueSchedule, SeasonNamesFollowTheTeamSize)
{
    // Teams of one or two keep "Last,First" trimmed, with the blank after the comma dropped.
    // Larger teams keep the surname only, taken before a comma or as the last word. Blank names
    // print as Dummy.
    const std::vector<std::tuple<QString, int, QString>> cases = {
        {"  Smith, John ", 2, "Smith,John"}, {"Smith,John", 1, "Smith,John"}, {"", 2, "Dummy"},
        {"Smith, John", 3, "Smith"},        {"John Smith", 4, "Smith"},      {"   ", 4, "Dummy"},
    };
    for (const auto& [name, ppt, shown] : cases)
        EXPECT_EQ(seasonName(name, ppt), shown) << name.toStdString();
    // A slot without players (none entered, or only blank entries) is no team: its opponent has a bye, and two
    // such slots make no match.
    const std::map<int, QStringList> players = {
        {0, {"Ames, Al", "Baker, Bo"}}, {11, {"Cole, Cy", ""}}, {4, {"", " "}}};
    // Worked: 0 meets 11, whose blank second player prints as Dummy. Slot 5 has no entry, so its
    // opponent 0 gets a bye, printed in slot order. Slots 4 and 5 both lack players and give no
    // line.
    EXPECT_EQ(seasonMatchLines({0, 11, 5, 0, 4, 5}, players, 2),
              (QStringList{"Ames,Al-Baker,Bo VS Cole,Cy-Dummy", "bye VS Ames,Al-Baker,Bo"}));
}

} // namespace
} // namespace pinvale::teesheet
