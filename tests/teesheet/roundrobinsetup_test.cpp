/*
 * Tests the round-robin start rules in applyNewRoundRobinRound, which lays out a fresh round, and
 * followRoundRobinEdit, which adjusts an edited setup against the one before it. Both take the
 * team count and the teams per group. In a shotgun the two waves start on holes 1 and 10, and the
 * first wave holds whole groups.
 */
#include "teesheet/RoundRobinSetup.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

TEST(RoundRobinSetUp, NewRoundStartsTwoWavesTheFirstTakingHalfTheGroups)
{
    struct Case
    {
        int teams, perGroup, firstWave;
    };
    // The first wave takes half the groups, rounded up. For example, 24 teams in groups of 8 make
    // three groups, so two go first and the wave holds 16 teams; 36 in groups of 6 make six
    // groups, so three go first and it holds 18.
    const Case cases[] = {
        {16, 8, 8},   // two groups: one each
        {24, 8, 16},  // three: the odd group goes first
        {30, 10, 20}, {12, 6, 6}, {36, 6, 18},
        {4, 8, 8},    // fewer teams than a group: the spin's minimum
    };
    for (const Case& c : cases) {
        TeeTimeSetup setup;
        // A non-default time and start hole show that group 1 is put back on hole 1 while group 2
        // copies its first time.
        setup.groups[0].firstTime = QTime(9, 30);
        setup.groups[0].startHole = 4;
        applyNewRoundRobinRound(setup, {c.teams, c.perGroup});
        EXPECT_EQ(setup.groups[0].teams, c.firstWave) << c.teams << " teams in groups of " << c.perGroup;
        EXPECT_TRUE(setup.shotgun && setup.forward && setup.groups[1].used);
        EXPECT_EQ(setup.groups[0].startHole, 1);
        EXPECT_EQ(setup.groups[1].startHole, 10);
        EXPECT_EQ(setup.groups[1].firstTime, QTime(9, 30));
    }
}

TEST(RoundRobinSetUp, TickingShotgunRoundsTheFirstWaveDownToWholeGroups)
{
    struct Case
    {
        int before, after;
    };
    // With 24 teams in groups of 6, the count snaps to whole groups: 13 becomes 12, 5 rises to one
    // group of 6, and 40 stops at the 24 teams there are.
    for (const Case c : {Case{13, 12}, Case{12, 12}, Case{5, 6}, Case{40, 24}}) {
        // Only the edited setup has shotgun ticked, so the edit being followed is the shotgun
        // being turned on.
        TeeTimeSetup before, after;
        after.shotgun = true;
        after.groups[0].teams = c.before;
        after.groups[0].startHole = 7;
        followRoundRobinEdit(before, after, {24, 6});
        EXPECT_EQ(after.groups[0].teams, c.after) << c.before;
        EXPECT_EQ(after.groups[0].startHole, 1);
        EXPECT_EQ(after.groups[1].startHole, 10);
    }
}

TEST(RoundRobinSetUp, WavesFollowEachOtherInAShotgunOnly)
{
    TeeTimeSetup before;
    before.shotgun = true;
    before.groups[0].startHole = 1;
    before.groups[1].startHole = 10;

    TeeTimeSetup after = before;
    // Moving group 1 onto hole 10 sends group 2 to hole 1 and gives it group 1's first time.
    after.groups[0].startHole = 10;
    after.groups[0].firstTime = QTime(7, 45);
    followRoundRobinEdit(before, after, {16, 8});
    EXPECT_EQ(after.groups[1].startHole, 1);
    EXPECT_EQ(after.groups[1].firstTime, QTime(7, 45));

    after = before;
    // The swap also works from the other side: moving group 2 onto hole 1 pushes group 1 to hole
    // 10.
    after.groups[1].startHole = 1;
    followRoundRobinEdit(before, after, {16, 8});
    EXPECT_EQ(after.groups[0].startHole, 10);

    // Outside a shotgun, moving group 1 to hole 5 leaves group 2 on 10, but forward is still set
    // back to true.
    before.shotgun = false;
    after = before;
    after.forward = false;
    after.groups[0].startHole = 5;
    followRoundRobinEdit(before, after, {16, 8});
    EXPECT_EQ(after.groups[1].startHole, 10) << "tee times start each group where it is set";
    EXPECT_TRUE(after.forward) << "a round robin always plays forward";
}

} // namespace
} // namespace pinvale::teesheet
