/*
 * Tests the league scorer from fixed score lines and teams. ScoreLines turns two 19-entry lines
 * (18 holes, then the total) into points for each side under a per-hole option and an extra
 * option. BuildHoleLine turns a side's holes into display text and values. FieldPoints and
 * BuildFieldPointsNodes give points by place, and SetNodeTotals adds team and player points.
 * PairTeams pairs the teams, and BuildPairingNode builds a node and its child lines for each pair,
 * asking a NetHolesFn for net holes only when a player receives strokes.
 */
#include "scoring/results/LeagueScorer.h"

#include <gtest/gtest.h>

namespace pinvale::results {
namespace {

using Line = std::array<int, 19>;

// Every hole `par` but the ones given; the total is the sum (or `total` when set).
Line line(std::initializer_list<std::pair<int, int>> holes, int par = 4, std::optional<int> total = {})
{
    // Index 18 holds the total, so only indices 0-17 are holes; the fill also sets the total slot,
    // which is overwritten below.
    Line out;
    out.fill(par);
    for (const auto& [hole, value] : holes)
        out[static_cast<std::size_t>(hole - 1)] = value;
    // Example: line({{1, 3}}) sums 3 + 17 * 4 = 71; the total slot is left out of the sum.
    int sum = 0;
    for (int h = 0; h < 18; ++h)
        sum += out[static_cast<std::size_t>(h)];
    // An explicit total can contradict the holes, as 999 does in the DnfLosesByTotal case.
    out[18] = total.value_or(sum);
    return out;
}

// One row of the ScoreLines table; perHole and extra are passed straight through as the two option
// codes, and name becomes the instantiated test's name.
struct ScoreCase
{
    const char* name;
    int perHole, extra;
    Line one, two;
    int expectOne, expectTwo;
};

// Side one wins holes 2 and 3, side two hole 1; the other 15 are halved; totals 72 and 73.
const Line kOne = line({});
const Line kTwo = line({{1, 3}, {2, 5}, {3, 5}});

class ScoreLinesTable : public ::testing::TestWithParam<ScoreCase>
{
};

TEST_P(ScoreLinesTable, PointsOfBothSides)
{
    const ScoreCase& c = GetParam();
    // The two option codes come first and the two lines after; the result's one and two fields
    // follow the order the lines are given.
    const MatchPoints points = ScoreLines(c.perHole, c.extra, c.one, c.two);
    EXPECT_EQ(points.one, c.expectOne);
    EXPECT_EQ(points.two, c.expectTwo);
}

// Worked numbers from the rows: per-hole option 1 gives 10 for each hole won (2 and 1 holes: 20
// and 10). Option 2 adds 5 per halved hole (15 * 5 = 75, or 18 * 5 = 90). Option 3 gives 10 per
// hole of difference (4 won against 1: 30). Extra options 1-3 pay the match 10/20/40 and split it
// on a tie, and options 4-6 pay 10/20/40 by total. Option 7 pays the front nine plus the match
// (20), the back being halved.
INSTANTIATE_TEST_SUITE_P(
    Options, ScoreLinesTable,
    ::testing::Values(
        ScoreCase{"PerHoleWon", 1, 0, kOne, kTwo, 20, 10},
        ScoreCase{"PerHoleHalvesFiveEach", 2, 0, kOne, kTwo, 20 + 75, 10 + 75},
        ScoreCase{"HolesUpOne", 3, 0, kOne, kTwo, 10, 0},
        ScoreCase{"HolesUpTenTimesDifference", 3, 0, line({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 5}}), kOne, 30, 0},
        ScoreCase{"MatchOne", 0, 1, kOne, kTwo, 10, 0},
        ScoreCase{"MatchTwo", 0, 2, kOne, kTwo, 20, 0},
        ScoreCase{"MatchFour", 0, 3, kOne, kTwo, 40, 0},
        ScoreCase{"ScoreOne", 0, 4, kOne, kTwo, 10, 0},
        ScoreCase{"ScoreTwo", 0, 5, kTwo, kOne, 0, 20},
        ScoreCase{"ScoreFour", 0, 6, kOne, kTwo, 40, 0},
        ScoreCase{"NassauFrontAndMatch", 0, 7, kOne, kTwo, 20, 0},
        // Side one takes the front 2-0, side two the back 2-0: a nine each, the match even.
        ScoreCase{"NassauPerNine", 0, 7, line({{1, 3}, {2, 3}}), line({{10, 3}, {11, 3}}), 10, 10},
        ScoreCase{"TiedMatchHalf", 0, 1, kOne, kOne, 5, 5},
        ScoreCase{"TiedMatchOne", 0, 2, kOne, kOne, 10, 10},
        ScoreCase{"TiedMatchTwo", 0, 3, kOne, kOne, 20, 20},
        ScoreCase{"TiedScoreOne", 0, 5, kOne, kOne, 10, 10},
        ScoreCase{"TiedNassauNothing", 0, 7, kOne, kOne, 0, 0},
        ScoreCase{"AllHalved", 2, 0, kOne, kOne, 90, 90},
        // Hole 5 empty on both sides: neither won nor halved.
        ScoreCase{"BothEmptyNeither", 2, 0, line({{5, 99}}), line({{5, 99}}), 85, 85},
        // Hole 5 empty on side one only: side two wins it.
        ScoreCase{"OneEmptyLoses", 1, 0, line({{5, 99}}), kOne, 0, 10},
        // No total (999) loses a match decided by total, however the holes went.
        ScoreCase{"DnfLosesByTotal", 0, 4, line({{1, 3}, {2, 3}}, 4, 999), kOne, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The first argument picks the line's marker, "<" or ">". Holes are grouped in threes joined by
// "..", and the total is right-aligned or shown as DNF.
TEST(LeagueHoleLine, TextsWithAndWithoutStrokes)
{
    Holes holes;
    holes.fill(4);
    // A two-digit hole checks that a wider value still fits its column.
    holes[9] = 10;
    const HoleLine plain = BuildHoleLine(true, holes, 78);
    EXPECT_EQ(plain.text, QStringLiteral("  <:  4..4..4  4..4..4  4..4..4 10..4..4  4..4..4  4..4..4   78"));
    EXPECT_EQ(plain.values[9], 10);
    EXPECT_EQ(plain.values[18], 78);

    Holes partial = holes;
    // Holes holds optional values; a reset hole prints as "." and its value becomes
    // kLeagueEmptyHole.
    partial[17].reset();
    const HoleLine dnf = BuildHoleLine(false, partial, std::nullopt);
    EXPECT_EQ(dnf.text, QStringLiteral("  >:  4..4..4  4..4..4  4..4..4 10..4..4  4..4..4  4..4 .   DNF"));
    EXPECT_EQ(dnf.values[17], kLeagueEmptyHole);
    EXPECT_EQ(dnf.values[18], kLeagueEmptyTotal);

    // Four strokes: the net holes (90 = no score, shown blank); the total is the sum of the scored ones.
    std::array<int, 18> net;
    net.fill(3);
    net[17] = 90;
    // With strokes and net holes, the text shows the net holes and the stroke count before the
    // marker; the 70 passed in is replaced by 17 * 3 = 51.
    const HoleLine strokes = BuildHoleLine(false, partial, 70, 4, net);
    EXPECT_EQ(strokes.text, QStringLiteral(" 4>:  3..3..3  3..3..3  3..3..3  3..3..3  3..3..3  3..3 .    51"));
    EXPECT_EQ(strokes.values[17], kLeagueEmptyHole);
    EXPECT_EQ(strokes.values[18], 51);
    // A two-digit stroke count fills the whole prefix width.
    EXPECT_TRUE(BuildHoleLine(true, holes, 78, 12, net).text.startsWith(QStringLiteral("12<:")));
    // A missing total still prints DNF even when net holes are given.
    EXPECT_TRUE(BuildHoleLine(true, holes, std::nullopt, 4, net).text.endsWith(QStringLiteral("  DNF")));
}

// Arguments are the field size, the divisor, the place, the removed flag and whether a total
// exists; points fall from n at first place to 1 at place n, and to 0 after that.
TEST(LeagueFieldPoints, PlacesWithinTheDivisor)
{
    // 10 entries, a third of the field: n = 3.
    EXPECT_EQ(FieldPoints(10, 3, 1, false, true), 3);
    EXPECT_EQ(FieldPoints(10, 3, 2, false, true), 2);
    EXPECT_EQ(FieldPoints(10, 3, 3, false, true), 1);
    EXPECT_EQ(FieldPoints(10, 3, 4, false, true), 0);
    // Divisor 1 makes n the whole field, so tenth of ten still gets a point.
    EXPECT_EQ(FieldPoints(10, 1, 10, false, true), 1);
    // Removed (place -1) and without a total: no real place.
    EXPECT_EQ(FieldPoints(10, 3, -1, true, true), 0);
    EXPECT_EQ(FieldPoints(10, 3, 1, false, false), 0);

    // The second field of each entry is its place; a removed entry carries place -1.
    std::vector<FieldEntry> entries;
    for (int i = 1; i <= 10; ++i)
        entries.push_back({i, i, false, true, QStringLiteral("Team %1").arg(i)});
    entries[1].place = 1; // a tie for first
    entries[9] = {10, -1, true, true, QStringLiteral("Gone")};
    // Each node's t0_score is ten times its field points (3 gives 30, 1 gives 10); places that tie
    // share the same points.
    const auto nodes = BuildFieldPointsNodes(entries, 3);
    ASSERT_EQ(nodes.size(), 10u);
    EXPECT_EQ(nodes[0].text, QStringLiteral("Team 1..(3)"));
    EXPECT_EQ(nodes[0].obj.t0_score, 30);
    EXPECT_EQ(nodes[1].obj.t0_score, 30);
    EXPECT_EQ(nodes[2].obj.t0_score, 10);
    EXPECT_EQ(nodes[9].obj.t0_score, 0);
    // Field nodes are not match play, and their side-two team value stays 0.
    EXPECT_FALSE(nodes[0].obj.matchplay);
    EXPECT_EQ(nodes[0].obj.t2_tm, 0);
}

// points picks the x scores and abcPoints the y scores, and both together add them up: 10 + 3 = 13
// and 20 + 4 = 24.
TEST(LeagueNodeTotals, TeamPlayerOrBoth)
{
    struct Case
    {
        int points, abcPoints;
        int expectOne, expectTwo;
    };
    for (const Case& c : {Case{1, 0, 10, 20}, Case{0, 1, 3, 4}, Case{1, 1, 13, 24}}) {
        LeagueOptions options;
        options.points = c.points;
        options.abcPoints = c.abcPoints;
        options.playersPerTeam = 2;
        TLeagObj node;
        node.x0_score = 10;
        node.x2_score = 20;
        node.y0_score = 3;
        node.y2_score = 4;
        SetNodeTotals(options, node);
        EXPECT_EQ(node.t0_score, c.expectOne) << c.points << c.abcPoints;
        EXPECT_EQ(node.t2_score, c.expectTwo) << c.points << c.abcPoints;
    }
    // One-player teams: a saved player option counts as not chosen.
    LeagueOptions single;
    single.abcPoints = 2;
    EXPECT_FALSE(single.playerChosen());
    EXPECT_FALSE(single.anyChosen());
}

// Builds a two-player team whose team holes are all 4s (total 72) and whose players' holes are all
// 5s (total 90). Player ids are code * 10 + index, names look like "Last1A, First", and
// secondPresent false marks player B absent.
LeagueTeam team(int code, int teeOrder, std::array<int, 2> handicaps, bool secondPresent = true)
{
    LeagueTeam t;
    t.team = code;
    t.teeOrder = teeOrder;
    t.holes.fill(4);
    t.total = 72;
    for (int p = 0; p < 2; ++p) {
        LeaguePlayer& player = t.players[static_cast<std::size_t>(p)];
        player.present = p == 0 || secondPresent;
        player.playerId = code * 10 + p;
        player.name = QStringLiteral("Last%1%2, First").arg(code).arg(QChar('A' + p));
        player.handicap = handicaps[static_cast<std::size_t>(p)];
        player.holes.fill(5);
        player.total = 90;
    }
    return t;
}

// Sorted by tee order then team code the order is 3, 1, 2, 4, 5, and consecutive teams are paired.
TEST(LeaguePairing, TeeOrderThenTeamCode)
{
    const auto pairs = PairTeams({team(4, 3, {0, 0}), team(3, 1, {0, 0}), team(1, 2, {0, 0}), team(2, 2, {0, 0}),
                                  team(5, 9, {0, 0})});
    ASSERT_EQ(pairs.size(), 2u); // the fifth team has no partner
    EXPECT_EQ(pairs[0].first.team, 3);
    EXPECT_EQ(pairs[0].second.team, 1);
    EXPECT_EQ(pairs[1].first.team, 2);
    EXPECT_EQ(pairs[1].second.team, 4);
}

// Team points and player points are both on with abcOffLow, so strokes go to the higher handicap
// in each player match; the net callback records each request it receives.
TEST(LeaguePairing, NodeWithTeamAndPlayerMatchesOffLow)
{
    LeagueOptions options;
    options.points = 1;
    options.abcPoints = 1;
    options.abcOffLow = true;
    options.playersPerTeam = 2;
    std::vector<std::pair<int, int>> asked;
    const NetHolesFn net = [&](int pid, int strokes) {
        asked.emplace_back(pid, strokes);
        std::array<int, 18> holes;
        holes.fill(4);
        return std::optional<std::array<int, 18>>(holes);
    };
    // A: 8 against 12 (side two receives 4); B: 10 against 10 (none).
    const auto node = BuildPairingNode(team(1, 1, {8, 10}), team(2, 2, {12, 10}), options, true, net);
    ASSERT_TRUE(node);
    ASSERT_EQ(asked.size(), 1u);
    // Only player 20 (team 2's A) is asked for, receiving 12 - 8 = 4 strokes; B's 10 against 10
    // gives no strokes and so no call.
    EXPECT_EQ(asked[0], std::make_pair(20, 4));
    // A 4 beats a 5 on each of the 18 holes at 10 points a hole.
    EXPECT_EQ(node->obj.a2_score, 180); // 4s against 5s: every hole
    EXPECT_EQ(node->obj.b0_score + node->obj.b2_score, 0);
    EXPECT_EQ(node->obj.t0_score, 0);
    // The team holes halve every hole, so the team match adds 0, and side two's total is just the
    // 180 from player A.
    EXPECT_EQ(node->obj.t2_score, 180);
    // Handicaps follow each name after a dot, and each side's total points are shown divided by
    // ten with one decimal.
    EXPECT_EQ(node->text, QStringLiteral("Last1A.8/Last1B.10(0.0) vs Last2A.12/Last2B.10(18.0)"));
    // Three children per match (heading, side one's line, side two's line) for the team match,
    // then A, then B.
    ASSERT_EQ(node->children.size(), 9u);
    EXPECT_EQ(node->children[0], QStringLiteral("Tm Last1A.8(0.0) vs Tm Last2A.12(0.0)"));
    EXPECT_TRUE(node->children[1].startsWith(QStringLiteral("  <:")));
    EXPECT_TRUE(node->children[2].startsWith(QStringLiteral("  >:")));
    EXPECT_EQ(node->children[3], QStringLiteral("Last1A.8(0.0) vs Last2A.12(18.0)"));
    // The side receiving strokes shows its stroke count before the marker and its net holes.
    EXPECT_TRUE(node->children[5].startsWith(QStringLiteral(" 4>:  4..4..4")));
    EXPECT_EQ(node->children[6], QStringLiteral("Last1B.10(0.0) vs Last2B.10(0.0)"));
}

// Team 2's second player is absent. A's handicaps are equal, so no strokes are needed, and an
// absent player receives none.
TEST(LeaguePairing, MissingPlayerLosesHisHolesAndReceivesNoStrokes)
{
    LeagueOptions options;
    options.abcPoints = 1;
    options.abcOffLow = true;
    options.playersPerTeam = 2;
    int calls = 0;
    const NetHolesFn net = [&](int, int) {
        ++calls;
        return std::optional<std::array<int, 18>>();
    };
    const auto node = BuildPairingNode(team(1, 1, {8, 0}), team(2, 2, {8, 20}, false), options, false, net);
    ASSERT_TRUE(node);
    EXPECT_EQ(calls, 0);
    // A present player beats an absent one on all 18 holes: 180.
    EXPECT_EQ(node->obj.b0_score, 180);
    EXPECT_EQ(node->obj.b2_score, 0);
    EXPECT_TRUE(node->children.back().endsWith(QStringLiteral("  DNF")));
    // The absent player drops out of the heading; with the fourth argument false, the heading
    // carries no handicaps.
    EXPECT_EQ(node->text, QStringLiteral("Last1A/Last1B(18.0) vs Last2A(0.0)"));

    // A failed read of the net holes stops the node.
    const auto failed = BuildPairingNode(team(1, 1, {8, 0}), team(2, 2, {12, 0}), options, false, net);
    EXPECT_FALSE(failed);
}

} // namespace
} // namespace pinvale::results
