/*
 * Checks each column-name helper from `Domain.h` against the template database, and checks how
 * `TournamentKey` orders and binds. Each `NameTable` entry pairs a helper with its table and
 * inclusive number range. The loop asserts the names at both ends, an empty name just outside the
 * range, no repeated name inside it, and that `columnExists` finds every name in its table. The
 * second test compares keys, then uses `bindValues` in an insert and in counts against `EVENT`.
 */
#include "core/database/Domain.h"
#include "core/database/TableCatalogue.h"
#include "tests/support/TestDatabase.h"

#include <QSet>

#include <functional>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// One helper under test: a label for `SCOPED_TRACE`, the table its names belong to, the helper,
// its first and last valid number, and the names expected at those two ends.
struct NameTable
{
    const char* what;
    const char* table;
    std::function<QString(int)> name;
    int first;
    int last;
    const char* firstName;
    const char* lastName;
};

// Every table of column names covers exactly its numbers, with distinct names that the template database has.
TEST(DomainColumns, EachTableNamesExistingColumnsForItsNumbersOnly)
{
    // Game columns are numbered from 0 to `kGameCount - 1`, unlike holes, rounds and league
    // rounds, which start at 1. The two course-group entries fix the group argument with a lambda,
    // so the same loop covers `roundCourseColumn`.
    const std::vector<NameTable> tables = {
        {"hole", "SCORES", holeColumn, 1, kHoleCount, "H_1", "H_18"},
        {"par", "COURSE", parColumn, 1, kHoleCount, "PAR1", "PAR18"},
        {"stroke index", "COURSE", capColumn, 1, kHoleCount, "CAP1", "CAP18"},
        {"yardage", "COURSE", yardageColumn, 1, kHoleCount, "YDG1", "YDG18"},
        {"hole format", "FORMAT", holeFormatColumn, 1, kHoleCount, "HOLE1", "HOLE18"},
        {"team", "SCORES", teamColumn, 0, kGameCount - 1, "T0_TM", "T8_TM"},
        {"position", "SCORES", positionColumn, 0, kGameCount - 1, "T0_CP", "T8_CP"},
        {"standing", "SCORES", standingColumn, 0, kGameCount - 1, "CX0", "CX8"},
        {"cumulative", "SCORES", cumulativeColumn, 0, kGameCount - 1, "C0TOT", "C8TOT"},
        {"cumulative to par", "SCORES", parCumulativeColumn, 0, kGameCount - 1, "RP0TOT", "RP8TOT"},
        {"round format", "EVENT", roundFormatColumn, 1, kRoundCount, "R1_FORMAT", "R6_FORMAT"},
        {"round nine", "EVENT", roundNineColumn, 1, kRoundCount, "F_OR_B1", "F_OR_B6"},
        {"course group 1", "EVENT", [](int r) { return roundCourseColumn(1, r); }, 1, kRoundCount, "R1_COURSE",
         "R6_COURSE"},
        {"course group 4", "EVENT", [](int r) { return roundCourseColumn(4, r); }, 1, kRoundCount, "Z1_COURSE",
         "Z6_COURSE"},
        {"league result", "LGSCORE", leagueResultColumn, 1, kLeagueRoundCount, "H_1", "H_24"},
        {"league round", "LEAGUE", leagueRoundColumn, 1, kLeagueRoundCount, "R1", "R24"},
        {"league order", "LGSCORE", leagueOrderColumn, 1, kLeagueRoundCount, "ORD1", "ORD24"},
    };
    test::TestDatabase db;
    for (const NameTable& t : tables) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(t.name(t.first), QLatin1String(t.firstName));
        EXPECT_EQ(t.name(t.last), QLatin1String(t.lastName));
        // A number one below or above the range must give an empty name, not a neighbouring
        // column.
        EXPECT_TRUE(t.name(t.first - 1).isEmpty());
        EXPECT_TRUE(t.name(t.last + 1).isEmpty());
        QSet<QString> seen;
        for (int n = t.first; n <= t.last; ++n) {
            const QString column = t.name(n);
            // Any duplicate inside a range would mean two numbers write the same column.
            EXPECT_FALSE(seen.contains(column)) << column.toStdString() << " twice";
            seen.insert(column);
            // Existence is checked in the template database's own table, so a name typed wrong in
            // `Domain` fails here.
            EXPECT_TRUE(columnExists(db.dm(), QString::fromLatin1(t.table), column))
                << t.table << "." << column.toStdString() << " (number " << n << ")";
        }
    }
    // Group numbers outside 1 to 4 give an empty name. The expectations below show groups 2 and 3
    // using the X and Y prefixes, between R for group 1 and Z for group 4.
    EXPECT_TRUE(roundCourseColumn(0, 1).isEmpty());
    EXPECT_TRUE(roundCourseColumn(5, 1).isEmpty());
    EXPECT_EQ(roundCourseColumn(2, 3), "X3_COURSE");
    EXPECT_EQ(roundCourseColumn(3, 6), "Y6_COURSE");
}

TEST(TournamentKey, OrdersByDateThenNumberAndBindsBothInKeyOrder)
{
    const TournamentKey early{QDate(2024, 5, 1), 7};
    const TournamentKey later{QDate(2024, 5, 2), 0};
    // Two keys whose dates differ compare by date alone, even when the earlier one has the larger
    // number.
    EXPECT_LT(early, later) << "the date decides before the number";
    EXPECT_LT((TournamentKey{early.plyfld, 1}), (TournamentKey{early.plyfld, 2}));
    EXPECT_EQ(early, (TournamentKey{QDate(2024, 5, 1), 7}));
    EXPECT_NE(early, (TournamentKey{QDate(2024, 5, 1), 8}));
    // A default-constructed key is not valid.
    EXPECT_FALSE(TournamentKey{}.isValid());

    test::TestDatabase db;
    // `bindValues` supplies the date and then the number, matching the placeholder order `PLYFLD`,
    // `PLYFLDNO`.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, ?, 0, 'K')"),
                        early.bindValues()))
        << db.lastError().toStdString();
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ?"), early.bindValues())
            .toInt(),
        1);
    // `later` binds different values, so a count of 0 shows the binding follows the key rather
    // than being fixed.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ?"), later.bindValues())
            .toInt(),
        0);
}

} // namespace
