// COURSE rows through the repository: the id of a new course and the in-use guard of Delete.
#include "members/courses/CourseRepository.h"
#include "tests/members/courses/CourseFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pinvale {
namespace {

// Adds an EVENT row on 4 May 2024 with PLYFLDNO 1. The game goes to TOURN_NO and the course id to
// the named column. The column name is spliced into the SQL with arg, and every value is bound.
void addEvent(test::TestDatabase& db, int game, const QString& courseColumn, int courseId)
{
    // Only fixed column names of the cases below come here.
    test::run(db,
              QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, %1) VALUES (?, 1, ?, ?, ?)")
                  .arg(courseColumn),
              {QDate(2024, 5, 4), game, QStringLiteral("Spring Open"), courseId});
}

// One nextId case: its name becomes the generated test's name, setUp fills an empty database, and
// expected is the id nextId must return.
struct CourseIdCase
{
    const char* name;
    std::function<void(test::TestDatabase&)> setUp;
    int expected;
};

class NextCourseId : public ::testing::TestWithParam<CourseIdCase>
{
};

// Each case gets its own new database, so the rows of one case never reach another.
TEST_P(NextCourseId, IsAboveEveryIdStillReferredTo)
{
    test::TestDatabase db;
    GetParam().setUp(db);
    EXPECT_EQ(CourseRepository(db.dm()).nextId(), GetParam().expected);
}

// Courses 1 to 3 exist; course 3 is deleted after something came to name it.
void threeCoursesThenDelete3(test::TestDatabase& db, const std::function<void()>& refer)
{
    for (int id = 1; id <= 3; ++id)
        test::storeCourse(db, id);
    // The reference is written before the remove, so course 3 is already deleted yet still named
    // somewhere when nextId runs.
    refer();
    ASSERT_TRUE(CourseRepository(db.dm()).remove(3));
}

// nextId gives one above the highest stored id: 1 and 7 give 8. A deleted 3 that nothing names
// gives 3 again. An EVENT row naming it, even one with game 4 in Z6_COURSE, or a LEAGUE or TEETIME
// row, keeps it, so 4 comes next.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextCourseId,
    ::testing::Values(
        CourseIdCase{"TheFirstCourseGetsOne", [](test::TestDatabase&) {}, 1},
        CourseIdCase{"OneAboveTheHighestCourse",
                     [](test::TestDatabase& db) {
                         test::storeCourse(db, 1);
                         test::storeCourse(db, 7);
                     },
                     8},
        CourseIdCase{"AnUnreferencedDeletedIdMayComeBack",
                     [](test::TestDatabase& db) { threeCoursesThenDelete3(db, [] {}); }, 3},
        CourseIdCase{"HeldByASecondaryGamesEventRow",
                     [](test::TestDatabase& db) {
                         threeCoursesThenDelete3(db, [&] { addEvent(db, 4, QStringLiteral("Z6_COURSE"), 3); });
                     },
                     4},
        CourseIdCase{"HeldByALeague",
                     [](test::TestDatabase& db) {
                         threeCoursesThenDelete3(db, [&] {
                             test::run(db,
                                       QStringLiteral("INSERT INTO LEAGUE (ID, NAME, COURSEID) VALUES (0, 'A', 3)"));
                         });
                     },
                     4},
        CourseIdCase{"HeldByAnOldTeeSheet",
                     [](test::TestDatabase& db) {
                         threeCoursesThenDelete3(db, [&] {
                             test::run(db, QStringLiteral("INSERT INTO TEETIME (PLYFLD, PLYFLDNO, RNDNO, COURSE) "
                                                          "VALUES ('5/4/2024', 1, 1, 3)"));
                         });
                     },
                     4}),
    [](const ::testing::TestParamInfo<CourseIdCase>& info) { return std::string(info.param.name); });

// One in-use case: the game and course column of the single EVENT row naming course 5, and what
// inUseByMainEvent(5) must answer.
struct UseCase
{
    const char* name;
    int game;
    const char* column;
    bool inUse;
};

class CourseInUse : public ::testing::TestWithParam<UseCase>
{
};

// Course 6 is stored but named by no column, so it must stay free whatever the event row holds.
TEST_P(CourseInUse, OnlyMainEventsCount)
{
    test::TestDatabase db;
    test::storeCourse(db, 5);
    test::storeCourse(db, 6);
    addEvent(db, GetParam().game, QString::fromLatin1(GetParam().column), 5);
    CourseRepository courses(db.dm());
    EXPECT_EQ(courses.inUseByMainEvent(5), GetParam().inUse);
    EXPECT_FALSE(courses.inUseByMainEvent(6)) << "another course of the same event row";
}

// Game 0 with any of the R or Z course columns shown holds course 5. The same R1_COURSE column
// under game 3 does not.
INSTANTIATE_TEST_SUITE_P(Cases, CourseInUse,
                         ::testing::Values(UseCase{"RoundOneGroupOne", 0, "R1_COURSE", true},
                                           UseCase{"OnlyRoundSix", 0, "R6_COURSE", true},
                                           UseCase{"OnlyGroupFour", 0, "Z2_COURSE", true},
                                           UseCase{"OnlyASecondaryEvent", 3, "R1_COURSE", false}),
                         [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

// Round-trips a row with green sizes, a missing yardage on hole 4, a tee colour and single LR and
// FB values. Every column must come back equal.
TEST(CourseRepository, ARowReadBackIsTheRowWritten)
{
    test::TestDatabase db;
    CourseRow row = test::completeCourse();
    test::addGreenSizes(row, 31, 24);
    row.ydg[3].reset();
    row.teecolor = 0x123456;
    row.lr[0] = 105;
    row.fb[17] = 22;
    test::storeCourse(db, 9, row);
    // storeCourse sets the id on its own copy of the row, so the expected row needs it as well.
    row.id = 9;
    EXPECT_EQ(CourseRepository(db.dm()).load(9), row);
}

TEST(CourseRepository, ListsByNameAndNamesMainEventsNewestFirst)
{
    test::TestDatabase db;
    test::storeCourse(db, 1, test::completeCourse(QStringLiteral("Oak Hill")));
    test::storeCourse(db, 2, test::completeCourse(QStringLiteral("Birch Lane")));
    CourseRepository courses(db.dm());
    // loadAllByName orders by name, so Birch Lane comes first although it was stored second.
    const std::vector<CourseRow> rows = courses.loadAllByName();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Birch Lane"));

    const QString insert =
        QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, ?, ?, ?)");
    // mainEventNames takes the TOURN_NO 0 rows, newest PLYFLD first. The TOURN_NO 2 Side Game is
    // left out even though it shares New Cup's date.
    test::run(db, insert, {QDate(2023, 6, 1), 0, 0, QStringLiteral("Old Cup")});
    test::run(db, insert, {QDate(2024, 6, 1), 0, 0, QStringLiteral("New Cup")});
    test::run(db, insert, {QDate(2024, 6, 1), 0, 2, QStringLiteral("Side Game")});
    EXPECT_EQ(courses.mainEventNames(), (QStringList{QStringLiteral("New Cup"), QStringLiteral("Old Cup")}));
}

} // namespace
} // namespace pinvale
