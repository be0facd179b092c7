/*
 * Table-driven checks of three range helpers. SetPrintRange turns a range choice, group sizes, the
 * selected team, a count and match-play settings into optional from and to tee-order bounds.
 * globstartidx finds the tree node where a row list begins. treeSpan gives the node span that
 * signs and rosters print.
 */
#include "teesheet/print/PrintRange.h"

#include "tests/teesheet/TreeRows.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::teamRows;

// An empty from or to means the range is open on that side.
struct RangeCase
{
    const char* name;
    RangeInputs in;
    std::optional<int> from, to;
};

class PrintRangeTable : public testing::TestWithParam<RangeCase>
{};

TEST_P(PrintRangeTable, BoundsOfTheChoice)
{
    const RangeCase& c = GetParam();
    const PrintRange range = SetPrintRange(c.in);
    // The match box flag is carried through to the range unchanged.
    EXPECT_EQ(range.matchOrder, c.in.matchBox);
    EXPECT_EQ(range.from, c.from);
    EXPECT_EQ(range.to, c.to);
}

// groupTeams holds the team counts of the first three groups, and groupsUsed is how many groups
// are in play.
RangeInputs groups(RangeChoice choice, std::array<int, 3> teams, int used)
{
    return {.choice = choice, .groupTeams = teams, .groupsUsed = used};
}
RangeInputs selected(RangeInputs in, int team, int count)
{
    in.selectedTeam = team;
    in.count = count;
    return in;
}
// Turns on match play with ppt players per team. nodePosition and matchord describe the selected
// node in match mode.
RangeInputs match(RangeInputs in, int ppt, int nodePosition = 0, int matchord = 0)
{
    in.matchBox = true;
    in.playersPerTeam = ppt;
    in.selectedNodePosition = nodePosition;
    in.selectedMatchord = matchord;
    return in;
}

// Worked rows: with groups {10, 8, 8}, group 2 of two starts at 11 with no end, and group 2 of
// three runs 11 to 18. Group 4 of {10, 8, 6} starts at 25. Individual team 4 with count 6 gives 5
// to 10.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PrintRangeTable,
    testing::Values(
        RangeCase{"All", groups(RangeChoice::All, {10, 8, 8}, 2), {}, {}},
        RangeCase{"GroupOneOfTwo", groups(RangeChoice::Group1, {10, 8, 8}, 2), {}, 10},
        RangeCase{"GroupTwoOfTwo", groups(RangeChoice::Group2, {10, 8, 8}, 2), 11, {}},
        RangeCase{"GroupOneAlone", groups(RangeChoice::Group1, {10, 8, 8}, 1), {}, {}},
        RangeCase{"GroupTwoOfThree", groups(RangeChoice::Group2, {10, 8, 8}, 3), 11, 18},
        RangeCase{"GroupFour", groups(RangeChoice::Group4, {10, 8, 6}, 4), 25, {}},
        RangeCase{"TeamFiveThreeCardsOfTwo", selected(groups(RangeChoice::Individual, {10, 8, 8}, 1), 4, 6), 5, 10},
        RangeCase{"NothingSelectedStartsAtTwo", selected(groups(RangeChoice::Individual, {10, 8, 8}, 1), -1, 3), 2,
                  4},
        RangeCase{"OnDownToItsGroupsEnd", selected(groups(RangeChoice::OnDown, {10, 8, 8}, 3), 12, 1), 13, 18},
        RangeCase{"OnDownInTheLastGroup", selected(groups(RangeChoice::OnDown, {10, 8, 8}, 2), 12, 1), 13, {}},
        RangeCase{"OnDownFirstGroup", selected(groups(RangeChoice::OnDown, {10, 8, 8}, 2), 0, 1), 1, 10},
        RangeCase{"MatchTwoGroupOneEvenLessOne", match(groups(RangeChoice::Group1, {10, 8, 8}, 2), 2), {}, 9},
        RangeCase{"MatchTwoOddCountLessOne", match(groups(RangeChoice::Group1, {9, 8, 8}, 2), 2), {}, 7},
        RangeCase{"MatchTwoGroupTwo", match(groups(RangeChoice::Group2, {10, 8, 8}, 2), 2), 10, {}},
        RangeCase{"MatchThreeGroupPlusOne", match(groups(RangeChoice::Group1, {12, 8, 8}, 2), 3), {}, 13},
        RangeCase{"MatchFiveGroupTwoOfThree", match(groups(RangeChoice::Group2, {8, 8, 8}, 3), 5), 10, 17},
        RangeCase{"MatchTwoIndividualFromNodePosition",
                  match(selected(groups(RangeChoice::Individual, {10, 8, 8}, 1), 2, 4), 2, 6), 3, 6},
        RangeCase{"MatchThreeIndividualFromMatchord",
                  match(selected(groups(RangeChoice::Individual, {12, 8, 8}, 1), 3, 2), 3, 9, 7), 7, 8},
        RangeCase{"MatchFiveOnDownFromMatchord",
                  match(selected(groups(RangeChoice::OnDown, {8, 8, 8}, 2), 1, 2), 5, 5, 3), 3, 9}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// For tee orders 1 to 20, exactly one of the two group ranges must hold each order: group 1 ends
// at 10 and group 2 starts at 11.
TEST(PrintRange, GroupsOneAndTwoShareNoTeam)
{
    const RangeInputs one = groups(RangeChoice::Group1, {10, 8, 8}, 2);
    const RangeInputs two = groups(RangeChoice::Group2, {10, 8, 8}, 2);
    for (int order = 1; order <= 20; ++order) {
        // A missing bound admits every order on that side.
        const auto in = [order](const PrintRange& r) {
            return (!r.from || order >= *r.from) && (!r.to || order <= *r.to);
        };
        EXPECT_NE(in(SetPrintRange(one)), in(SetPrintRange(two))) << "tee order " << order;
    }
}

TEST(PrintRange, GlobstartidxIsTheNodeOfTheFirstRow)
{
    const auto all = teamRows(6, 2);
    const PairingTree tree = PairingTree::build(all, {});
    // Rows from index 4 onward are expected to start at 2. The full list and an empty list both
    // give 0.
    EXPECT_EQ(globstartidx(tree, {all.begin() + 4, all.end()}), 2);
    EXPECT_EQ(globstartidx(tree, all), 0);
    EXPECT_EQ(globstartidx(tree, {}), 0);

    // Match nodes of two captains each: team 3's captain sits in the third node.
    BuildOptions byMatch{.matchPlayNodes = true, .realsome = 2};
    // Reorders rows pair by pair: both teams' captains, then both second players. This relies on
    // all[] keeping each team's two rows adjacent.
    std::vector<EntryRow> mixed;
    for (int pair = 0; pair < 3; ++pair)
        for (int position : {0, 1})
            for (int team : {2 * pair, 2 * pair + 1})
                mixed.push_back(all[std::size_t(team * 2 + position)]);
    const PairingTree matches = PairingTree::build(mixed, byMatch);
    EXPECT_EQ(globstartidx(matches, {mixed.begin() + 4, mixed.end()}), 2);
}

TEST(PrintRange, TreeSpansOfSignsAndRosters)
{
    const PairingTree tree = PairingTree::build(teamRows(6, 2), {}); // 12 nodes, 2 per team
    // Spans end one past the last node, so "all" over 12 nodes is {0, 12}, and each team covers
    // two nodes.
    const struct
    {
        const char* name;
        SpanInputs in;
        TreeSpan span;
    } cases[] = {
        {"all", {.choice = RangeChoice::All}, {0, 12}},
        {"group one", {.choice = RangeChoice::Group1, .groupTeams = {2, 2, 2}, .groupsUsed = 3}, {0, 4}},
        {"group three of three",
         {.choice = RangeChoice::Group3, .groupTeams = {2, 2, 2}, .groupsUsed = 3},
         {8, 12}},
        {"group one alone runs to the end", {.choice = RangeChoice::Group1, .groupTeams = {2, 2, 2}}, {0, 12}},
        {"individual", {.choice = RangeChoice::Individual, .selectedTeam = 1, .teamCount = 3}, {2, 8}},
        {"odd count raised with two per sign",
         {.choice = RangeChoice::Individual, .selectedTeam = 1, .teamCount = 3, .twoPerSign = true},
         {2, 10}},
        {"raised no further than the spin's maximum",
         {.choice = RangeChoice::Individual, .selectedTeam = 0, .teamCount = 3, .twoPerSign = true,
          .countMaximum = 3},
         {0, 6}},
        {"past the end", {.choice = RangeChoice::Individual, .selectedTeam = 4, .teamCount = 5}, {8, 12}},
        {"on down",
         {.choice = RangeChoice::OnDown, .groupTeams = {2, 2, 2}, .groupsUsed = 3, .selectedTeam = 2},
         {4, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(treeSpan(tree, c.in), c.span) << c.name;
}

} // namespace
} // namespace pinvale::teesheet
