/*
 * Checks that PairingTree::build groups entry rows into team nodes and sets flags for row order,
 * flights, walkers and the selected node. It also checks that the move, switch and sort calls
 * reorder nodes while start times stay with positions and record.index stays 0..n-1. teamRows
 * supplies the rows, and timedTree runs dotime after build so that nodes carry times before any
 * move is checked. Each test builds its own tree, so no state passes between tests.
 */
#include "teesheet/PairingTree.h"

#include "teesheet/StartSlots.h"
#include "tests/teesheet/TreeRows.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::teamRows;

// Gives the team number of each node in its current order, for comparing against expected orders
// after moves and sorts.
std::vector<int> teamOrder(const PairingTree& tree)
{
    std::vector<int> order;
    for (const PairingTeam& team : tree.teams())
        order.push_back(team.record.team_no);
    return order;
}

// Gives record.index of each node; after each reorder the tests expect 0..n-1, so the index
// follows the position, not the team.
std::vector<int> indexes(const PairingTree& tree)
{
    std::vector<int> found;
    for (const PairingTeam& team : tree.teams())
        found.push_back(team.record.index);
    return found;
}

// Builds a tree from teamRows and then times it from one group: with the defaults, position k
// starts at 8:00 plus 8k minutes when each node is its own slot, e.g. position 2 at 8:16.
PairingTree timedTree(int teams, int players, int xsome, QTime first = QTime(8, 0), int gap = 8)
{
    PairingTree tree = PairingTree::build(teamRows(teams, players), {});
    TeeTimeSetup setup;
    setup.groups[0].firstTime = first;
    setup.groups[0].gap = gap;
    // The group's team count is far above the largest tree built here, which has 12 teams.
    setup.groups[0].teams = 99;
    TimingRules timing;
    timing.playersPerTeam = players;
    timing.xsome = xsome;
    dotime(tree, setup, {}, timing);
    return tree;
}

TEST(PairingTree, NodesOpenOnCaptainsAndOnANewTeam)
{
    std::vector<EntryRow> rows = teamRows(3, 2);
    // With two players a team, row 2 is team 2's captain; removing it leaves team 2 opening on its
    // second player, so a node opens on a new team number even without a captain row.
    rows.erase(rows.begin() + 2); // team 2's captain is missing
    const PairingTree tree = PairingTree::build(rows, {});
    ASSERT_EQ(tree.teamCount(), 3);
    EXPECT_EQ(tree.teams()[1].record.team_no, 2);
    EXPECT_EQ(tree.teams()[1].record.name, "Player 2.2");
    // Team 1's node has its captain as the record and its second player as the only member.
    EXPECT_EQ(tree.teams()[0].members.size(), 1u);
    EXPECT_EQ(indexes(tree), (std::vector<int>{0, 1, 2}));
}

TEST(PairingTree, MatchPlayNodesTakeRealsomeRows)
{
    // Four two-player teams with match-play nodes and realsome 2 still give four nodes of one
    // member each.
    const PairingTree tree = PairingTree::build(teamRows(4, 2), {.matchPlayNodes = true, .realsome = 2});
    ASSERT_EQ(tree.teamCount(), 4);
    EXPECT_EQ(tree.teams()[0].members.size(), 1u);
}

TEST(PairingTree, ShowHdcpsNamesAndReselection)
{
    std::vector<EntryRow> rows = teamRows(3);
    rows[1].zname = "Smith, John";
    rows[1].hdcp = 12;
    rows[1].capdex = 12.37;
    const PairingTree tree = PairingTree::build(rows, {.showHdcps = true, .reselectTeam = 3});
    // showHdcps appends a dot and the handicap, so "Smith, John" with 12 becomes "Smith, John.12".
    EXPECT_EQ(tree.teams()[1].record.name, "Smith, John.12");
    // capdex 12.37 times ten is 123.7, stored as 124.
    EXPECT_EQ(tree.teams()[1].record.dexXten, 124) << "rounded as the index shows everywhere, not cut";
    // reselectTeam 3 selects position 2, where team 3 sits; a team number not in the tree falls
    // back to position 0.
    EXPECT_EQ(tree.selected, 2);
    EXPECT_EQ(PairingTree::build(rows, {.reselectTeam = 99}).selected, 0);
}

TEST(PairingTree, UnorderedLastRowMarksTheTreeChanged)
{
    std::vector<EntryRow> rows = teamRows(3);
    EXPECT_FALSE(PairingTree::build(rows, {}).unorderedRows);
    // Only the last row's teeorder is changed here, and ORDER_UNSET on it is enough to set
    // unorderedRows.
    rows.back().teeorder = ORDER_UNSET;
    EXPECT_TRUE(PairingTree::build(rows, {}).unorderedRows);
    EXPECT_TRUE(PairingTree::build({}, {}).empty());
}

TEST(PairingTree, FlightsInOrder)
{
    struct Case
    {
        std::vector<QString> flights;
        bool inOrder, thereAre;
    };
    // Going by these cases, the flights count as in order only when they start at A and step by at
    // most one letter, so A,A,B,D and B,C fail; thereareflights is false when a single letter is
    // used.
    const Case cases[] = {
        {{"A", "A", "B", "D"}, false, true},
        {{"B", "C"}, false, true},
        {{"A", "B", "B", "C"}, true, true},
        {{"A", "A"}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<EntryRow> rows = teamRows(int(c.flights.size()));
        for (std::size_t k = 0; k < rows.size(); ++k)
            rows[k].the_flight = c.flights[k];
        const PairingTree tree = PairingTree::build(rows, {.flights = 4});
        EXPECT_EQ(tree.flightsinorder, c.inOrder) << c.flights.size();
        EXPECT_EQ(tree.thereareflights, c.thereAre);
    }
}

TEST(PairingTree, WalkerMarksInIndividualPlay)
{
    std::vector<EntryRow> rows = teamRows(2);
    rows[0].walker = 1;
    const PairingTree tree = PairingTree::build(rows, {.noteWalkers = true});
    // With noteWalkers the walker's node gets kWalkerImage, and the other node gets image 1.
    EXPECT_EQ(tree.teams()[0].stateImage, kWalkerImage);
    EXPECT_EQ(tree.teams()[1].stateImage, 1);
}

TEST(PairingTree, MovingATeamKeepsEachPositionsSlot)
{
    PairingTree tree = timedTree(5, 1, 1);
    // The return value is the node's new position. Team 3 moves into position 1 and takes 8:08,
    // team 2 takes 8:16, so times stay with positions.
    EXPECT_EQ(tree.moveTeamUp(2), 1);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(tree.teams()[1].record.time, QTime(8, 8));
    EXPECT_EQ(tree.teams()[2].record.time, QTime(8, 16));
    EXPECT_EQ(indexes(tree), (std::vector<int>{0, 1, 2, 3, 4}));

    EXPECT_FALSE(tree.moveTeamUp(0));
    EXPECT_FALSE(tree.moveTeamDown(4));
    // Moving up from position 0 or down from the last position returns no position; an inner move
    // returns the position the node lands on.
    EXPECT_EQ(tree.moveTeamDown(3), 4);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{1, 3, 2, 5, 4}));
}

TEST(PairingTree, XsomeBlocksChangePlaces)
{
    // Individual foursomes: blocks of four nodes.
    PairingTree tree = timedTree(12, 1, 4);
    // Position 2 lies in the first block of four (0–3), so it can't go up; position 5 lies in
    // block 4–7, which swaps with block 0–3 and reports 0, the start of its new place.
    EXPECT_FALSE(tree.moveBlockUp(2, 4)) << "the first block stays";
    EXPECT_EQ(tree.moveBlockUp(5, 4), 0);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12}));
    EXPECT_EQ(tree.teams()[0].record.time, QTime(8, 0));
    EXPECT_FALSE(tree.moveBlockDown(10, 4)) << "the last block stays";
    // Position 10 is in the last block (8–11); moving block 0–3 down returns 4 and restores the
    // original order.
    EXPECT_EQ(tree.moveBlockDown(0, 4), 4);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // Two-player teams in foursomes counted by nodes: a block is two teams.
    PairingTree pairs = timedTree(6, 2, 4);
    // Each node here holds two players, so a foursome block is two nodes: the block at positions
    // 0–1 swaps with 2–3 and reports 2.
    EXPECT_EQ(pairs.moveBlockDown(1, 4), 2);
    EXPECT_EQ(teamOrder(pairs), (std::vector<int>{3, 4, 1, 2, 5, 6}));
    // Captains only: every team one node, blocks of xsome div players.
    EXPECT_EQ(pairs.moveBlockDown(4, 2, false), std::nullopt);
    // In captains-only mode the blocks here are still two nodes: position 4 lies in the last block
    // (4–5), so it can't go down, but up swaps it with 2–3 and reports 2.
    EXPECT_EQ(pairs.moveBlockUp(4, 2, false), 2);
    EXPECT_EQ(teamOrder(pairs), (std::vector<int>{3, 4, 5, 6, 1, 2}));
}

TEST(PairingTree, FullViewSwitches)
{
    PairingTree tree = timedTree(6, 2, 4); // two teams a slot
    // Switching positions 0 and 3 exchanges teams 1 and 4 only.
    EXPECT_TRUE(tree.switchTeams(0, 3));
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{4, 2, 3, 1, 5, 6}));
    // Positions 0 and 1 share one two-team slot, so there is nothing to switch; slots 0–1 and 4–5
    // exchange whole, and position 0 keeps 8:00.
    EXPECT_FALSE(tree.switchSlots(0, 1, false)) << "teams of one slot";
    EXPECT_TRUE(tree.switchSlots(1, 5, false));
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{5, 6, 3, 1, 4, 2}));
    EXPECT_EQ(tree.teams()[0].record.time, QTime(8, 0));
}

TEST(PairingTree, CaptainNamesSortStablyBothWays)
{
    std::vector<EntryRow> rows = teamRows(4, 2);
    const QStringList names = {"brown", "Adams", "Brown", "Cole"};
    for (int t = 0; t < 4; ++t)
        rows[std::size_t(2 * t)].zname = names[t];
    PairingTree tree = PairingTree::build(rows, {});
    // Teams 1–4 are brown, Adams, Brown, Cole. True sorts descending and ignores case (Cole,
    // brown, Brown, Adams). False sorts ascending (Adams, brown, Brown, Cole). brown stays ahead
    // of Brown both ways, as in the input.
    tree.sortByCaptainName(true);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{4, 1, 3, 2}));
    tree.sortByCaptainName(false);
    EXPECT_EQ(teamOrder(tree), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(indexes(tree), (std::vector<int>{0, 1, 2, 3}));
}

TEST(PairingTree, CopyTreeToListOfTwoPlayerTeams)
{
    std::vector<EntryRow> rows = teamRows(2, 2);
    rows[0].the_flight = "B";
    rows[0].course_grp = 2;
    PairingTree tree = PairingTree::build(rows, {});
    TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = true;
    setup.oddGrid.fill(SlotA);
    dotime(tree, setup, {}, {.playersPerTeam = 2, .xsome = 2});
    // With two two-player teams, shotgun forward and every odd-grid slot A, the list holds one
    // entry per row in tree order. Each entry carries its node's hole (team 1 on 1-A, team 2 on
    // 2-A), flight, course group, team number and node index. holeno stays 0.
    const std::vector<TTObj> list = CopyTreeToList(tree);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Team 1");
    EXPECT_EQ(list[1].name, "Player 1.2");
    EXPECT_EQ(list[1].hdcp, 3);
    EXPECT_EQ(list[1].hole, "1-A");
    EXPECT_EQ(list[1].aflight, "B");
    EXPECT_EQ(list[1].crsegrp, 2);
    EXPECT_EQ(list[1].team_no, 1);
    EXPECT_EQ(list[1].index, 0);
    EXPECT_EQ(list[3].hole, "2-A");
    EXPECT_EQ(list[3].index, 1);
    for (const TTObj& node : list)
        EXPECT_EQ(node.holeno, 0);
}

} // namespace
} // namespace pinvale::teesheet
