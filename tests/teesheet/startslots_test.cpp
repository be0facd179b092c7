/*
 * Checks the tee sheet's slot helpers. shotgunLabels walks the hole grid from a start hole into
 * labels such as "1-A". teeTimeLabels and teeTimeOfSlot space tee times with alternating gaps.
 * dotime writes times and holes onto the teams of a PairingTree built from teamRows. Smaller cases
 * cover teamsPerSlot, startingTeeChoices, limitStartHole and RRStartHole, and each test builds its
 * own setup in place.
 */
#include "teesheet/StartSlots.h"

#include "core/util/TimeOfDay.h"
#include "tests/teesheet/TreeRows.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::teamRows;

// Builds a shotgun setup in which both grids give every hole the same letter set. The start hole
// goes to the first group, and forward picks the walking direction: false walks down from the
// start, as 1, 18, 17.
TeeTimeSetup shotgunSetup(int letter, bool forward, int startHole = 1)
{
    TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = forward;
    setup.oddGrid.fill(letter);
    setup.evenGrid = setup.oddGrid;
    setup.groups[0].startHole = startHole;
    return setup;
}

// Returns the first count labels, or all of them when the list is shorter.
QStringList firstLabels(const QStringList& labels, int count)
{
    return labels.mid(0, count);
}

TEST(StartSlots, ShotgunWalks)
{
    // Walking down from hole 1 with A and B on every hole gives both letters of a hole before
    // moving on: 1-A, 1-B, then hole 18.
    EXPECT_EQ(firstLabels(shotgunLabels(shotgunSetup(SlotAB, false), {}, 1), 5),
              (QStringList{"1-A", "1-B", "18-A", "18-B", "17-A"}));
    EXPECT_EQ(firstLabels(shotgunLabels(shotgunSetup(SlotAB, true), {}, 1), 4),
              (QStringList{"1-A", "1-B", "2-A", "2-B"}));
    // Eighteen holes with two letters each make 36 labels.
    EXPECT_EQ(shotgunLabels(shotgunSetup(SlotAB, true), {}, 1).size(), 36);

    // Grid indexes are the hole less one, so index 4 gives hole 5 the letters A to C and index 5
    // gives hole 6 A and B. startingTee 1 skips only the first hole's A, so the walk reads 5-B,
    // 5-C, then 6-A.
    TeeTimeSetup startingB = shotgunSetup(SlotA, true, 5);
    startingB.oddGrid[4] = SlotABC;
    startingB.oddGrid[5] = SlotAB;
    startingB.startingTee = 1;
    EXPECT_EQ(firstLabels(shotgunLabels(startingB, {}, 1), 4), (QStringList{"5-B", "5-C", "6-A", "6-B"}));

    TeeTimeSetup withX = shotgunSetup(SlotA, true);
    // A NoStart hole gives no label, so hole 2 is passed over; with every hole NoStart the list is
    // empty.
    withX.oddGrid[1] = NoStart;
    EXPECT_EQ(firstLabels(shotgunLabels(withX, {}, 1), 2), (QStringList{"1-A", "3-A"}));
    EXPECT_TRUE(shotgunLabels(shotgunSetup(NoStart, true), {}, 1).isEmpty());

    // With backNineStars, a back-nine hole is labelled with a star and its number less nine, so
    // starting at 14 gives "*5-A", while front-nine holes such as 1 keep plain labels.
    const QStringList stars = shotgunLabels(shotgunSetup(SlotA, true, 14), {.backNineStars = true}, 1);
    EXPECT_EQ(stars.front(), "*5-A");
    EXPECT_TRUE(stars.contains("1-A"));
}

TEST(StartSlots, NineHoleRoundsWalkTheirNineTwice)
{
    // ninehole 1 keeps the walk on holes 1 to 9: from 7 it wraps from 9 to 1 and goes round the
    // nine twice, 18 labels in all.
    const QStringList front = shotgunLabels(shotgunSetup(SlotA, true, 7), {.ninehole = 1}, 1);
    EXPECT_EQ(front, (QStringList{"7-A", "8-A", "9-A", "1-A", "2-A", "3-A", "4-A", "5-A", "6-A", "7-A", "8-A", "9-A",
                                  "1-A", "2-A", "3-A", "4-A", "5-A", "6-A"}));
    // ninehole 2 wraps within 10 to 18, so walking down from 10 goes next to 18; nineSideBox
    // walking down from 1 goes next to 9 rather than 18.
    const QStringList back = shotgunLabels(shotgunSetup(SlotA, false, 10), {.ninehole = 2}, 1);
    EXPECT_EQ(firstLabels(back, 3), (QStringList{"10-A", "18-A", "17-A"}));
    const QStringList nineSide = shotgunLabels(shotgunSetup(SlotA, false, 1), {.nineSideBox = true}, 1);
    EXPECT_EQ(firstLabels(nineSide, 3), (QStringList{"1-A", "9-A", "8-A"}));
    // A start hole off the chosen nine moves to that nine's first hole (12 on the front nine gives
    // 1, 3 on the back gives 10); with 0 the hole stays as given.
    EXPECT_EQ(limitStartHole(12, 1), 1);
    EXPECT_EQ(limitStartHole(3, 2), 10);
    EXPECT_EQ(limitStartHole(3, 0), 3);
}

TEST(StartSlots, TeeTimesAlternateTheirGaps)
{
    StartGroupSetup group;
    group.firstTime = QTime(8, 0);
    group.gap = 8;
    group.addOn = 2;
    // Gaps alternate between gap and gap plus addOn: 8:00 +8 = 8:08, +10 = 8:18, +8 = 8:26, +10 =
    // 8:36.
    EXPECT_EQ(teeTimeLabels(group, 5), (QStringList{"8:00", "8:08", "8:18", "8:26", "8:36"}));
    // Past slot 100 the times go on with the same alternation.
    EXPECT_EQ(teeTimeOfSlot(group, 101), QTime(8, 0).addSecs(50 * 18 * 60));
    // Slot 101 lies 100 gaps on, fifty of 8 minutes and fifty of 10, hence 50 * 18 above; slot 102
    // adds one more 8-minute gap.
    EXPECT_EQ(teeTimeOfSlot(group, 102), QTime(8, 0).addSecs((50 * 18 + 8) * 60));
}

TEST(StartSlots, DotimeTeeTimes)
{
    TeeTimeSetup setup;
    setup.groups[0].firstTime = QTime(7, 30);
    setup.groups[0].gap = 9;
    setup.groups[0].teams = 99;
    PairingTree single = PairingTree::build(teamRows(5), {});
    // One player per team and xsome 1 give each team its own slot, 9 minutes apart;
    // groups[0].teams of 99 keeps all five teams in the first group.
    dotime(single, setup, {}, {.playersPerTeam = 1, .xsome = 1});
    QStringList times;
    for (const PairingTeam& team : single.teams())
        times << timeOfDayText(team.record.time);
    EXPECT_EQ(times, (QStringList{"7:30", "7:39", "7:48", "7:57", "8:06"}));
    // Without the shotgun flag the node text is the time, a dash and the team, and the hole is
    // plain "1".
    EXPECT_EQ(teamNodeText(single.teams()[0].record, false), "7:30 - Team 1");
    EXPECT_EQ(single.teams()[0].record.hole, "1");

    // Two-player teams in foursomes share a slot.
    PairingTree pairs = PairingTree::build(teamRows(3, 2), {});
    // Foursomes of two-player teams put two teams in each slot, so team 1 shares 7:30 with team 0
    // and team 2 moves on to 7:39.
    dotime(pairs, setup, {}, {.playersPerTeam = 2, .xsome = 4});
    EXPECT_EQ(pairs.teams()[1].record.time, QTime(7, 30));
    EXPECT_EQ(pairs.teams()[2].record.time, QTime(7, 39));
    // A member's node text is indented by spaces in place of a time.
    EXPECT_EQ(memberNodeText(pairs.teams()[0].members[0]), "       Player 1.2");
}

TEST(StartSlots, SecondGroupKeepsItsOwnTimes)
{
    TeeTimeSetup setup;
    // The first group takes two teams, so teams 2 and 3 fall to the second group, which starts at
    // 8:30 from hole 10 with 10-minute gaps.
    setup.groups[0].teams = 2;
    setup.groups[0].gap = 8;
    setup.groups[1].used = true;
    setup.groups[1].firstTime = QTime(8, 30);
    setup.groups[1].gap = 10;
    setup.groups[1].startHole = 10;
    PairingTree tree = PairingTree::build(teamRows(4), {});
    // Repeated runs must leave the same times and holes as a single run.
    for (int again = 0; again < 3; ++again)
        dotime(tree, setup, {}, {.playersPerTeam = 1, .xsome = 1});
    EXPECT_EQ(tree.teams()[1].record.time, QTime(8, 8));
    EXPECT_EQ(tree.teams()[2].record.time, QTime(8, 30));
    EXPECT_EQ(tree.teams()[3].record.time, QTime(8, 40));
    EXPECT_EQ(tree.teams()[3].record.holeno, 10);
}

TEST(StartSlots, ShotgunPastTheLastLabel)
{
    TeeTimeSetup setup = shotgunSetup(SlotA, true);
    setup.groups[0].firstTime = QTime(13, 0);
    PairingTree tree = PairingTree::build(teamRows(20), {});
    // Twenty teams meet 18 A labels: teams 0 to 17 get 1-A to 18-A, the rest get an empty hole,
    // and every shotgun team keeps the first time.
    dotime(tree, setup, {}, {.playersPerTeam = 1, .xsome = 1});
    EXPECT_EQ(tree.teams()[17].record.hole, "18-A");
    EXPECT_EQ(tree.teams()[18].record.hole, "");
    EXPECT_EQ(tree.teams()[19].record.time, QTime(13, 0));
    // With the shotgun flag the text joins a 12-hour time and the label with a double dash.
    EXPECT_EQ(teamNodeText(tree.teams()[0].record, true), "1:00--1-A - Team 1");

    PairingTree none = PairingTree::build(teamRows(2), {});
    dotime(none, shotgunSetup(NoStart, true), {}, {.playersPerTeam = 1, .xsome = 1});
    EXPECT_EQ(none.teams()[0].record.hole, "");
}

TEST(StartSlots, TeamsPerSlotWithTheMatchBox)
{
    // Four players in two-player teams give two teams a slot, and a team of three in a twosome
    // still gets one slot, not zero; with matchBox set, the same X-somes give 1 and 2.
    EXPECT_EQ(teamsPerSlot({.playersPerTeam = 2, .xsome = 4}), 2);
    EXPECT_EQ(teamsPerSlot({.playersPerTeam = 3, .xsome = 2}), 1);
    EXPECT_EQ(teamsPerSlot({.playersPerTeam = 2, .xsome = 4, .matchBox = true, .matchesPerCard = 2}), 1);
    EXPECT_EQ(teamsPerSlot({.playersPerTeam = 3, .xsome = 2, .matchBox = true, .matchesPerCard = 1}), 2);
}

TEST(StartSlots, StartingTeeChoices)
{
    // The count follows the letters a hole offers, and NoStart gives 3.
    EXPECT_EQ(startingTeeChoices(SlotA), 1);
    EXPECT_EQ(startingTeeChoices(SlotAB), 2);
    EXPECT_EQ(startingTeeChoices(SlotABC), 3);
    EXPECT_EQ(startingTeeChoices(NoStart), 3);
}

TEST(StartSlots, RoundRobinStartHolesStayOnTheCourse)
{
    // Sweeps 6, 8 and 10 teams, one or two waves, every start hole, every round below teams - 1
    // and both groups; each result must be a hole from 1 to 18.
    for (int teams : {6, 8, 10})
        for (bool twoWaves : {false, true})
            for (int start = 1; start <= 18; ++start)
                for (int r = 0; r < teams - 1; ++r)
                    for (int group : {1, 2}) {
                        const int hole = RRStartHole(group, r, teams, twoWaves, start);
                        EXPECT_TRUE(hole >= 1 && hole <= 18)
                            << teams << " teams, waves " << twoWaves << ", start " << start << ", r " << r;
                    }
    // Two waves: each walks its own nine.
    const int wave1[] = {1, 10, 4, 13, 7};
    const int wave2[] = {10, 1, 13, 4, 16};
    // For 8 teams from hole 1, the two waves start on opposite nines in each round and swap nines
    // from one round to the next.
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(RRStartHole(1, r, 8, true, 1), wave1[r]) << r;
        EXPECT_EQ(RRStartHole(2, r, 8, true, 1), wave2[r]) << r;
    }
    // One wave from hole 1, six teams: step 4.
    EXPECT_EQ(RRStartHole(1, 0, 6, false, 1), 1);
    EXPECT_EQ(RRStartHole(1, 1, 6, false, 1), 10);
    EXPECT_EQ(RRStartHole(1, 2, 6, false, 1), 5);
    EXPECT_EQ(RRStartHole(1, 8, 10, false, 18), 8);
}

} // namespace
} // namespace pinvale::teesheet
