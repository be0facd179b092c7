/*
 * Checks fromWindowsColour and toWindowsColour, which map a stored integer to a QColor with red in
 * the low byte and blue in the high byte, both ways, and give an invalid colour for -1, a value
 * with the high bit set, and 0x1000000.
 */
#include "core/util/WindowsColour.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

struct ColourCase
{
    const char* what;
    int stored;
    QColor colour;
};

TEST(WindowsColour, StoredValuesAndColoursConvertBothWays)
{
    // Example: 0x123456 splits into blue 0x12, green 0x34 and red 0x56.
    const ColourCase cases[] = {
        {"black", 0, QColor(0, 0, 0)},
        {"red is the low byte", 255, QColor(255, 0, 0)},
        {"green is the middle byte", 65280, QColor(0, 255, 0)},
        {"blue is the high byte", 16711680, QColor(0, 0, 255)},
        {"the settings row's background grey", 10789024, QColor(160, 160, 164)},
        {"navy of the leader board font", 8388608, QColor(0, 0, 128)},
        {"maroon", 128, QColor(128, 0, 0)},
        {"white", 16777215, QColor(255, 255, 255)},
        {"mixed", 0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fromWindowsColour(c.stored), c.colour);
        EXPECT_EQ(toWindowsColour(c.colour), c.stored);
    }
}

TEST(WindowsColour, ValuesOutsideTheColourRangeGiveNoColour)
{
    EXPECT_FALSE(fromWindowsColour(-1).isValid());
    EXPECT_FALSE(fromWindowsColour(int(0x8000000F)).isValid()) << "a Windows system colour";
    EXPECT_FALSE(fromWindowsColour(0x1000000).isValid());
    // Alpha 10 is dropped on the way back, leaving 0x030201 for red 1, green 2 and blue 3.
    EXPECT_EQ(toWindowsColour(QColor(1, 2, 3, 10)), 0x030201) << "alpha is not stored";
}

} // namespace
