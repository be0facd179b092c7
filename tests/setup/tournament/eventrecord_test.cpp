/*
 * Checks that eventColumns names 79 distinct columns and that EventRecord's setValue and value
 * carry every column past the first five to a field and back, including NULL and unknown names.
 */
#include "setup/tournament/EventRecord.h"

#include <gtest/gtest.h>

namespace pinvale {

TEST(EventRecordTest, NamesEveryColumnOnceAndRoundTripsValuesAndNulls)
{
    QStringList columns = eventColumns();
    EXPECT_EQ(columns.size(), 79);
    // removeDuplicates returns how many entries it dropped, so 0 means no column name repeats.
    EXPECT_EQ(columns.removeDuplicates(), 0);

    EventRecord record;
    for (int k = 5; k < columns.size(); ++k)
        ASSERT_TRUE(record.setValue(columns[k], k)) << columns[k].toStdString();
    for (int k = 5; k < columns.size(); ++k)
        EXPECT_EQ(record.value(columns[k]).toInt(), k) << columns[k].toStdString();
    // Y5_COURSE was given its own index k, so course[2][4] must hold that k.
    EXPECT_EQ(record.course[2][4], std::optional<int>(columns.indexOf("Y5_COURSE")));

    ASSERT_TRUE(record.setValue("QUOTABASE", QVariant()));
    EXPECT_FALSE(record.quotaBase.has_value());
    EXPECT_TRUE(record.value("QUOTABASE").isNull());
    EXPECT_FALSE(record.setValue("NO_SUCH", 1));
}

} // namespace pinvale
