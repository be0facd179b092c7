// The member handicap grid: its members and title by view, its pages, and the index written back by ID.
#include "members/membership/MemberGridModel.h"
#include "tests/members/MemberRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Ann has an empty DELETED and Gia has 1, so only Eve and Ann are listed; the list is in name
// order, which puts Adams (ID 3) before Baker (ID 2) rather than following the IDs.
TEST(MemberGridModel, TheWomenViewTitlesAndListsOnlyActiveWomen)
{
    test::TestDatabase db;
    test::addPlayer(db, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
    test::addPlayer(db, 2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("F"), test::nullInt());
    test::addPlayer(db, 3, QStringLiteral("Adams"), QStringLiteral("Eve"), QStringLiteral("F"));
    test::addPlayer(db, 4, QStringLiteral("Gone"), QStringLiteral("Gia"), QStringLiteral("F"), 1);

    MemberGridModel grid(db.dm(), MemberView::Women);
    ASSERT_TRUE(grid.load());
    EXPECT_EQ(grid.title(), QStringLiteral("HDCP Indexes for all Female Members"));
    ASSERT_EQ(grid.count(), 2) << "an empty DELETED shows, DELETED 1 does not";
    EXPECT_EQ(grid.member(0).pname, QStringLiteral("Adams, Eve"));
    EXPECT_EQ(grid.member(1).pname, QStringLiteral("Baker, Ann"));
}

// The names are zero-padded (Name001 to Name077) so name order matches ID order; the cell checks
// imply four columns and nineteen rows, 76 members a page, so the 77th member alone starts page
// two.
TEST(MemberGridModel, SeventySevenMembersFillOnePageAcrossThenDownAndStartASecond)
{
    test::TestDatabase db;
    for (int id = 1; id <= 77; ++id)
        test::addPlayer(db, id, QStringLiteral("Name%1").arg(id, 3, 10, QLatin1Char('0')), QStringLiteral("X"),
                        QStringLiteral("M"));
    MemberGridModel grid(db.dm(), MemberView::All);
    ASSERT_TRUE(grid.load());
    EXPECT_EQ(grid.pageCount(), 2);
    // cellOf takes a zero-based position and gives {page, row, column}: position 75 is 18 × 4 + 3,
    // the last cell of page one, and 76 wraps to the first cell of page two.
    EXPECT_EQ(MemberGridModel::cellOf(1), (MemberGridModel::Cell{0, 0, 1})) << "across the row first";
    EXPECT_EQ(MemberGridModel::cellOf(4), (MemberGridModel::Cell{0, 1, 0}));
    EXPECT_EQ(MemberGridModel::cellOf(75), (MemberGridModel::Cell{0, 18, 3}));
    EXPECT_EQ(MemberGridModel::cellOf(76), (MemberGridModel::Cell{1, 0, 0}));
    EXPECT_EQ(grid.indexAt({1, 0, 0}), 76);
    // Positions run 0 to 76, so the cell after the last member, which would be position 77, maps
    // to -1.
    EXPECT_EQ(grid.indexAt({1, 0, 1}), -1);
}

// In name order Adams (ID 7) is position 0 and Baker (ID 3) is position 1, so each write is
// checked against the ID rather than the position.
TEST(MemberGridModel, LeavingAMemberWritesItsIndexAndARefusedIndexKeepsTheGridThere)
{
    test::TestDatabase db;
    test::addPlayer(db, 7, QStringLiteral("Adams"), QStringLiteral("Bo"), QStringLiteral("M"));
    test::addPlayer(db, 3, QStringLiteral("Baker"), QStringLiteral("Cy"), QStringLiteral("M"));
    MemberGridModel grid(db.dm(), MemberView::All);
    ASSERT_TRUE(grid.load());

    grid.type(QStringLiteral("45.1"));
    QString message;
    // Leaving with an out-of-range index fails, fills the message, keeps the current member and
    // writes nothing.
    EXPECT_FALSE(grid.moveTo(1, &message));
    EXPECT_EQ(grid.current(), 0);
    EXPECT_TRUE(message.contains(QStringLiteral("-9.0 to 45.0")));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 7")).isNull());

    grid.type(QStringLiteral("-9.0"));
    EXPECT_TRUE(grid.moveTo(1));
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 7")).toDouble(), -9.0);

    grid.type(QStringLiteral("12.4"));
    EXPECT_TRUE(grid.writePending()) << "closing writes the pending edit";
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 3")).toDouble(), 12.4);
}

} // namespace
} // namespace pinvale
