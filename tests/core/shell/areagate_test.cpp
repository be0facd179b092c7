// What the main window's area commands open, decided from the rows each area needs.
#include "core/database/TDM.h"
#include "core/shell/AreaGate.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Each case empties COURSE and PLAYERS, adds at most one course and one member row, and checks the
// step and area gateArea picks. For example, "tournaments without a course" has a member but no
// course, so it gets OfferCourseEntry with Area::CourseEditor. "courses without a course" goes
// straight to the course editor with Step::Open.
TEST(AreaGate, EachAreaOpensOnlyWithTheRowsItNeeds)
{
    const struct
    {
        const char* what;
        bool courses;
        bool members;
        Area requested;
        AreaGate::Step step;
        Area opened;
    } cases[] = {
        {"tournaments with a course", true, false, Area::Tournaments, AreaGate::Step::Open, Area::Tournaments},
        {"tournaments without a course", false, true, Area::Tournaments, AreaGate::Step::OfferCourseEntry,
         Area::CourseEditor},
        {"courses with a course", true, false, Area::Courses, AreaGate::Step::Open, Area::Courses},
        {"courses without a course", false, false, Area::Courses, AreaGate::Step::Open, Area::CourseEditor},
        {"leagues with members", false, true, Area::Leagues, AreaGate::Step::Open, Area::Leagues},
        {"leagues without members", true, false, Area::Leagues, AreaGate::Step::NoMembers, Area::Leagues},
        {"membership without anything", false, false, Area::Membership, AreaGate::Step::Open, Area::Membership},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database per case, so rows from the previous case never carry into the next.
        test::TestDatabase db;
        // Both tables are emptied first, so only the case's own inserts decide the counts.
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM COURSE")));
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM PLAYERS")));
        if (c.courses) {
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO COURSE (ID, NAME) VALUES (1, 'Lakeside')")));
        }
        if (c.members) {
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, MEMBER) VALUES (1, 'M1')")));
        }
        const AreaGate gate = gateArea(db.dm(), c.requested);
        EXPECT_EQ(gate.step, c.step);
        EXPECT_EQ(gate.area, c.opened);
        // Every case here reads its counts, so no error text is expected alongside the step.
        EXPECT_TRUE(gate.error.isEmpty()) << gate.error.toStdString();
    }
}

// A count that cannot be read says so; it is never taken for no rows (which would offer the course entry).
TEST(AreaGate, AFailedCountIsNoneOfTheSteps)
{
    for (const Area area : {Area::Tournaments, Area::Courses, Area::Leagues}) {
        // A TDM that was never opened makes the count fail for each of the three areas that depend
        // on rows. Membership, which opens with no rows, is not looped over.
        TDM unopened(QStringLiteral("never-opened"));
        const AreaGate gate = gateArea(unopened, area);
        EXPECT_EQ(gate.step, AreaGate::Step::ReadFailed);
        EXPECT_FALSE(gate.error.isEmpty());
    }
}

} // namespace
