/*
 * Checks timeOfDayText against fixed times and an invalid QTime.
 */
#include "core/util/TimeOfDay.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(TimeOfDay, TwelveHourClockWithoutMarker)
{
    const struct
    {
        int hour, minute;
        const char* text;
    } cases[] = {
        {0, 5, "12:05"}, {9, 30, "9:30"}, {12, 0, "12:00"}, {13, 5, "1:05"}, {23, 59, "11:59"},
    };
    // Hour 0 shows as 12:05 and hour 13 as 1:05: hours fold onto 1 to 12, with no leading zero on
    // the hour.
    for (const auto& c : cases)
        EXPECT_EQ(timeOfDayText(QTime(c.hour, c.minute)), QString::fromLatin1(c.text)) << c.hour << ":" << c.minute;
}

TEST(TimeOfDay, InvalidTimeGivesNoText)
{
    EXPECT_TRUE(timeOfDayText(QTime()).isEmpty());
}
