/*
 * Tests the tee sheet's print helpers and the setup code behind them, each test building its own
 * inputs inline with no shared state. They cover flight names by letter, per-hole stroke marks,
 * the lowest handicaps on a card and crossover start text. They also cover group-size choices, the
 * TeeTimeSetup row round trip with load-time clamping, and the round-switch and setup-lock menu
 * rules.
 */
#include "teesheet/PrintServices.h"

#include "teesheet/TeeSheetMenus.h"
#include "teesheet/TeeTimeSetup.h"
#include "teesheet/Xsome.h"
#include "tests/teesheet/TreeRows.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

TEST(PrintServices, FlightNames)
{
    std::array<QString, 16> names;
    names[0] = "Champions";
    names[15] = "Last";
    // Letters A through P index the sixteen names; Q falls past the array and an empty letter has
    // no index, so both give an empty name.
    EXPECT_EQ(getflightname(names, "A"), "Champions");
    EXPECT_EQ(getflightname(names, "P"), "Last");
    EXPECT_EQ(getflightname(names, "Q"), "");
    EXPECT_EQ(getflightname(names, ""), "");
}

TEST(PrintServices, StrokeMarks)
{
    struct Case
    {
        int hdcp, holeIndex, low, halves;
        const char* mark;
    };
    // Worked: handicap 20 against low 0 gives two strokes on indexes 1 and 2 and one from 3 to 18.
    // Halved, 7 is 3.5, so indexes 1–3 get a full stroke, 4 a half ("h") and 5 nothing. Against a
    // low of 12, handicap 14 has two strokes and 12 has none.
    const Case cases[] = {
        {20, 0, 0, 1, ""},  {20, 1, 0, 1, "2"}, {20, 2, 0, 1, "2"}, {20, 3, 0, 1, "1"}, {20, 18, 0, 1, "1"},
        {7, 1, 0, 2, "1"},  {7, 3, 0, 2, "1"},  {7, 4, 0, 2, "h"},  {7, 5, 0, 2, ""},   {12, 5, 12, 1, ""},
        {14, 2, 12, 1, "1"}, {14, 3, 12, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strokeMark(c.hdcp, c.holeIndex, c.low, c.halves), c.mark)
            << c.hdcp << " index " << c.holeIndex << " halves " << c.halves;
}

TEST(PrintServices, LowHandicapsOfACard)
{
    // A four-player match card: the A players (captains) of two teams and their B players.
    std::vector<EntryRow> rows = test::teamRows(2, 2);
    std::swap(rows[1], rows[2]); // A, A, B, B
    rows[0].hdcp = 10;
    rows[1].hdcp = 14;
    rows[2].hdcp = 3;
    rows[3].hdcp = 20;
    EXPECT_EQ(lowABC_percard(rows, 0, 1), 10) << "B players give no strokes to the A players";
    EXPECT_EQ(lowABC_percard(rows, 0, 12), 3);
    // The last argument bounds the rows read from the start: four rows give 3, the first two give
    // 10, and from row 3 only that row remains.
    EXPECT_EQ(lowhdcp_percard(rows, 0, 4), 3);
    EXPECT_EQ(lowhdcp_percard(rows, 0, 2), 10);
    EXPECT_EQ(lowhdcp_percard(rows, 3, 4), 20) << "fewer rows at the end";
}

TEST(PrintServices, CrossoverStartText)
{
    const CrossoverRules rules{.shotgun = true, .backNineStars = true};
    // With a shotgun and back-nine stars, a starred slot starts on the course after the slash and
    // an unstarred one on the course before it. A true third argument gives the "St9:" form naming
    // the first course.
    EXPECT_EQ(MassageCourseName("North/South", "*3-A", false, rules).text, "Start on South");
    EXPECT_TRUE(MassageCourseName("North/South", "*3-A", false, rules).found);
    EXPECT_EQ(MassageCourseName("North/South", "3-A", false, rules).text, "Start on North");
    EXPECT_EQ(MassageCourseName("Red-White/Blue", "3-A", true, rules).text, "St9:Red-White");
    CrossoverRules nine = rules;
    nine.nineHoleRounds = true;
    // Nine-hole rounds leave the name unchanged and report no match, as does a course name without
    // a slash.
    EXPECT_EQ(MassageCourseName("North/South", "*3-A", false, nine).text, "North/South");
    EXPECT_FALSE(MassageCourseName("North/South", "*3-A", false, nine).found);
    EXPECT_FALSE(MassageCourseName("Pines", "*3-A", false, rules).found);
}

TEST(PrintServices, XsomeChoices)
{
    struct Case
    {
        int ppt;
        bool match;
        QStringList choices;
        std::vector<int> xsomes;
    };
    // Worked from the table: one player gets Two, Three and Four; larger teams get their size and
    // its double; match play with two, three or five per team gets Two and Four.
    const Case cases[] = {
        {1, false, {"Two", "Three", "Four"}, {2, 3, 4}}, {2, false, {"Two", "Four"}, {2, 4}},
        {2, true, {"Two", "Four"}, {2, 4}},              {3, false, {"Three", "Six"}, {3, 6}},
        {4, false, {"Four", "Eight"}, {4, 8}},           {5, false, {"Five", "Ten"}, {5, 10}},
        {3, true, {"Two", "Four"}, {2, 4}},              {5, true, {"Two", "Four"}, {2, 4}},
    };
    // dwxsome turns a choice index into a group size and xsomeChoiceIndex turns it back, so each
    // row checks both directions.
    for (const Case& c : cases) {
        EXPECT_EQ(xsomeChoices(c.ppt, c.match), c.choices) << c.ppt;
        for (int idx = 0; idx < int(c.xsomes.size()); ++idx) {
            EXPECT_EQ(dwxsome(c.ppt, idx, c.match), c.xsomes[std::size_t(idx)]) << c.ppt << " " << idx;
            EXPECT_EQ(xsomeChoiceIndex(c.ppt, c.match, c.xsomes[std::size_t(idx)]), idx);
        }
    }
}

TEST(TeeTimeSetup, RowRoundTrip)
{
    TeeTimeSetup setup;
    setup.xsome = 4;
    setup.course = 7;
    setup.groups[0] = {.startHole = 1, .firstTime = QTime(7, 30), .gap = 9, .addOn = 2, .teams = 12};
    setup.groups[1] = {.startHole = 10, .firstTime = QTime(13, 5), .gap = 10, .addOn = 0, .teams = 6, .used = true};
    setup.startingTee = 2;
    setup.forward = true;
    setup.shotgun = true;
    for (int h = 0; h < 18; ++h) {
        setup.oddGrid[std::size_t(h)] = h % 4;
        setup.evenGrid[std::size_t(h)] = (h + 1) % 4;
    }
    // Worked: gap 9 with add-on 2 stores as 92. Each hole stores 100 plus ten times its even slot
    // plus its odd slot, so hole 0 (odd 0, even 1) is 110 and hole 3 (odd 3, even 0) is 103.
    const TeeTimeRow row = toRow(setup);
    EXPECT_EQ(row.gaps[0], 92);
    EXPECT_EQ(row.holes[0], 110);
    EXPECT_EQ(row.holes[3], 103);
    const TeeTimeSetup back = loadSetup(row, {});
    EXPECT_EQ(back.groups[0].firstTime, QTime(7, 30));
    EXPECT_EQ(back.groups[0].addOn, 2);
    EXPECT_EQ(back.groups[1].firstTime, QTime(13, 5));
    EXPECT_TRUE(back.groups[1].used);
    EXPECT_FALSE(back.groups[2].used);
    EXPECT_EQ(back.oddGrid, setup.oddGrid);
    EXPECT_EQ(back.evenGrid, setup.evenGrid);
    EXPECT_EQ(back.startingTee, 2);
    EXPECT_TRUE(back.forward);
    // Saving the loaded setup again must give the same hole codes for grid values 0–3.
    EXPECT_EQ(toRow(back).holes, row.holes);
}

TEST(TeeTimeSetup, OutOfRangeRowsLoadClamped)
{
    TeeTimeRow row;
    row.xsome = 1;
    row.startHoles = {0, 25, 12, 5};
    row.gaps = {30, 3, 97, 0};
    row.startGroup = 7;
    row.counts = {0, 150, 10};
    row.shotgun = 1;
    row.holes.fill(117); // odd letter 7
    // Every field here is out of range or zero, and loading replaces each value instead of
    // failing. One player becomes two, start holes 0 and 25 become 10 and 18 under ninehole 2,
    // zero teams becomes 2, 150 is capped at 99, and an odd digit of 7 falls back to SlotAB.
    const TeeTimeSetup setup = loadSetup(row, {.ninehole = 2});
    EXPECT_EQ(setup.xsome, 2);
    EXPECT_EQ(setup.groups[0].startHole, 10);
    EXPECT_EQ(setup.groups[1].startHole, 18);
    EXPECT_EQ(setup.groups[0].gap, 5);
    EXPECT_EQ(setup.groups[1].gap, 5);
    EXPECT_EQ(setup.groups[2].gap, 9);
    EXPECT_EQ(setup.groups[2].addOn, 5);
    EXPECT_EQ(setup.groups[3].gap, 4);
    EXPECT_EQ(setup.groups[0].firstTime, QTime(8, 0));
    EXPECT_EQ(setup.startingTee, 0);
    EXPECT_EQ(setup.groups[0].teams, 2);
    EXPECT_EQ(setup.groups[1].teams, 99);
    EXPECT_EQ(setup.oddGrid[0], SlotAB);
    EXPECT_EQ(setup.evenGrid[0], SlotAB);
}

TEST(TeeTimeSetup, XsomeFollowsTheTeams)
{
    TeeTimeRow row;
    row.xsome = 5;
    // A stored size of 5 does not fit two-player teams and loads as 2 unless match box is set; 4
    // fits and is kept.
    EXPECT_EQ(loadSetup(row, {.playersPerTeam = 2}).xsome, 2);
    EXPECT_EQ(loadSetup(row, {.playersPerTeam = 2, .matchBox = true}).xsome, 5);
    row.xsome = 4;
    EXPECT_EQ(loadSetup(row, {.playersPerTeam = 2}).xsome, 4);
    // Tee times keep their fresh grid.
    row.holes.fill(100);
    EXPECT_EQ(loadSetup(row, {}).oddGrid[0], SlotAB);
    // A gaptime of 92 splits like a stored gap, into a gap of 9 and an add-on of 2, and reaches
    // the fourth group too.
    const TeeTimeSetup fresh = defaultSetup({.gaptime = 92});
    EXPECT_EQ(fresh.groups[3].gap, 9);
    EXPECT_EQ(fresh.groups[3].addOn, 2);
}

TEST(TeeSheetMenus, RoundSwitchItemsAndLocks)
{
    // Each item is a pair of rounds to swap: six rounds give all 15 pairs, one round gives none,
    // and a true second argument gives none.
    EXPECT_EQ(roundSwitchItems(2, false), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(roundSwitchItems(6, false).size(), 15u);
    EXPECT_TRUE(roundSwitchItems(1, false).empty());
    EXPECT_TRUE(roundSwitchItems(3, true).empty());
    EXPECT_EQ(roundSwitchQuestion(1, 2), "Are you sure you want to switch round 1 pairings with round 2 pairings?");

    const MoveButtons moves = moveButtonsFor(2, 4);
    EXPECT_EQ(moves.teamCaption, "Team");
    EXPECT_EQ(moves.xsomeCaption, "4-some");
    EXPECT_TRUE(moves.xsomeShown);
    EXPECT_FALSE(moveButtonsFor(2, 2).xsomeShown);
    // With the first two flags set and the third clear, order and grids lock and the note shows;
    // setting the third flag unlocks the grids.
    const SetupEditable locked = setupEditable(true, true, false, false, moves);
    EXPECT_FALSE(locked.order);
    EXPECT_FALSE(locked.grids);
    EXPECT_TRUE(locked.lockedNoteShown);
    EXPECT_TRUE(setupEditable(true, true, true, false, moves).grids);
    EXPECT_FALSE(setupEditable(false, true, false, true, moves).direction);
    EXPECT_TRUE(setupEditable(false, true, false, false, moves).xsomeButtonsShown);
}

} // namespace
} // namespace pinvale::teesheet
