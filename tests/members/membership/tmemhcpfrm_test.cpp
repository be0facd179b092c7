// The member handicap grid opened offscreen: its title and members by view, an index typed and left with "Back".
#include "members/membership/TMemHcpFrm.h"
#include "members/membership/TPlayerRev.h"
#include "tests/members/MemberRows.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Each test gets a fresh harness whose database SetUp fills with the same four players, so every
// test starts from a known member list.
class HandicapGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sixth argument is the DELETED value: Ann Baker gets an empty one and still shows,
        // Gia Gone gets 1 and is hidden. Only Eve Adams and Ann Baker are women left in view, with
        // Adams first in name order.
        test::addPlayer(harness.database(), 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
        test::addPlayer(harness.database(), 2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("F"),
                        test::nullInt());
        test::addPlayer(harness.database(), 3, QStringLiteral("Adams"), QStringLiteral("Eve"), QStringLiteral("F"));
        test::addPlayer(harness.database(), 4, QStringLiteral("Gone"), QStringLiteral("Gia"), QStringLiteral("F"), 1);
    }
    // Reads the stored index straight from PLAYERS, so the checks see what was written and not
    // what the grid shows. A null QVariant means no index is stored.
    QVariant hdcp(int id)
    {
        return harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = ?"), {id});
    }

    test::ScreenHarness harness;
};

TEST_F(HandicapGrid, OpenedFromTheWomenViewItShowsTheWomenAndBackStoresTheTypedIndex)
{
    TPlayerRev& members = harness.open<TPlayerRev>();
    harness.host().activateWindow();
    harness.control<QRadioButton>(QStringLiteral("WomenRB"))->click();
    harness.control<QPushButton>(QStringLiteral("HDCPBut"))->click();
    // Lets posted events run, so the grid opened by the button and its focused box are in place
    // before the checks.
    QApplication::processEvents();

    auto* grid = harness.control<TMemHcpFrm>(QStringLiteral("MemHcpFrm"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(harness.control<QLabel>(QStringLiteral("TitleLabel"))->text(),
              QStringLiteral("HDCP Indexes for all Female Members"));
    // Two rows: Baker with an empty DELETED and Adams. Gia has DELETED = 1 and is left out.
    ASSERT_EQ(grid->model().count(), 2) << "the woman with an empty DELETED shows, the deleted one does not";
    EXPECT_EQ(grid->model().member(0).pname, QStringLiteral("Adams, Eve"));

    // The grid starts on Adams (id 3), which is why the first edit is checked through hdcp(3).
    QLineEdit* first = grid->currentBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClicks(first, QStringLiteral("12.5"));
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(grid->model().current(), 1) << "Down goes to the next member";
    EXPECT_DOUBLE_EQ(hdcp(3).toDouble(), 12.5) << "leaving a member writes its index";
    EXPECT_EQ(QApplication::focusWidget(), grid->currentBox()) << "the cursor is back in the index box";

    QTest::keyClicks(grid->currentBox(), QStringLiteral("7"));
    harness.control<QPushButton>(QStringLiteral("BitBtn1"))->click();
    // The grid is deleted later once Back is clicked. Running pending deferred deletes here lets
    // findChild below see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(hdcp(2).toDouble(), 7.0) << "Back writes the pending edit";
    EXPECT_EQ(harness.host().findChild<TMemHcpFrm*>(), nullptr);
    auto* rows = harness.control<QTableView>(QStringLiteral("DBGrid1"));
    // In the women view Adams is row 0 and Baker is row 1. Column 3 holds the index, shown with
    // one decimal.
    EXPECT_EQ(rows->model()->index(1, 3).data().toString(), QStringLiteral("7.0"))
        << "the membership screen shows the new index";
    (void)members;
}

TEST_F(HandicapGrid, AnIndexOutOfRangeIsRefusedAndTheCursorStays)
{
    // Opened directly over all members. Adams (id 3) sorts first, so the first box is hers.
    TMemHcpFrm& grid = harness.open<TMemHcpFrm>(MemberView::All);
    harness.host().activateWindow();
    QApplication::processEvents();
    QLineEdit* box = grid.currentBox();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // 45.1 is just past the upper bound 45.0.
    QTest::keyClicks(box, QStringLiteral("45.1"));
    QTest::keyClick(box, Qt::Key_Down);
    // The refused Down leaves the grid on the first member.
    EXPECT_EQ(grid.model().current(), 0);
    EXPECT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains(QStringLiteral("-9.0 to 45.0")));
    EXPECT_TRUE(hdcp(3).isNull());
    // close() returning false means Back is refused while the typed index is out of range.
    EXPECT_FALSE(grid.close()) << "Back with a refused index stays";
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(HandicapGrid, SeventySevenMembersFillOnePageAndStartASecond)
{
    // Starts from an empty table so only the 77 members added below count.
    harness.database().exec(QStringLiteral("DELETE FROM PLAYERS"));
    // Names are padded to three digits (Name001 to Name077), so name order matches id order.
    // Member 76, the 77th, then falls at the start of the second page.
    for (int id = 1; id <= 77; ++id)
        test::addPlayer(harness.database(), id, QStringLiteral("Name%1").arg(id, 3, 10, QLatin1Char('0')),
                        QStringLiteral("X"), QStringLiteral("M"));
    TMemHcpFrm& grid = harness.open<TMemHcpFrm>(MemberView::All);
    EXPECT_EQ(grid.model().pageCount(), 2);
    harness.savePng(QStringLiteral("membership-handicaps"));
    // goTo(76) lands on page 1, in the first box (Index_0_0), which puts 76 members on the first
    // page.
    ASSERT_TRUE(grid.goTo(76));
    EXPECT_EQ(grid.page(), 1);
    ASSERT_NE(grid.currentBox(), nullptr);
    EXPECT_EQ(grid.currentBox()->objectName(), QStringLiteral("Index_0_0"));
}

} // namespace
} // namespace pinvale
