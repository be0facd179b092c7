#pragma once

#include "members/courses/CourseRepository.h"
#include "members/courses/CourseRow.h"
#include "tests/support/SqlRows.h"

namespace pinvale::test {

// A complete course row that the save check takes without a question: pars 4/4/3/5…, odd handicaps on the front,
// even ones on the back, every yardage, no green sizes.
inline CourseRow completeCourse(const QString& name = QStringLiteral("Pine Ridge - Blue"))
{
    CourseRow row;
    row.name = name;
    row.rating = 71.2;
    row.slope = 128;
    row.greensize = 0;
    row.yardage = 6000;
    const int pars[kHoleCount] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4};
    for (int i = 0; i < kHoleCount; ++i) {
        row.par[i] = pars[i];
        row.cap[i] = i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2;
        row.ydg[i] = 300 + 10 * i;
    }
    return row;
}

// Green depths and widths on every hole.
inline void addGreenSizes(CourseRow& row, int depth = 30, int width = 25)
{
    row.greensize = 1;
    row.dp.fill(depth);
    row.wd.fill(width);
}

inline int sumOfYardages(const CourseRow& row)
{
    int sum = 0;
    for (const auto& value : row.ydg)
        sum += value.value_or(0);
    return sum;
}

inline int storeCourse(TestDatabase& db, int id, CourseRow row = completeCourse())
{
    row.id = id;
    QString error;
    EXPECT_TRUE(CourseRepository(db.dm()).insert(row, &error)) << error.toStdString();
    return id;
}

inline int courseCount(TestDatabase& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM COURSE")).toInt();
}

} // namespace pinvale::test
