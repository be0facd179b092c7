/*
 * Tests spreadPairings, which puts n teams into groups of a given size in each round so that the
 * same teams meet as seldom as possible. It also tests the cost type and the offer rule and texts
 * for the button that runs it. referenceGroups is a slow rendering of the search: round 1 is the
 * field in order, and each later round starts from that same order and keeps any swap of two teams
 * that lowers the cost, recomputing the cost in full after every trial. rematchTooSoon and the
 * round-robin tests check the stricter twosome schedule, where every pair meets before any pair
 * meets again. groupsOf turns one round's group numbers into sets of players counted from 1.
 */
#include "teesheet/PairingSpread.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace pinvale::teesheet {
namespace {

// The Part's rule written plainly: the full cost recomputed from the pair table after every trial swap.
std::vector<std::vector<int>> referenceGroups(int n, int per, int rounds)
{
    std::vector<std::vector<int>> pairs(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
    // The cost is the largest meeting count times the sum of counts, paired with the number of
    // pairs that have met. The test below shows it compares as the fraction of the two. Example:
    // two pairs met once and one pair twice give sum 4, met 3, largest 2, so {8, 3}.
    auto cost = [&]() -> SpreadCost {
        std::int64_t sum = 0, met = 0;
        int largest = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (pairs[a][b] > 0) {
                    sum += pairs[a][b];
                    ++met;
                    largest = std::max(largest, pairs[a][b]);
                }
        if (met == 0 || n < 2)
            return {};
        return {largest * sum, met};
    };
    // Adds delta for every pair in the same group, keeping both halves of the symmetric table
    // equal.
    auto addPairs = [&](const std::vector<int>& group, int delta) {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (group[a] == group[b]) {
                    pairs[a][b] += delta;
                    pairs[b][a] += delta;
                }
    };
    std::vector<std::vector<int>> all;
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> group(static_cast<std::size_t>(n));
        // Integer division groups the field in order: with per 2 and n 8, the groups are
        // 0,0,1,1,2,2,3,3.
        for (int t = 0; t < n; ++t)
            group[t] = t / per;
        // This round's pairs are added before the search, so the cost covers the earlier rounds
        // plus the starting split.
        addPairs(group, 1);
        // Round 1 is never searched. The swap loops start at index 1, so team 0 never moves and at
        // least three teams are needed to have any candidate pair.
        if (r > 0 && n >= 3) {
            SpreadCost best = cost();
            bool improved = true;
            // Passes repeat until a whole pass keeps no swap. A kept swap stays, and the rest of
            // the pass continues from the new grouping.
            while (improved) {
                improved = false;
                for (int d = 1; d <= n - 2; ++d)
                    for (int f = d + 1; f <= n - 1; ++f) {
                        // Swapping two teams of the same group changes nothing, so such pairs are
                        // skipped.
                        if (group[d] == group[f])
                            continue;
                        addPairs(group, -1);
                        std::swap(group[d], group[f]);
                        addPairs(group, 1);
                        const SpreadCost c = cost();
                        if (c < best) {
                            best = c;
                            improved = true;
                        } else {
                            // A swap that does not lower the cost is undone in the same three
                            // steps, restoring both the grouping and the pair table.
                            addPairs(group, -1);
                            std::swap(group[d], group[f]);
                            addPairs(group, 1);
                        }
                    }
            }
        }
        all.push_back(group);
    }
    return all;
}

// Twosomes in which some pair meets again before every pair has met as often (n - 1 rounds make a cycle).
bool rematchTooSoon(const std::vector<std::vector<int>>& groups, int n)
{
    // Pair meetings are counted round by round against a limit of r / (n - 1) + 1. For n = 8,
    // rounds 0 to 6 allow one meeting and round 7 allows two.
    std::map<std::pair<int, int>, int> met;
    for (std::size_t r = 0; r < groups.size(); ++r)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (groups[r][std::size_t(a)] == groups[r][std::size_t(b)] && ++met[{a, b}] > int(r) / (n - 1) + 1)
                    return true;
    return false;
}

// Players (1 up) of each group of round r, groups in group order.
std::vector<std::set<int>> groupsOf(const SpreadResult& result, int r)
{
    const auto& group = result.groups[std::size_t(r)];
    // Sized by the largest group number plus one, so the vector index is the group number.
    std::vector<std::set<int>> sets(std::size_t(*std::max_element(group.begin(), group.end()) + 1));
    for (std::size_t t = 0; t < group.size(); ++t)
        sets[std::size_t(group[t])].insert(int(t) + 1);
    return sets;
}

TEST(PairingSpread, EightPlayersInTwosomesOverThreeRounds)
{
    const SpreadResult result = spreadPairings(8, 2, 3);
    using G = std::vector<std::set<int>>;
    EXPECT_EQ(groupsOf(result, 0), (G{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    EXPECT_EQ(groupsOf(result, 1), (G{{1, 3}, {4, 5}, {6, 7}, {2, 8}}));
    EXPECT_EQ(groupsOf(result, 2), (G{{1, 4}, {3, 6}, {5, 8}, {2, 7}}));
    // Round 2 runs from the end of the field: the first group tees off last.
    const std::vector<int> round2 = {8, 2, 7, 6, 5, 4, 3, 1};
    EXPECT_EQ(result.orders[1], round2);
    EXPECT_EQ(result.orders[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(PairingSpread, EightPlayersInFoursomes)
{
    const SpreadResult result = spreadPairings(8, 4, 3);
    using G = std::vector<std::set<int>>;
    EXPECT_EQ(groupsOf(result, 0), (G{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(groupsOf(result, 1), (G{{1, 4, 5, 6}, {2, 3, 7, 8}}));
    EXPECT_EQ(groupsOf(result, 2), (G{{1, 4, 7, 8}, {2, 3, 5, 6}}));
    for (const auto& group : result.groups)
        EXPECT_EQ(group[0], 0) << "team 1 stays in the first group";
}

TEST(PairingSpread, SameOrdersAsThePlainRuleOnRandomFields)
{
    // A fixed seed makes the 40 trials repeat run after run.
    QRandomGenerator random(20261214);
    for (int trial = 0; trial < 40; ++trial) {
        // bounded excludes its upper end. So per is 2 to 4, there are at least 3 groups and at
        // most 40 / per (so n is at most 40), and rounds run from 2 to 6.
        const int per = random.bounded(2, 5);
        const int groups = random.bounded(std::max(3, 5 / per + 1), 40 / per + 1);
        const int n = groups * per;
        const int rounds = random.bounded(2, 7);
        SCOPED_TRACE(testing::Message() << n << " teams, per " << per << ", " << rounds << " rounds");
        const auto reference = referenceGroups(n, per, rounds);
        // Where the plain search would rematch twosomes too soon, spreadPairings uses a round
        // robin instead, so those trials are left to the tests below.
        if (per == 2 && rematchTooSoon(reference, n))
            continue; // a season of matches then follows the round robin, checked below
        EXPECT_EQ(spreadPairings(n, per, rounds).groups, reference);
    }
}

// A season of matches (twosomes of teams) for every even field of 4 to 40 teams over 1 to 24 rounds: each round
// pairs the whole field in matches that tee off side by side, and no two teams meet again before every pair has
// met as often (a full cycle of n - 1 rounds brings every pair together once more).
TEST(PairingSpread, TwosomesMeetEveryOpponentBeforeAnyRematch)
{
    for (int n = 4; n <= 40; n += 2)
        for (int rounds = 1; rounds <= kSpreadMaxRounds; ++rounds) {
            SCOPED_TRACE(testing::Message() << n << " teams, " << rounds << " rounds");
            const SpreadResult result = spreadPairings(n, 2, rounds);
            ASSERT_EQ(int(result.groups.size()), rounds);
            std::vector<std::vector<int>> met(std::size_t(n), std::vector<int>(std::size_t(n), 0));
            for (int r = 0; r < rounds; ++r) {
                const auto& group = result.groups[std::size_t(r)];
                const auto& order = result.orders[std::size_t(r)];
                ASSERT_EQ(int(group.size()), n);
                std::map<int, std::vector<int>> matches;
                for (int t = 0; t < n; ++t)
                    matches[group[std::size_t(t)]].push_back(t);
                // n / 2 distinct group numbers means the whole field sits in n / 2 matches.
                ASSERT_EQ(int(matches.size()), n / 2) << "round " << r + 1 << ": pairs in the round";
                std::set<int> orders(order.begin(), order.end());
                ASSERT_EQ(int(orders.size()), n) << "round " << r + 1 << ": one tee order each";
                for (const auto& [g, teams] : matches) {
                    ASSERT_EQ(teams.size(), 2u) << "round " << r + 1 << ", match " << g << ": nobody twice a night";
                    const int a = teams[0], b = teams[1];
                    // Tee positions one apart mean the two teams of a match start side by side.
                    EXPECT_EQ(std::abs(order[std::size_t(a)] - order[std::size_t(b)]), 1)
                        << "round " << r + 1 << ": teams " << a + 1 << " and " << b + 1 << " tee off together";
                    // The pre-increment counts this meeting before comparing it with the limit for
                    // round r.
                    EXPECT_LE(++met[std::size_t(a)][std::size_t(b)], r / (n - 1) + 1)
                        << "round " << r + 1 << ": teams " << a + 1 << " and " << b + 1 << " meet again too soon";
                }
                // At the end of each full cycle every pair has met exactly as many times as there
                // have been cycles. With n = 4, that is once after round 3 and twice after round
                // 6.
                if ((r + 1) % (n - 1) == 0) {
                    for (int a = 0; a < n; ++a)
                        for (int b = a + 1; b < n; ++b) {
                            EXPECT_EQ(met[std::size_t(a)][std::size_t(b)], (r + 1) / (n - 1))
                                << "after round " << r + 1 << ": teams " << a + 1 << " and " << b + 1;
                        }
                }
            }
            // Round 1 must equal the plain in-order split 0,0,1,1,... whatever the number of
            // rounds.
            EXPECT_EQ(result.groups[0], referenceGroups(n, 2, 1)[0]) << "round 1 keeps the field's tee order";
        }
}

// League B: eight teams over seven rounds, where the search alone leaves two re-matches and two pairs that never
// meet. The season is a round robin; round 1 stays as the field tees off and team 1 leads every round.
TEST(PairingSpread, EightTeamsOverSevenRoundsMeetOnceEach)
{
    // Confirms the plain search would repeat a match here, so this test really exercises the
    // round-robin schedule.
    ASSERT_TRUE(rematchTooSoon(referenceGroups(8, 2, 7), 8)) << "the search alone repeats a match";
    const SpreadResult result = spreadPairings(8, 2, 7);
    using G = std::vector<std::set<int>>;
    EXPECT_EQ(groupsOf(result, 0), (G{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    std::set<std::pair<int, int>> pairs;
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(result.groups[std::size_t(r)][0], 0) << "round " << r + 1;
        for (const auto& match : groupsOf(result, r))
            EXPECT_TRUE(pairs.emplace(*match.begin(), *match.rbegin()).second) << "round " << r + 1;
    }
    // 28 is 8 × 7 / 2, so every pair meets exactly once.
    EXPECT_EQ(pairs.size(), 28u);
}

TEST(PairingSpread, CostsCompareExactly)
{
    // 7/3 and 2.3333334 differ only past a float's precision.
    EXPECT_TRUE((SpreadCost{7, 3} < SpreadCost{70000001, 30000000}));
    // Equal fractions are not less than each other, whatever the terms.
    EXPECT_FALSE((SpreadCost{14, 6} < SpreadCost{7, 3}));
    // A default cost, standing for nothing met, compares greater than any real cost.
    EXPECT_TRUE((SpreadCost{5, 1} < SpreadCost{}));
}

struct OfferCase
{
    const char* name;
    SpreadShape shape;
    int teams;
    bool offered;
};

TEST(PairingSpread, WhenTheButtonIsOffered)
{
    SpreadShape base;
    base.rounds = 3;
    base.xsome = 4;
    // Copies base and applies one change, so each case differs from the base shape in just the
    // fields it sets.
    auto with = [base](auto change) {
        SpreadShape s = base;
        change(s);
        return s;
    };
    // Bounds shown by the table: with the base shape, 5 and 160 teams are offered, while 4 and 161
    // are not.
    const OfferCase cases[] = {
        {"twenty players in foursomes", base, 20, true},
        {"four teams", base, 4, false},
        {"five teams", base, 5, true},
        {"160 teams", base, 160, true},
        {"161 teams", base, 161, false},
        {"one round", with([](SpreadShape& s) { s.rounds = 1; }), 20, false},
        {"round robin", with([](SpreadShape& s) { s.roundRobin = true; }), 20, false},
        {"three players a team", with([](SpreadShape& s) { s.playersPerTeam = 3; s.xsome = 6; }), 20, false},
        {"per below 2", with([](SpreadShape& s) { s.playersPerTeam = 2; s.xsome = 2; }), 20, false},
        {"round 2 shown", with([](SpreadShape& s) { s.roundShown = 2; }), 20, false},
        {"league round 2 chosen", with([](SpreadShape& s) { s.leagueNight = true; s.leagueRoundChosen = 2; }), 20, false},
        {"league with divisions", with([](SpreadShape& s) { s.leagueNight = true; s.leagueHasDivisions = true; }), 20, false},
        {"league night round 1", with([](SpreadShape& s) { s.leagueNight = true; }), 20, true},
        {"league night of three-player teams in sixes",
         with([](SpreadShape& s) { s.leagueNight = true; s.playersPerTeam = 3; s.xsome = 6; }), 8, true},
        {"league night of five-player teams in tens",
         with([](SpreadShape& s) { s.leagueNight = true; s.playersPerTeam = 5; s.xsome = 10; }), 8, true},
        {"league night of three-player teams in threes",
         with([](SpreadShape& s) { s.leagueNight = true; s.playersPerTeam = 3; s.xsome = 3; }), 8, false},
    };
    for (const OfferCase& c : cases)
        EXPECT_EQ(spreadOffered(c.shape, c.teams), c.offered) << c.name;
}

TEST(PairingSpread, TextsOfTheQuestionAndTheRefusal)
{
    SpreadShape s;
    s.rounds = 3;
    s.xsome = 4;
    // Twelve fills foursomes exactly. Ten is 2 short of 12, the next multiple of xsome 4, so the
    // refusal asks for 2 dummy players.
    EXPECT_EQ(spreadRefusalText(s, 12), QString());
    EXPECT_EQ(spreadRefusalText(s, 10),
              "This will create foursome pairings across the 3 rounds \r\nspreading out the field so players are "
              "paired together minimally.\r\n\r\nCannot create pairings. Please first add under \"Players\",\r\n2 new "
              "dummy players to create even foursomes");
    s.leagueNight = true;
    s.playersPerTeam = 2;
    // A league night with two players per team switches the question to team matches and a season
    // schedule.
    EXPECT_EQ(spreadQuestionText(s), "This will create team matches across the 3 league rounds \r\nsetting up the "
                                     "season long schedule.\r\n\r\nCreate league schedule now?");
    EXPECT_EQ(spreadButtonCaption(true), "Create League Schedule");
}

} // namespace
} // namespace pinvale::teesheet
