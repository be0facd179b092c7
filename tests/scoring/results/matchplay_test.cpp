/*
 * Tests the match-play helpers. betResult turns the standing of each bet and press (front and back
 * nine arrays, press9, press18) into a count of bets won and a summary text for a bet kind, and
 * mirrored flips that result to the other side. pressAt and investment map a bet kind to the
 * values passed to the procedure. The rest covers game codes, initials and entry names, round
 * items, the all-play-all table and hole colours in the grid.
 */
#include "scoring/results/MatchPlay.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::results {
namespace {

// Unlisted slots stay kPressNotStarted so only the listed bets count; each list gives the standing
// of the original bet and then each press.
MatchBets nassau(std::initializer_list<int> front, std::initializer_list<int> back, int press9 = kPressNotStarted,
                 int press18 = kPressNotStarted)
{
    MatchBets bets;
    bets.front.fill(kPressNotStarted);
    bets.back.fill(kPressNotStarted);
    std::copy(front.begin(), front.end(), bets.front.begin());
    std::copy(back.begin(), back.end(), bets.back.begin());
    bets.press9 = press9;
    bets.press18 = press18;
    return bets;
}

// front and back keep their defaults; the investment kinds are read from press9 and press18 only.
MatchBets investmentBets(int press9, int press18)
{
    MatchBets bets;
    bets.press9 = press9;
    bets.press18 = press18;
    return bets;
}

struct BetCase
{
    const char* name;
    BetKind kind;
    MatchBets bets;
    int count;
    const char* text;
};

class BetTexts : public ::testing::TestWithParam<BetCase>
{
};

TEST_P(BetTexts, CountAndText)
{
    const BetCase& c = GetParam();
    const BetResult result = betResult(c.kind, c.bets);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.text, QString::fromUtf8(c.text));
}

// Each started bet counts +1, -1 or 0 by its sign, plus one for the total. TwoDownPresses gives +1
// +1 0 on the front, -1 -1 on the back, and a total of 3 - 2 = +1 for another +1, so the count is
// 1. The investment kinds count press9 - press18, as in -2 - (-5) = 3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BetTexts,
    ::testing::Values(
        BetCase{"NassauUpFrontDownBack", BetKind::Nassau, nassau({2}, {-1}), 1,
                "Out..+2  In..-1 Total:+1....(+1 bets)"},
        BetCase{"NassauSquare", BetKind::Nassau, nassau({0}, {0}), 0, "Out..E  In..E Total: E....(0 bets)"},
        BetCase{"TwoDownPresses", BetKind::TwoDownAutoPress, nassau({3, 1, 0}, {-2, -1}), 1,
                "Out..+3,+1, E  In..-2, -1 Total:+1....(+1 bets)"},
        BetCase{"OneDownPressesBack", BetKind::OneDownAutoPress, nassau({-1, -1}, {1, 2, 0}), 0,
                "Out..-1,-1  In..+1, +2, E Total: E....(0 bets)"},
        BetCase{"PressOn9And18SquareAfter8", BetKind::PressOn9And18, nassau({0}, {-1}, kPressNotStarted, -1), -3,
                "Out..E  In..-1, -1 Total:-1....(-3 bets)"},
        BetCase{"PressOn9And18Played", BetKind::PressOn9And18, nassau({1}, {1}, -1, 0), 2,
                "Out..+1,-1  In..+1, E Total:+2....(+2 bets)"},
        BetCase{"PressOn9Won", BetKind::PressOn9And18, nassau({-1}, {0}, 1, kPressNotStarted), -1,
                "Out..-1, +1  In..E Total:-1....(-1 bets)"},
        BetCase{"ParInvestment", BetKind::ParInvestment, investmentBets(-2, -5), 3, "Total:**(+3 bets)"},
        BetCase{"BogeyInvestmentEven", BetKind::BogeyInvestment, investmentBets(-1, -1), 0, "Total:**(0 bets)"},
        BetCase{"BogeyInvestmentLost", BetKind::BogeyInvestment, investmentBets(-4, -1), -3, "Total:**(-3 bets)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchBetKinds, PressAndInvestmentPassedToTheProcedure)
{
    // Both auto-press kinds pass the number of holes down that starts a press, and Nassau uses the
    // same value as two-down.
    EXPECT_EQ(pressAt(BetKind::OneDownAutoPress), 1);
    EXPECT_EQ(pressAt(BetKind::TwoDownAutoPress), 2);
    EXPECT_EQ(pressAt(BetKind::Nassau), 2);
    EXPECT_EQ(investment(BetKind::Nassau), match_invest::kNassau);
    EXPECT_EQ(investment(BetKind::PressOn9And18), match_invest::kNassau);
    EXPECT_EQ(investment(BetKind::ParInvestment), match_invest::kPar);
    EXPECT_EQ(investment(BetKind::BogeyInvestment), match_invest::kBogey);
}

TEST(MatchBetKinds, MirrorSwapsSignsAndCount)
{
    // Mirroring negates every standing and the count: +2/-1 becomes -2/+1.
    const BetResult mirror = mirrored(betResult(BetKind::Nassau, nassau({2}, {-1})));
    EXPECT_EQ(mirror.count, -1);
    EXPECT_EQ(mirror.text, QStringLiteral("Out..-2  In..+1 Total:-1....(-1 bets)"));
}

TEST(MatchSideTypes, FromTheGameCode)
{
    struct Case
    {
        int code;
        bool offLow;
        std::optional<int> side;
    };
    for (const Case& c : {Case{0, false, 0}, Case{8, true, 8}, Case{10003, false, 3}, Case{911, false, 10},
                          Case{928, true, 10}, Case{1911, false, 10}, Case{931, false, 20}, Case{948, true, 30},
                          Case{10941, true, 30}, Case{51, false, 0}, Case{1051, false, 0}, Case{168, false, 1},
                          Case{2868, false, 8}, Case{10151, false, 1}, Case{41361, false, 3},
                          Case{-309, false, std::nullopt}, Case{9, false, std::nullopt}}) {
        // Unrecognised codes give an empty optional rather than a side type.
        EXPECT_EQ(matchSideType(c.code, c.offLow), c.side) << c.code << " off low " << c.offLow;
    }
    // Only side type 10 of these two counts as individual sides.
    EXPECT_TRUE(individualSides(10));
    EXPECT_FALSE(individualSides(8));
}

TEST(MatchNames, InitialsAndEntryNames)
{
    // "Last, First" gives first then last initial; surrounding spaces are trimmed, a single word
    // gives one initial, and a middle "Jr." is skipped.
    EXPECT_EQ(PlayerInitials(QStringLiteral("  Smith, John")), QStringLiteral("J.S."));
    EXPECT_EQ(PlayerInitials(QStringLiteral("John Smith")), QStringLiteral("J.S."));
    EXPECT_EQ(PlayerInitials(QStringLiteral("Smith")), QStringLiteral("S."));
    EXPECT_EQ(PlayerInitials(QStringLiteral("Evans, Jr., William")), QStringLiteral("W.E."));
    // One letter from each hyphen-separated part, with no dots.
    EXPECT_EQ(TeamInitials(QStringLiteral("  Smith-Jones-Brown")), QStringLiteral("SJB"));
    // With two players, their last names are joined by "-", dropping first names and the ".4"
    // handicap suffix; one player's name passes through unchanged.
    EXPECT_EQ(matchEntryName({QStringLiteral("   Smith, John.4"), QStringLiteral("   Jones, Al")}, 2),
              QStringLiteral("Smith-Jones"));
    EXPECT_EQ(matchEntryName({QStringLiteral("   Smith, John.4")}, 1), QStringLiteral("   Smith, John.4"));
}

TEST(MatchRounds, ItemsFromTheStartRoundAndAllRounds)
{
    // Items run from the start round (first argument) to the third argument, and there are none
    // when the start is past it.
    EXPECT_EQ(roundItems(1, 4, 2), (QStringList{"Rnd 1", "Rnd 2"}));
    EXPECT_TRUE(roundItems(3, 1, 2).isEmpty()) << "round 3 is not scored yet";
    EXPECT_EQ(roundItems(3, 1, 3), QStringList{"Rnd 3"});
    EXPECT_EQ(roundsToRun(allRoundsItem(), 2, 1, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(roundsToRun(QStringLiteral("Rnd 3"), 0, 3, 0), std::vector<int>{3})
        << "the last round item of a game without finished rounds is that round, not every finished one";
    EXPECT_EQ(roundsToRun(QStringLiteral("Rnd 2"), 1, 1, 2), std::vector<int>{2});
}

// Every result is filed under the lower index and mirrored for the other entry. A's total is 2 - 1
// = 1, B's is -2 + 1 = -1 and C's is 1 - 1 = 0. Nodes are ordered by total, highest first, and a
// unit of 3 adds money: $3, $0 and $-3.
TEST(MatchAllPlayAll, OrderTotalsMirrorAndCurrency)
{
    const std::vector<AllPlayEntry> entries{{"  A", 1}, {"  B", 2}, {"  C", 3}};
    const std::map<std::pair<int, int>, int> counts{{{0, 1}, 2}, {{0, 2}, -1}, {{1, 2}, 1}};
    int calls = 0;
    const PairBetsFn bets = [&](int one, int two, int) {
        ++calls;
        const int count = counts.at({one, two});
        return std::optional<BetResult>(BetResult{count, QStringLiteral("Total:%1%2").arg(count > 0 ? "+" : "").arg(count)});
    };
    const auto nodes = allPlayAll(entries, {1}, 3, bets);
    ASSERT_TRUE(nodes);
    EXPECT_EQ(calls, 3) << "each unordered pair once in a one-round run";
    ASSERT_EQ(nodes->size(), 3u);
    EXPECT_EQ((*nodes)[0].text, QStringLiteral("  A (1)    $3"));
    EXPECT_EQ((*nodes)[1].text, QStringLiteral("  C (0)    $0"));
    EXPECT_EQ((*nodes)[2].text, QStringLiteral("  B (-1)    $-3"));
    // B's child against A shows the mirrored -2 of the (0, 1) result.
    EXPECT_EQ((*nodes)[2].children[0], std::make_pair(QStringLiteral("  A (-2)"), QStringLiteral("Total:-2")));

    // Several rounds: every ordered pair for every round, children marked with the round.
    calls = 0;
    const PairBetsFn even = [&](int, int, int) {
        ++calls;
        return std::optional<BetResult>(BetResult{0, QStringLiteral("E")});
    };
    const auto rounds = allPlayAll(entries, {1, 2}, 1, even);
    ASSERT_TRUE(rounds);
    // 3 * 2 ordered pairs times 2 rounds gives 12 calls.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ((*rounds)[0].text, QStringLiteral("  A (0)")) << "equal totals keep list order, no currency at 1";
    EXPECT_EQ((*rounds)[1].text, QStringLiteral("  B (0)"));
    EXPECT_EQ((*rounds)[0].children[1].first, QStringLiteral("R2-  B (0)"));

    const PairBetsFn failing = [](int, int, int) { return std::optional<BetResult>(); };
    // A single failed pair result makes the whole table empty.
    EXPECT_FALSE(allPlayAll(entries, {1}, 1, failing));
}

// For match kinds the lower score on a hole turns that side green, and equal or missing scores
// leave both colours invalid. For investment kinds a negative entry marks side one's hole and a
// positive one side two's, pink; back[8] maps to hole 18.
TEST(MatchGridColours, LowerScoreGreenEmptyHoleNeitherInvestmentFell)
{
    HoleScores one{}, two{};
    one[0] = 4;
    two[0] = 5;
    one[1] = 5;
    two[1] = 4;
    two[2] = 4; // side one has no score on hole 3
    one[3] = 4;
    two[3] = 4;
    const HoleColours nassauColours = holeColours(BetKind::Nassau, nassau({0}, {0}), one, two);
    EXPECT_EQ(nassauColours.one[0], moneyGreen());
    EXPECT_FALSE(nassauColours.two[0].isValid());
    EXPECT_EQ(nassauColours.two[1], moneyGreen());
    EXPECT_FALSE(nassauColours.one[2].isValid());
    EXPECT_FALSE(nassauColours.two[2].isValid());
    EXPECT_FALSE(nassauColours.one[3].isValid() || nassauColours.two[3].isValid());

    MatchBets fell;
    fell.front[0] = -1; // only side one fell on hole 1
    fell.back[8] = 1;   // only side two on hole 18
    const HoleColours investment = holeColours(BetKind::BogeyInvestment, fell, one, two);
    EXPECT_EQ(investment.one[0], QColor(255, 213, 213));
    EXPECT_FALSE(investment.two[0].isValid());
    EXPECT_EQ(investment.two[17], QColor(255, 213, 213));
    EXPECT_EQ(leaderAqua(), QColor(0, 255, 255));
    EXPECT_EQ(moneyGreen(), QColor(192, 220, 192));
}

} // namespace
} // namespace pinvale::results
