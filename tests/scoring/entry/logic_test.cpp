// The pure pieces of score entry: walks between cards, the colours and counts of scores, totals and to-par texts.
#include "scoring/entry/RoundQuery.h"
#include "scoring/entry/RowWalk.h"
#include "scoring/entry/ScoreHighlight.h"
#include "scoring/entry/ScorePosting.h"
#include "scoring/entry/TotalsEntry.h"

#include <gtest/gtest.h>

using namespace pinvale::scoring;

namespace {

// A team of players as the grid lists them: each player's gross row and the view's net kinds, then the team's row.
std::vector<RowFacts> teamRows(int firstId, int players, std::vector<int> kinds)
{
    // Each player gets one RowFacts per kind; the team's row closes the block with id -99 and the
    // team flag set.
    std::vector<RowFacts> rows;
    for (int p = 0; p < players; ++p)
        for (int kind : kinds)
            rows.push_back({firstId + p, kind, false, p == 0 ? 1 : 10 + p});
    rows.push_back({-99, 0, true, 20});
    return rows;
}

// Team t's players take ids 100 × (t + 1) onward, so two teams of two give 100, 101, 200 and 201.
std::vector<RowFacts> field(int teams, int players, std::vector<int> kinds)
{
    std::vector<RowFacts> rows;
    for (int t = 0; t < teams; ++t) {
        const auto team = teamRows(100 * (t + 1), players, kinds);
        rows.insert(rows.end(), team.begin(), team.end());
    }
    return rows;
}

// The players whose cards Down visits from the first card on, to the end.
std::vector<int> downWalk(const std::vector<RowFacts>& rows, const WalkRules& rules)
{
    // A player's card is recorded by its id and a team's row by its row index negated; the walk
    // ends when nextCardRow returns a negative row or the row it was given.
    std::vector<int> visited;
    int row = firstCardRow(rows, rules);
    while (row >= 0) {
        visited.push_back(rows[static_cast<std::size_t>(row)].team ? -row : rows[static_cast<std::size_t>(row)].playerId);
        const int next = nextCardRow(rows, row, rules);
        if (next == row)
            break;
        row = next;
    }
    return visited;
}

} // namespace

// Down reaches every card in views 0 to 3, one-ball (captains only) and totals-only (teams' rows only), including
// a team's last player with both net views shown.
TEST(RowWalks, DownVisitsEveryCardOnceInEveryView)
{
    struct Case
    {
        const char* what;
        std::vector<int> kinds;
        WalkRules rules;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {"gross only", {0}, {}, {100, 101, 200, 201}},
        {"with net rows", {0, 1}, {}, {100, 101, 200, 201}},
        {"with half-net rows", {0, 2}, {}, {100, 101, 200, 201}},
        {"both net views", {0, 1, 2}, {}, {100, 101, 200, 201}},
        {"one ball: captains only", {0, 1, 2}, {false, true}, {100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(downWalk(field(2, 2, c.kinds), c.rules), c.expected);
    }
    // Gross rows only: rows 0, 1 and 3, 4 are players and rows 2 and 5 the teams' rows, so
    // totals-only visits -2 and -5.
    const auto rows = field(2, 2, {0});
    EXPECT_EQ(downWalk(rows, {true, false}), (std::vector<int>{-2, -5})) << "totals-only: the teams' rows";
}

TEST(RowWalks, UpSettleTopAndBottom)
{
    // Per team: rows of player 100 (gross, net, half-net), then player 101's three rows, then the
    // team's row; player 201's gross row is row 10.
    const auto rows = field(2, 2, {0, 1, 2}); // rows 0..6 team 1 (6 the team), 7..13 team 2
    const WalkRules normal;
    EXPECT_EQ(previousCardRow(rows, 7, normal), 3) << "back past the team's row and net rows to player 101";
    EXPECT_EQ(previousCardRow(rows, 0, normal), 0);
    EXPECT_EQ(settleRow(rows, 5, normal), 3) << "a half-net row settles back on its gross row";
    EXPECT_EQ(settleRow(rows, 6, normal), 3) << "a team's row steps back";
    EXPECT_EQ(settleRow(rows, 6, {true, false}), 6);
    EXPECT_EQ(settleRow(rows, 0, {true, false}), 6) << "totals-only steps forward to the team's row";
    EXPECT_EQ(previousCardRow(rows, 6, {true, false}), 6) << "no team above: stays";
    EXPECT_EQ(firstCardRow(rows, normal), 0);
    EXPECT_EQ(lastCardRow(rows, normal), 10);
    EXPECT_EQ(lastCardRow(rows, {true, false}), 13);
    // With no rows every lookup gives -1.
    const std::vector<RowFacts> none;
    EXPECT_EQ(settleRow(none, 0, normal), -1);
    EXPECT_EQ(firstCardRow(none, normal), -1);
    EXPECT_EQ(nextCardRow(none, -1, normal), -1);
}

TEST(ToPar, Texts)
{
    EXPECT_EQ(toParText(3), "+3");
    EXPECT_EQ(toParText(-2), "-2");
    EXPECT_EQ(toParText(0), "E");
    EXPECT_EQ(toParText(QVariant()), "");
    // A null QVariant of type int gives an empty text, the same as an invalid one.
    EXPECT_EQ(toParText(QVariant(QMetaType(QMetaType::Int))), "");
}

TEST(OneBall, FormatsByPlayersPerTeam)
{
    // Whether a format is one-ball is checked against the number of players per team given first.
    EXPECT_TRUE(isOneBallFormat(2, 2009));
    EXPECT_TRUE(isOneBallFormat(2, 12));
    EXPECT_FALSE(isOneBallFormat(2, 2013));
    EXPECT_TRUE(isOneBallFormat(3, 3015));
    EXPECT_TRUE(isOneBallFormat(4, 4125));
    EXPECT_FALSE(isOneBallFormat(4, 4021));
    EXPECT_TRUE(isOneBallFormat(5, 5029));
    EXPECT_FALSE(isOneBallFormat(1, 1010));
}

TEST(Orders, AcrossAGameSwitch)
{
    // Game 0 falls back to TeeTime for no order or Entry; a game other than 0 offers no TeeTime
    // and falls back to Entry; Standing is kept in both.
    EXPECT_EQ(orderChoices(0, std::nullopt).selected, ScoreOrder::TeeTime);
    EXPECT_EQ(orderChoices(0, ScoreOrder::Entry).selected, ScoreOrder::TeeTime);
    EXPECT_EQ(orderChoices(0, ScoreOrder::Standing).selected, ScoreOrder::Standing);
    EXPECT_EQ(orderChoices(2, ScoreOrder::TeeTime).selected, ScoreOrder::Entry);
    EXPECT_FALSE(orderChoices(2, std::nullopt).items.contains(ScoreOrder::TeeTime));
    EXPECT_EQ(orderChoices(2, ScoreOrder::Standing).selected, ScoreOrder::Standing);
}

// Par 4 on every hole of group 1, par 3 on every hole of group 2.
class CellColours : public ::testing::Test
{
protected:
    // Par tables by course group: group 1 reads pars[0] and group 2 pars[1].
    ParTables pars{};
    HighlightOptions all;
    void SetUp() override
    {
        pars[0].fill(4);
        pars[1].fill(3);
        all.hiLite = all.eagles = all.birdies = all.pars = all.bogeys = all.doubles = true;
    }
};

TEST_F(CellColours, DifferencesToPar)
{
    const QColor plain = plainRowColour(0);
    // Scores from par - 5 to par + 20 on a par 4: -5 and +20 are left plain; +2 and +19 share the
    // same colour.
    const std::vector<std::pair<int, QColor>> cases{
        {-5, plain},           {-4, {255, 85, 170}},   {-2, {255, 138, 255}}, {-1, {102, 255, 255}},
        {0, {213, 252, 122}},  {1, {255, 255, 183}},   {2, {255, 216, 176}},  {19, {255, 216, 176}},
        {20, plain},
    };
    for (auto [d, colour] : cases) {
        SCOPED_TRACE(d);
        EXPECT_EQ(scoreCellColour(0, 5, 1, 4 + d, pars, all, {}), colour);
    }
    // A 4 on group 2's par 3 is one over, so it takes the same colour as +1 on group 1.
    EXPECT_EQ(scoreCellColour(0, 5, 2, 4, pars, all, {}), QColor(255, 255, 183)) << "group 2's par 3";
    HighlightOptions birdiesOnly = all;
    birdiesOnly.pars = false;
    // Only pars are unticked here, and a par is then left plain.
    EXPECT_EQ(scoreCellColour(0, 5, 1, 4, pars, birdiesOnly, {}), plain) << "an unticked type";
    HighlightOptions off = all;
    off.hiLite = false;
    // With hiLite off even a birdie (3 on a par 4) is left plain.
    EXPECT_EQ(scoreCellColour(0, 5, 1, 3, pars, off, {}), plain);
    EXPECT_EQ(scoreCellColour(0, 5, 1, std::nullopt, pars, all, {}), plain);
}

TEST_F(CellColours, OnlyTheDeepestKindShown)
{
    // With both net boxes only the half-net row (kind 2) is coloured; gross and net rows keep
    // their plain row colour.
    HighlightOptions both = all;
    both.netScores = both.halfNet = true;
    EXPECT_EQ(scoreCellColour(0, 1, 1, 3, pars, both, {}), plainRowColour(0));
    EXPECT_EQ(scoreCellColour(1, 1, 1, 3, pars, both, {}), plainRowColour(1));
    EXPECT_EQ(scoreCellColour(2, 1, 1, 3, pars, both, {}), QColor(102, 255, 255));
    HighlightOptions net = all;
    net.netScores = true;
    EXPECT_EQ(scoreCellColour(1, 1, 1, 3, pars, net, {}), QColor(102, 255, 255));
    EXPECT_EQ(scoreCellColour(0, 1, 1, 3, pars, net, {}), plainRowColour(0));
}

TEST_F(CellColours, SkinsPerGroupAndSpanningTees)
{
    // The lookup answers 3 as the winning score for any (kind, hole, from, to) and logs each
    // question.
    HighlightOptions skins;
    skins.hiLite = skins.skins = true;
    std::vector<std::tuple<int, int, int, int>> asked;
    const SkinLookup lookup = [&](int kind, int hole, int from, int to) -> std::optional<int> {
        asked.emplace_back(kind, hole, from, to);
        return 3;
    };
    // Without spanTees, group 2 asks about groups 2 to 2 only; a score equal to the answer is
    // coloured, and group 4 gets a colour of its own.
    EXPECT_EQ(scoreCellColour(0, 7, 2, 3, pars, skins, lookup), QColor(255, 85, 170));
    EXPECT_EQ(scoreCellColour(0, 7, 4, 3, pars, skins, lookup), QColor(150, 169, 233));
    EXPECT_EQ(scoreCellColour(0, 7, 2, 4, pars, skins, lookup), plainRowColour(0)) << "not the winning score";
    skins.spanTees = true;
    // With spanTees the question covers groups 1 to 5, as the fourth entry of the log shows.
    EXPECT_EQ(scoreCellColour(0, 7, 3, 3, pars, skins, lookup), QColor(235, 67, 84));
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], std::make_tuple(0, 7, 2, 2));
    EXPECT_EQ(asked[3], std::make_tuple(0, 7, 1, 5));
}

TEST(Counts, CaptionsKeepCountsAligned)
{
    // A zero count leaves the caption as it is; any other count fills the caption out with dots to
    // 11 characters, the count at the right: "Par...." and 42 give "Par......42".
    EXPECT_EQ(countCaption("Eagle-.", 0), "Eagle-.");
    EXPECT_EQ(countCaption("Eagle-.", 7), "Eagle-....7");
    EXPECT_EQ(countCaption("Par....", 42), "Par......42");
    EXPECT_EQ(countCaption("Dble+..", 123), "Dble+...123");
}

TEST(Totals, NinesAndTheTotal)
{
    // Either nine empty gives an empty total.
    EXPECT_EQ(sumOfNines("40", "42"), "82");
    EXPECT_EQ(sumOfNines("40", ""), "");
    // A totals text is at most three digits, and only a leading minus sign is accepted.
    EXPECT_TRUE(isTotalsText("-5"));
    EXPECT_TRUE(isTotalsText("123"));
    EXPECT_FALSE(isTotalsText("1234"));
    EXPECT_FALSE(isTotalsText("4-"));
    EXPECT_FALSE(isTotalsText("a"));

    // The texts are given as total, out, in and adjusted; when all are filled each becomes its own
    // value.
    const TotalsValues byNines = totalsValues({"82", "40", "42", "80", true}, {});
    EXPECT_EQ(byNines.out, 40);
    EXPECT_EQ(byNines.in, 42);
    EXPECT_EQ(byNines.total, 82);
    EXPECT_EQ(byNines.adjusted, 80);
    // With only the front nine filled nothing is set, and the total shown is empty.
    const TotalsValues halfNines = totalsValues({"", "40", "", "", true}, {});
    EXPECT_FALSE(halfNines.total || halfNines.out || halfNines.in || halfNines.adjusted);
    EXPECT_EQ(halfNines.shownTotal, "");
    // With no nines given, {true, true} puts the total into the back nine (in) and {true, false}
    // into the front nine (out).
    const TotalsValues backNine = totalsValues({"38", "", "", "", false}, {true, true});
    EXPECT_EQ(backNine.total, 38);
    EXPECT_EQ(backNine.in, 38);
    EXPECT_FALSE(backNine.out);
    const TotalsValues frontNine = totalsValues({"37", "", "", "", false}, {true, false});
    EXPECT_EQ(frontNine.out, 37);
    // An adjusted score without a total sets neither.
    const TotalsValues noTotal = totalsValues({"", "", "", "70", false}, {});
    EXPECT_FALSE(noTotal.total || noTotal.adjusted);

    // The name is trimmed; "(Front)" follows it with no space, " (Back)" with one.
    EXPECT_EQ(postedCourseName("  Oak Hills  ", {}), "Oak Hills");
    EXPECT_EQ(postedCourseName("Oak Hills ", {true, false}), "Oak Hills(Front)");
    EXPECT_EQ(postedCourseName("Oak Hills", {true, true}), "Oak Hills (Back)");
}

TEST(Clears, CaptionsQuestionsAndCodes)
{
    EXPECT_EQ(clearQuestion(ClearCode::PlayerRound), "WARNING: Clear Scores for seleced player this round?");
    EXPECT_EQ(clearCaption(ClearCode::AllBack), "Clear all players  Back  Nine for this round");
    EXPECT_EQ(static_cast<int>(ClearCode::AllFront), 9996);
    EXPECT_TRUE(clearsEveryone(ClearCode::AllRound));
    EXPECT_FALSE(clearsEveryone(ClearCode::PlayerBack));
    // ninerArgument(false, 0) gives 0 and ninerArgument(true, 1) gives 11.
    EXPECT_EQ(ninerArgument(false, 0), 0);
    EXPECT_EQ(ninerArgument(true, 1), 11);
}
