/*
 * Checks the pure hole-format helpers without a database or widgets: which holes a nine-hole plan
 * plays, how many later holes a choice is copied to, how a choice is encoded as a stored code and
 * read back, which codes name no hole format, how nine-hole rounds fill all eighteen stored codes,
 * and how the screen title is built. Each case states its expected numbers, so a change in any
 * rule shows as a failure here.
 */
#include "setup/formats/HoleFormats.h"

#include <gtest/gtest.h>

namespace pinvale::formats {

TEST(HoleFormats, NinePlans)
{
    // The first flag selects nine-hole rounds and the second the back nine; for eighteen holes the
    // second flag makes no difference.
    EXPECT_EQ(ninePlan(false, true).label, "18 Hole Round");
    const NinePlan front = ninePlan(true, false);
    EXPECT_EQ(front.label, "Front Nine Round");
    EXPECT_TRUE(front.plays(9));
    EXPECT_FALSE(front.plays(10));
    const NinePlan back = ninePlan(true, true);
    EXPECT_EQ(back.label, "Back Nine Round");
    EXPECT_FALSE(back.plays(1));
    EXPECT_TRUE(back.plays(18));
}

TEST(HoleFormats, CopyCountStopsAtTheLastPlayedHole)
{
    struct Case {
        int hole, spin;
        NinePlan plan;
        int copies;
    };
    // Copies start at the hole after `hole` and stop at the plan's last played hole: hole 12 on a
    // back nine gives 13..18, six copies, and hole 9 of a front nine gives none.
    const Case cases[] = {
        {12, 18, ninePlan(true, true), 6},  // back nine from 12: holes 13..18
        {15, 10, ninePlan(false, false), 3}, // 18 holes from 15: 16..18
        {3, 18, ninePlan(true, false), 6},  // front nine from 3: 4..9
        {9, 5, ninePlan(true, false), 0},   // nothing after hole 9 of a front nine
        {1, 1, ninePlan(false, false), 0},  // the spin's 1 copies nothing
        {1, 18, ninePlan(false, false), 17},
        {18, 18, ninePlan(false, false), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copyCount(c.hole, c.spin, c.plan), c.copies) << c.hole << " " << c.spin << " " << c.plan.label.toStdString();
}

// Every hole format of two to five players, with every points scheme where it has one, reads back as chosen.
TEST(HoleFormats, CodesRoundTripForEveryTeamSize)
{
    for (int ppt = 2; ppt <= 5; ++ppt) {
        // The custom index marks the end of the real formats, so the loop covers each hole format
        // for that team size.
        for (int format = 0; format < customFormatIndex(ppt); ++format) {
            HoleChoice chosen = chooseHoleFormat(ppt, format);
            const int schemes = chosen.pointsShown ? kPointsSchemeCount : 1;
            for (int scheme = 0; scheme < schemes; ++scheme) {
                if (chosen.pointsShown)
                    chosen.pointsIndex = scheme;
                const int code = encodeHoleChoice(ppt, chosen);
                // The code's thousands digit carries the players per team.
                EXPECT_EQ(code / 1000, ppt);
                const HoleChoice read = decodeHoleCode(code, ppt);
                EXPECT_EQ(read.formatIndex, format) << ppt << "/" << code;
                EXPECT_EQ(read.pointsShown, chosen.pointsShown) << code;
                // A format without points reads back with pointsIndex -1.
                EXPECT_EQ(read.pointsIndex, chosen.pointsShown ? scheme : -1) << code;
                EXPECT_FALSE(read.quotaShown);
            }
        }
    }
}

TEST(HoleFormats, CodesThatNameNoHoleFormatShowNoChoice)
{
    // No code, the no-format code and the Custom code each decode to formatIndex -1.
    EXPECT_EQ(decodeHoleCode(std::nullopt, 2).formatIndex, -1);
    EXPECT_EQ(decodeHoleCode(noFormatCode(3), 3).formatIndex, -1);
    EXPECT_EQ(decodeHoleCode(customFormatCode(4), 4).formatIndex, -1); // "Custom" is not a hole format
}

TEST(HoleFormats, NineHoleRoundsStoreTheirNineTwice)
{
    HoleChoices holes{};
    for (int h = 1; h <= 9; ++h)
        holes[h - 1] = chooseHoleFormat(2, h % 3);
    const auto front = codesToStore(holes, ninePlan(true, false), 2);
    ASSERT_TRUE(front);
    for (int h = 1; h <= 9; ++h)
        EXPECT_EQ((*front)[h - 1], (*front)[h + 8]) << h;
    // The same choices under an eighteen-hole plan fail, because holes 10..18 were never chosen.
    EXPECT_FALSE(codesToStore(holes, ninePlan(false, false), 2)); // 18 holes need all eighteen

    HoleChoices backHoles{};
    for (int h = 10; h <= 18; ++h)
        backHoles[h - 1] = chooseHoleFormat(2, 1);
    const auto back = codesToStore(backHoles, ninePlan(true, true), 2);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0], (*back)[9]);
    // Emptying hole 14 (index 13) of the back nine makes the whole store fail.
    backHoles[13] = HoleChoice{};
    EXPECT_FALSE(codesToStore(backHoles, ninePlan(true, true), 2));
}

TEST(HoleFormats, Title)
{
    // The title joins event, game and round number with " : ".
    EXPECT_EQ(perHoleTitle("Club Open", "Pairs", 3, 2), "Club Open : Pairs : Round # 2");
}

} // namespace pinvale::formats
