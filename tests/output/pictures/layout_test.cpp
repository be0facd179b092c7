// The size class of large-type pages by mode, number of lines and entry size.
#include "output/pictures/LeaderBoardLayout.h"

#include <gtest/gtest.h>

using namespace pinvale::output;

// Each row gives the inputs to layoutFor and the size class expected. The class depends on the
// number of lines and on the entry size: at 17 lines, entries of 4 step back to 12 rows while
// entries of 5 stay at 16. Modes 9 and 10 keep 16 rows at 20 lines. Mode 11 has its own name and
// score fonts, and mode 12 its own score font. With the small font and force, 30 lines give 15
// rows (two equal columns of 15), while 50 lines keep 24.
TEST(LeaderBoardLayout, SizeClassByModeAndLines)
{
    struct Case
    {
        int mode, lines, perEntry;
        bool small, force;
        double divisor;
        int spacer, place, name, score, rows;
    };
    const Case cases[] = {
        {6, 8, 4, false, false, 13.6, 8, 30, 32, 36, 8},
        {6, 9, 1, false, false, 14.6, 4, 28, 30, 34, 9},
        {6, 10, 2, false, false, 16.5, 5, 26, 28, 32, 10},
        {6, 11, 1, false, false, 19.6, 4, 24, 26, 30, 12},
        {7, 12, 4, false, false, 19.6, 4, 24, 26, 30, 12},
        {6, 13, 1, false, false, 25.5, 2, 18, 20, 24, 16},
        {6, 16, 4, false, false, 25.5, 2, 18, 20, 24, 16},
        {6, 17, 4, false, false, 19.6, 4, 24, 26, 30, 12},
        {6, 17, 5, false, false, 25.5, 2, 18, 20, 24, 16},
        {9, 16, 1, false, false, 25.5, 2, 18, 20, 24, 16},
        {9, 20, 1, false, false, 25.5, 2, 18, 20, 24, 16},
        {10, 16, 1, false, false, 25.5, 2, 18, 20, 24, 16},
        {10, 20, 1, false, false, 25.5, 2, 18, 20, 24, 16},
        {11, 5, 1, false, false, 25.5, 2, 16, 16, 20, 16},
        {12, 40, 4, false, false, 25.5, 2, 18, 20, 20, 16},
        {6, 30, 2, true, false, 39.5, 2, 10, 12, 12, 24},
        {6, 30, 2, true, true, 39.5, 2, 10, 12, 12, 15},
        {6, 50, 2, true, false, 39.5, 2, 10, 12, 12, 24},
        {6, 50, 2, true, true, 39.5, 2, 10, 12, 12, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.lines << " lines of " << c.perEntry
                                        << ", small " << c.small << ", force " << c.force);
        // The arguments are mode, lines, entry size, small font and forced two columns, in that
        // order.
        const LeaderBoardLayout layout = layoutFor(c.mode, c.lines, c.perEntry, c.small, c.force);
        EXPECT_DOUBLE_EQ(layout.divisor, c.divisor);
        EXPECT_EQ(layout.spacer, c.spacer);
        EXPECT_EQ(layout.placeFont, c.place);
        EXPECT_EQ(layout.nameFont, c.name);
        EXPECT_EQ(layout.scoreFont, c.score);
        EXPECT_EQ(layout.rowsPerPage, c.rows);
        // Two columns follow from the small font alone, forced or not.
        EXPECT_EQ(layout.columns, c.small ? 2 : 1);
    }
}
