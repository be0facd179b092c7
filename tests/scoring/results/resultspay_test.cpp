// The results form paying games offscreen: purses and places typed into the list, the Pay Break page, removing
// entries, One-way, Order by name and the cut dialog's view of the ranked order.
#include "ResultsFormFixture.h"

#include "scoring/results/ResultsHooks.h"
#include "scoring/results/TResultFrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Column indices in the game list, matching the headings checked later: 0 is Event, 1 Pay, 2 Purse
// and 3 Select.
constexpr int kPay = 1, kPurse = 2;

// Fixture helpers that reach the results form's controls by object name through the harness. Each
// lookup happens on every call, so the helpers only work after open() has shown the form.
class PaidResults : public ResultsFormFixture
{
protected:
    // Opens the form through the harness. Database changes committed before this call are what the
    // form loads, which the Order by name test depends on.
    TResultFrm& open() { return harness.open<TResultFrm>(); }
    // The game list, then the left (SG1) and right (SG2) result grids. GameName1 labels the left
    // grid and GameName2 the right one.
    QTableView* list() { return harness.control<QTableView>("GameList"); }
    QTableView* left() { return harness.control<QTableView>("SG1"); }
    QTableView* right() { return harness.control<QTableView>("SG2"); }

    // Scans column 0 of the game list for an exact match on the event text, top to bottom, so the
    // first matching row wins.
    int rowOf(const QString& name)
    {
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            if (cell(list(), r) == name)
                return r;
        // A missing game is recorded as a non-fatal failure and -1 is returned, so the test keeps
        // running but later index() calls get an invalid row.
        ADD_FAILURE() << "no game " << name.toStdString();
        return -1;
    }

    // Chooses a game as a press on its name does.
    void choose(const QString& name)
    {
        const int row = rowOf(name);
        // Clicks the centre of the name cell, as a user would, rather than setting the current
        // index directly. This lets the form's own click handling move the shown games between
        // grids.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(list()->model()->index(row, 0)).center());
        // ASSERT_EQ here only returns from choose(); the calling test continues after a failure.
        ASSERT_EQ(list()->currentIndex().row(), row);
    }

    // Types into the Pay or Purse box of a game's row, as the list's editor hands it over.
    void type(const QString& name, int column, const QString& text)
    {
        // setData uses the default edit role, so the text reaches the model as if the list's
        // editor had committed it.
        ASSERT_TRUE(list()->model()->setData(list()->model()->index(rowOf(name), column), text));
        // Lets queued reactions to the edit (database writes, grid refresh) finish before the
        // caller checks anything.
        QCoreApplication::processEvents();
    }

    // Reads the stored pay settings of one game by its TOURN_NO code. The tests use 0 for Club
    // Open and 1 for Pairs.
    QVariantMap stored(int code)
    {
        return row(harness.database(),
                   QStringLiteral("SELECT PLACES, PURSE, BASEPAY, P1, P2, P3, P4 FROM RESULTS WHERE TOURN_NO = ?"),
                   {code});
    }

    // Counts the entries marked as removed for one game. COUNT(*) is aliased as N so the column
    // can be read by name.
    int removedRows(int code)
    {
        return row(harness.database(), QStringLiteral("SELECT COUNT(*) AS N FROM REMOVED WHERE TOURN_NO = ?"), {code})
            .value("N")
            .toInt();
    }

    // Clicks column 0 of a grid row. On the left grid, a player row selects its team, as the first
    // test expects.
    void pressRow(QTableView* grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }

    // Club Open paid 50/30/20 of 1000 and its flight A 70/30 of 1000, chosen in that order.
    void payMainAndFlightA()
    {
        // Places are set before the purse, so the purse is spread over three places by the default
        // 50/30/20 break: 500, 300 and 200.
        type("Club Open", kPay, "3");
        type("Club Open", kPurse, "1000");
        // Choosing flight A after Club Open puts flight A on the left and moves Club Open to the
        // right grid. Both paid games are then side by side for One-way.
        choose(kFlightA);
        type(kFlightA, kPay, "2");
        type(kFlightA, kPurse, "1000");
    }

    // The flight's full event text as it appears in the game list. It is used both to find its row
    // and to compare the left grid's caption.
    const QString kFlightA = QStringLiteral("Club Open (A - Flight)");
};

TEST_F(PaidResults, TwoGamesPaidAnEntryRemovedAndRestored)
{
    open();
    // Club Open is shown on the left without being chosen, so typing its pay and purse fills the
    // left grid straight away.
    type("Club Open", kPay, "3");
    type("Club Open", kPurse, "1000");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    const QVariantMap main = stored(0);
    EXPECT_EQ(main.value("PLACES").toInt(), 3);
    EXPECT_EQ(main.value("P1").toDouble(), 50.0) << "the default break for three places";
    EXPECT_EQ(main.value("P3").toDouble(), 20.0);
    EXPECT_EQ(main.value("P4").toDouble(), 0.0);
    // An individual game: the player's row carries the money.
    EXPECT_EQ(cell(left(), 0, 1), "");
    // Rows alternate between a place line (even rows, empty in the money column) and the player
    // (odd rows). For example, row 1 gets 50 % of 1000 and row 5 gets 20 %.
    EXPECT_EQ(cell(left(), 1, 1), "500.00");
    EXPECT_EQ(cell(left(), 3, 1), "300.00");
    EXPECT_EQ(cell(left(), 5, 1), "200.00");

    // Choosing Pairs moves the previously shown Club Open to the right grid.
    choose("Pairs");
    // Here the purse is typed before the places, the reverse of Club Open. Two places use the
    // default 70/30 break.
    type("Pairs", kPurse, "600");
    type("Pairs", kPay, "2");
    EXPECT_EQ(cell(left(), 0), "1st  (302)");
    // The team line carries the whole place share: 70 % of 600 is 420.
    EXPECT_EQ(cell(left(), 0, 1), "420.00");
    // Each partner's row shows half of the team's share: 420 / 2 = 210.
    EXPECT_EQ(cell(left(), 1, 1), "210.00");
    EXPECT_EQ(cell(left(), 2, 1), "210.00");
    // The second team's line gets 30 % of 600, which is 180.
    EXPECT_EQ(cell(left(), 3, 1), "180.00");
    EXPECT_EQ(cell(right(), 1, 1), "500.00") << "the game chosen before stays paid on the right";
    harness.savePng("results_two_games_paid");

    // Removing the winners of Pairs: ranked again without them, the second team now first.
    pressRow(left(), 1);
    // Rmve_but1 acts on the left grid and Rmve_but2 on the right one. Only the left grid has a
    // selection, so only its button is enabled.
    auto* remove = harness.control<QPushButton>("Rmve_but1");
    EXPECT_EQ(left()->currentIndex().row(), 0) << "a player row selects its team";
    ASSERT_TRUE(remove->isEnabled());
    EXPECT_FALSE(harness.control<QPushButton>("Rmve_but2")->isEnabled());
    remove->click();
    // A single REMOVED row is recorded for the removed team in Pairs (code 1).
    EXPECT_EQ(removedRows(1), 1);
    EXPECT_TRUE(cell(left(), 0).startsWith("-------")) << cell(left(), 0).toStdString();
    EXPECT_EQ(cell(left(), 0, 1), "");
    EXPECT_EQ(cell(left(), 1, 1), "") << "its players' rows stay empty";
    // After re-ranking, the former second team at row 3 takes the first-place share of 420.
    EXPECT_EQ(cell(left(), 3, 1), "420.00");
    // With a removal pending, Refresh is enabled and One-way (AABut) is disabled.
    auto* refresh = harness.control<QPushButton>("Refresh1");
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_FALSE(harness.control<QPushButton>("AABut")->isEnabled());

    // Refresh deletes the game's REMOVED rows, restores the original ranking, and disables itself
    // again.
    refresh->click();
    EXPECT_EQ(removedRows(1), 0);
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(cell(left(), 0, 1), "420.00");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

// The list names its own columns: the value under "Purse" is the purse, and typing it with the keyboard (a
// double-click, the amount, Tab, Enter) pays the left game while the right one keeps its entries.
TEST_F(PaidResults, ThePurseTypedUnderItsHeadingKeepsTheRightGrid)
{
    open();
    type("Club Open", kPay, "3");
    type("Club Open", kPurse, "1000");
    choose("Pairs");
    type("Pairs", kPay, "2");
    const int rightRows = right()->model()->rowCount();
    ASSERT_GT(rightRows, 2);

    QHeaderView* headings = list()->horizontalHeader();
    ASSERT_TRUE(headings->isVisible());
    const QStringList expected{"Event", "Pay", "Purse", "Select"};
    for (int column = 0; column < expected.size(); ++column)
        EXPECT_EQ(list()->model()->headerData(column, Qt::Horizontal).toString(), expected[column]);
    // Maps the Purse column's on-screen position back to a logical index. This proves the header
    // shows no moved or hidden section that would put another column under the Purse heading.
    const int purse = headings->logicalIndexAt(headings->sectionViewportPosition(kPurse) + 2);
    EXPECT_EQ(purse, kPurse);

    const QRect box = list()->visualRect(list()->model()->index(rowOf("Pairs"), purse));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, box.center());
    // The single click makes the cell current, and the double-click then asks the view to open its
    // editor there.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, box.center());
    QCoreApplication::processEvents();
    const QModelIndex purseBox = list()->model()->index(rowOf("Pairs"), purse);
    list()->edit(purseBox); // open already when the double-click opened it
    QLineEdit* editor = nullptr;
    // Looks for a visible QLineEdit among the viewport's children; if more than one is visible,
    // the last one found is used.
    for (auto* open : list()->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    ASSERT_NE(editor, nullptr) << "the box is open for typing";
    // Selecting the old text first makes the keys replace the value instead of appending to it.
    editor->selectAll();
    QTest::keyClicks(editor, "800");
    // Tab commits the editor's text to the model and closes the editor; Return then reaches the
    // list itself.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QTest::keyClick(list(), Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    EXPECT_EQ(stored(1).value("PURSE").toInt(), 800);
    EXPECT_EQ(cell(left(), 0, 1), "560.00") << "70 % of 800";
    EXPECT_EQ(harness.control<QLabel>("GameName2")->text(), "Club Open");
    // Editing the left game's purse must not reload the right grid. Its row count and its 500.00
    // first-place payment stay the same.
    EXPECT_EQ(right()->model()->rowCount(), rightRows);
    EXPECT_EQ(cell(right(), 1, 1), "500.00");
    harness.savePng("results_purse_typed");
}

// Coming back to the Events page, the left grid shows the list's game and the right one the game shown before it,
// each with its entries under its name.
TEST_F(PaidResults, BackOnTheEventsPageBothGridsHoldTheirGames)
{
    open();
    type("Club Open", kPay, "3");
    type("Club Open", kPurse, "1000");
    choose("Pairs");
    auto* pages = harness.control<QTabWidget>("Notebook1");
    // Visiting the Pay Break page and returning triggers the form's page-change handling, which
    // must restore both grids.
    pages->setCurrentIndex(TResultFrm::PayBreakPage);
    pages->setCurrentIndex(TResultFrm::EventsPage);
    EXPECT_EQ(harness.control<QLabel>("GameName1")->text(), "Pairs");
    EXPECT_EQ(harness.control<QLabel>("GameName2")->text(), "Club Open");
    ASSERT_GT(right()->model()->rowCount(), 2) << "the right grid keeps its entries";
    // The Club Open place line shows the place with the player's number in brackets, separated by
    // two spaces.
    EXPECT_EQ(cell(right(), 0), "1st  (142)");
    EXPECT_EQ(cell(right(), 1, 1), "500.00");

    // The cursor moved to another game on the Pay Break page: that game is shown on the left on the way back.
    pages->setCurrentIndex(TResultFrm::PayBreakPage);
    // Moving the list's current row while on the Pay Break page is enough. On the way back, that
    // game goes to the left grid and the previous left game, Pairs, goes to the right.
    list()->setCurrentIndex(list()->model()->index(rowOf(kFlightA), 0));
    pages->setCurrentIndex(TResultFrm::EventsPage);
    EXPECT_EQ(list()->currentIndex().row(), rowOf(kFlightA));
    EXPECT_EQ(harness.control<QLabel>("GameName1")->text(), kFlightA);
    EXPECT_EQ(harness.control<QLabel>("GameName2")->text(), "Pairs");
    EXPECT_GT(right()->model()->rowCount(), 2);
    EXPECT_GT(left()->model()->rowCount(), 2);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

TEST_F(PaidResults, BadPayOrPurseIsRefusedNamingTheBox)
{
    open();
    type("Club Open", kPay, "3");
    // 23 places are refused. The error text starts with the box's heading, and the stored places
    // stay 3.
    type("Club Open", kPay, "23");
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("Pay:")) << harness.prompts().errors.front().toStdString();
    // An amount of 9000001 is refused as too large, and the prompt is headed "Purse:".
    type("Club Open", kPurse, "9000001");
    ASSERT_EQ(harness.prompts().errors.size(), 2);
    EXPECT_TRUE(harness.prompts().errors.back().startsWith("Purse:"));
    // A non-numeric purse is refused too. The error list keeps growing across the test, so its
    // size counts the refusals one by one.
    type("Club Open", kPurse, "12x");
    ASSERT_EQ(harness.prompts().errors.size(), 3);
    const QVariantMap main = stored(0);
    EXPECT_EQ(main.value("PLACES").toInt(), 3);
    // None of the three refused purses reached the RESULTS row, so the purse stays 0 while the
    // earlier 50 % break is kept.
    EXPECT_EQ(main.value("PURSE").toInt(), 0);
    EXPECT_EQ(main.value("P1").toDouble(), 50.0);
    EXPECT_EQ(cell(list(), rowOf("Club Open"), kPay), "3");
}

TEST_F(PaidResults, OneWayLeavesNoEntryPaidInBothGames)
{
    open();
    payMainAndFlightA();
    // Flight A on the left pays its winner 70 % of 1000, more than Club Open's 50 % on the right.
    EXPECT_EQ(cell(left(), 1, 1), "700.00");
    EXPECT_EQ(cell(right(), 1, 1), "500.00");
    auto* oneWay = harness.control<QPushButton>("AABut");
    ASSERT_TRUE(oneWay->isEnabled());
    oneWay->click();
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    // The winner is paid more in flight A and leaves Club Open; Club Open's new winner is paid more there and
    // leaves flight A; the next player is paid the same in both and leaves Club Open, the right-hand game.
    EXPECT_EQ(removedRows(0), 2);
    // Flight A's REMOVED rows are kept under code 10000, separate from Club Open's code 0.
    EXPECT_EQ(removedRows(10000), 1);
    EXPECT_EQ(cell(left(), 1, 1), "700.00");
    EXPECT_TRUE(harness.control<QPushButton>("Refresh1")->isEnabled());
    EXPECT_FALSE(oneWay->isEnabled());
    harness.savePng("results_one_way");
}

TEST_F(PaidResults, OneWayShowsAFailedRemovalAndStops)
{
    open();
    payMainAndFlightA();
    // The exception and the BEFORE INSERT trigger make every insert into REMOVED fail with the
    // text "removal refused".
    ASSERT_TRUE(run(harness.database(), QStringLiteral("CREATE EXCEPTION REMOVED_TEST_FAILURE 'removal refused'")));
    ASSERT_TRUE(run(harness.database(), QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL FOR REMOVED BEFORE INSERT "
                                                       "AS BEGIN EXCEPTION REMOVED_TEST_FAILURE; END")));
    // The new objects are committed while the transaction stays open, so the form's inserts meet
    // the trigger.
    ASSERT_TRUE(harness.dm().commitRetaining());
    harness.control<QPushButton>("AABut")->click();
    // Exactly one error is shown, and no REMOVED row exists for Club Open. One-way stops at the
    // first failed removal instead of reporting each one.
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains("removal refused"));
    EXPECT_EQ(removedRows(0), 0);
}

TEST_F(PaidResults, PayBreakEditedAsAmountsAndPendingEditsKept)
{
    auto& form = open();
    type("Club Open", kPay, "3");
    type("Club Open", kPurse, "300");
    auto* pages = harness.control<QTabWidget>("Notebook1");
    pages->setCurrentIndex(TResultFrm::PayBreakPage);
    auto* used = harness.control<QLabel>("Label14");
    // Label14 shows the sum of the place percentages: 50 + 30 + 20 = 100.0.
    EXPECT_EQ(used->text(), "100.0");
    auto* first = harness.control<QLineEdit>("Edit1");
    // On this page the boxes show amounts, not percentages: 50 % of 300 is 150.
    EXPECT_EQ(first->text(), "150");
    // Only three places are paid, so the fourth place's amount box is hidden.
    EXPECT_FALSE(harness.control<QLineEdit>("Edit4")->isVisible());

    first->setFocus();
    first->selectAll();
    // The box accepts at most two decimals, so the final 5 is rejected as it is typed.
    QTest::keyClicks(first, "12.345");
    EXPECT_EQ(first->text(), "12.34") << "two decimals at most";
    emit first->editingFinished();
    // The amount is stored as a percentage of the purse: 12.34 / 300 * 100 = 4.11333…, which the
    // p1 box shows rounded to one decimal as 4.1.
    EXPECT_NEAR(stored(0).value("P1").toDouble(), 12.34 / 300 * 100, 1e-9);
    EXPECT_EQ(first->text(), "12.34");
    EXPECT_EQ(harness.control<QLineEdit>("p1")->text(), "4.1");

    // Emptied and left: the place keeps its percentage and the box its amount.
    first->selectAll();
    // Leaving an emptied box changes nothing and shows no error; the stored percentage is used to
    // refill the amount.
    QTest::keyClick(first, Qt::Key_Backspace);
    emit first->editingFinished();
    EXPECT_EQ(first->text(), "12.34");
    EXPECT_TRUE(harness.prompts().errors.isEmpty());

    // Typed but not left: converted at the page change.
    auto* second = harness.control<QLineEdit>("Edit2");
    // This amount is never confirmed with editingFinished. The page change still has to convert
    // it, giving 99.99 / 300 * 100 = 33.33 %.
    second->selectAll();
    QTest::keyClicks(second, "99.99");
    harness.savePng("results_pay_break");
    pages->setCurrentIndex(TResultFrm::EventsPage);
    EXPECT_NEAR(stored(0).value("P2").toDouble(), 99.99 / 300 * 100, 1e-9);
    // Paying 4.11333 % of 300 gives back 12.34, so storing the amount as a percentage loses no
    // cents.
    EXPECT_EQ(cell(left(), 1, 1), "12.34") << "paid back to the cent";
    EXPECT_EQ(cell(left(), 3, 1), "99.99");

    // A percentage typed and the form closed at once.
    pages->setCurrentIndex(TResultFrm::PayBreakPage);
    // The p boxes take percentages directly, unlike the Edit boxes, which take amounts.
    auto* third = harness.control<QLineEdit>("p3");
    third->selectAll();
    QTest::keyClicks(third, "50");
    // Closing the form must store a typed but unconfirmed percentage just as a page change does.
    form.Exit_butClick();
    EXPECT_EQ(stored(0).value("P3").toDouble(), 50.0);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

TEST_F(PaidResults, ChangingPlacesReplacesTheBreakAndBasePayIsChecked)
{
    open();
    type("Club Open", kPay, "3");
    type("Club Open", kPurse, "1000");
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::PayBreakPage);
    auto* p1 = harness.control<QLineEdit>("p1");
    p1->selectAll();
    QTest::keyClicks(p1, "60");
    emit p1->editingFinished();
    EXPECT_EQ(stored(0).value("P1").toDouble(), 60.0);
    // The percentages may add up to more than 100: 60 + 30 + 20 = 110.0.
    EXPECT_EQ(harness.control<QLabel>("Label14")->text(), "110.0");

    auto* p2 = harness.control<QLineEdit>("p2");
    p2->selectAll();
    // 150 % for one place is refused, the stored 30 is kept, and the box is reset to "30.0".
    QTest::keyClicks(p2, "150");
    emit p2->editingFinished();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("Percent of place 2:"));
    EXPECT_EQ(stored(0).value("P2").toDouble(), 30.0);
    EXPECT_EQ(p2->text(), "30.0");
    harness.prompts().errors.clear();

    // Changing the number of places replaces the whole break with the default for five places. The
    // edited 60 % does not survive.
    type("Club Open", kPay, "5");
    EXPECT_EQ(stored(0).value("P1").toDouble(), 30.0) << "the edited percentage gives way to the default break";
    // The fifth place's amount is 100 out of the 1000 purse, so the default five-place break gives
    // it 10 %.
    EXPECT_EQ(harness.control<QLineEdit>("Edit5")->text(), "100");

    auto* base = harness.control<QLineEdit>("Bp");
    // Base pay is checked when the box is left. Invalid text is refused with a "Base Pay:" prompt
    // and leaves BASEPAY at 0.
    base->setText("2x");
    emit base->editingFinished();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("Base Pay:"));
    EXPECT_EQ(stored(0).value("BASEPAY").toInt(), 0);
    base->setText("20");
    emit base->editingFinished();
    EXPECT_EQ(stored(0).value("BASEPAY").toInt(), 20);
}

TEST_F(PaidResults, OrderByNameAndTheCutSeeingTheRankedOrder)
{
    std::vector<QString> cutSaw;
    registerCutDialog([&](ResultsFormAccess& form) {
        for (const TTObj& entry : form.leftRanked())
            cutSaw.push_back(QStringLiteral("   ") + entry.pn.front());
    });
    // Names that sort against the ranked order.
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE SCORES SET ZNAME = 'Zeal,Al' WHERE PLYERID = 90001")));
    // Committing before open() lets the form load the renamed player, who now sorts last by name.
    ASSERT_TRUE(harness.dm().commitRetaining());
    open();
    std::vector<QString> ranked;
    // Odd rows are the player rows, so this collects the names in ranked order.
    for (int r = 1; r < left()->model()->rowCount(); r += 2)
        ranked.push_back(cell(left(), r));
    auto* order = harness.control<QPushButton>("OrderBtn1");
    // The button switches the grid to name order, and its caption changes to offer the way back.
    order->click();
    EXPECT_EQ(order->text(), "Order by Place");
    std::vector<QString> byName;
    for (int r = 1; r < left()->model()->rowCount(); r += 2)
        byName.push_back(cell(left(), r));
    EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end()));
    EXPECT_EQ(byName.back(), "   Zeal,Al");
    // The renamed player is first by rank but last by name, so the two orders are known to differ.
    EXPECT_EQ(ranked.front(), "   Zeal,Al");

    auto* cut = harness.control<QPushButton>("CutBut");
    ASSERT_TRUE(cut->isEnabled());
    // The cut runs while the grid is in name order, yet the dialog must receive the ranked order
    // captured earlier.
    cut->click();
    registerCutDialog({});
    ASSERT_EQ(cutSaw.size(), ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i)
        EXPECT_EQ(cutSaw[i], ranked[i]);

    order->click();
    EXPECT_EQ(order->text(), "Order by name");
    // A second press restores the ranked order, with the first-placed player back at row 1.
    EXPECT_EQ(cell(left(), 1), ranked.front());
}

} // namespace

namespace {

// A JPG export for all checked games narrows the list to the checked ones and ticks ListOnlyCB
// until the next page change.
TEST_F(PaidResults, JpegsOfAllCheckedGamesTickListOnlyCheckedUntilThePageChanges)
{
    std::vector<ReportHandOver> handed;
    registerPrintingDialog([&](ScreenContext&, const ReportHandOver& handOver) { handed.push_back(handOver); });
    open();
    // Ticking the Select column is what marks a game as checked. For Pairs, this sets CUSTOMPAY to
    // 1 in its RESULTS row.
    ASSERT_TRUE(list()->model()->setData(list()->model()->index(rowOf("Pairs"), 3), Qt::Checked, Qt::CheckStateRole));
    QCoreApplication::processEvents();
    EXPECT_EQ(row(harness.database(), QStringLiteral("SELECT CUSTOMPAY FROM RESULTS WHERE TOURN_NO = 1")).value("CUSTOMPAY").toInt(), 1);
    auto* menu = harness.host().findChild<QMenu*>("LeaderBoardMenu");
    ASSERT_NE(menu, nullptr);
    QAction* allChecked = nullptr;
    // The menu item is found by its exact caption; if no action matches, the assertion below stops
    // the test.
    for (QAction* item : menu->actions())
        if (item->text() == "JPGs for all LBoard checked")
            allChecked = item;
    ASSERT_NE(allChecked, nullptr);
    allChecked->trigger();
    registerPrintingDialog({});

    auto* listOnly = harness.control<QCheckBox>("ListOnlyCB");
    EXPECT_TRUE(listOnly->isChecked());
    // With List Only ticked, just the one checked game remains in the list.
    EXPECT_EQ(list()->model()->rowCount(), 1);
    EXPECT_EQ(harness.control<QLabel>("GameName1")->text(), "Pairs") << "the first checked game is chosen";
    // Pictures, previews and PDF files need no printer: the hand-over happens whatever printers there are.
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
    ASSERT_EQ(handed.size(), 1u);
    // The export produces exactly one hand-over, for Pairs, with whichone set to 7.
    EXPECT_EQ(handed.front().whichone, 7);
    EXPECT_EQ(handed.front().game_name, "Pairs");

    auto* pages = harness.control<QTabWidget>("Notebook1");
    // The page change unticks List Only and brings back the full list of games.
    pages->setCurrentIndex(TResultFrm::PayBreakPage);
    EXPECT_FALSE(listOnly->isChecked()) << "unticked by the next page change";
    EXPECT_GT(list()->model()->rowCount(), 1);
}

} // namespace
