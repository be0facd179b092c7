// The calcutta sheet: its lines, checked edits stored on the start round's captain rows, the total and a failed
// commit; and the results form's "Calcutta" page offscreen.
#include "ResultsFormFixture.h"

#include "scoring/results/Calcutta.h"
#include "scoring/results/CalcuttaPage.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/MoneyPages.h"
#include "scoring/results/TResultFrm.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Main event of three rounds in teams of four: team 1 captained by "Zed", team 2 by "Abe".
class CalcuttaSheetTest : public ::testing::Test
{
protected:
    // Eight players, 90001 to 90008, in three rounds. The first four form team 1, the others team
    // 2. Position 1 goes to i % 4 == 0, which makes Zed and Abe captains; the rest get 9 + i % 4,
    // for example Bo (i = 5) gets 10.
    void SetUp() override
    {
        const QStringList names{"Zed", "Yan", "Xi", "Wu", "Abe", "Bo", "Cal", "Dee"};
        for (int i = 0; i < 8; ++i) {
            ScoreRowSpec s;
            s.plyerid = 90001 + i;
            s.name = names[i];
            s.team = i < 4 ? 1 : 2;
            s.position = i % 4 == 0 ? 1 : 9 + i % 4;
            ASSERT_TRUE(insertPerson(db, s, 3));
        }
        ASSERT_TRUE(insertTeamRow(db, 1, 3) && insertTeamRow(db, 2, 3));
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    // Reads the calcutta owner and price from the player's NET = 0 row in that round.
    QVariantMap stored(int round, const QString& name)
    {
        return row(db, QStringLiteral("SELECT T0_CALOWNER, T0_CALPRICE FROM SCORES WHERE RNDNO = ? AND ZNAME = ? "
                                      "AND NET = 0"),
                   {round, name});
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
};

// Lines sort by captain name, so Abe's team 2 comes first and index 1 is Zed's line.
TEST_F(CalcuttaSheetTest, OneLinePerTeamByCaptainSortedAndEditsOnTheStartRoundOnly)
{
    CalcuttaSheet sheet(db.dm(), key);
    QString error;
    ASSERT_TRUE(sheet.open(0, 1, &error)) << error.toStdString();
    ASSERT_EQ(sheet.lines().size(), 2u);
    EXPECT_EQ(sheet.lines()[0].name, "Abe");
    EXPECT_EQ(sheet.lines()[0].team, 2);
    EXPECT_EQ(sheet.lines()[1].name, "Zed");
    EXPECT_EQ(sheet.total(), 0) << "no price counts 0";

    ASSERT_TRUE(sheet.setOwner(1, QStringLiteral("Mrs Grey"), &error)) << error.toStdString();
    // The padded text is accepted and counted as 250.
    ASSERT_TRUE(sheet.setPrice(1, QStringLiteral(" 250 "), &error)) << error.toStdString();
    EXPECT_EQ(sheet.total(), 250);
    EXPECT_TRUE(sheet.hasChanges());
    ASSERT_TRUE(sheet.commitChanges(&error));
    EXPECT_EQ(stored(1, "Zed"), (QVariantMap{{"T0_CALOWNER", "Mrs Grey"}, {"T0_CALPRICE", 250}}));
    for (int round : {2, 3})
        EXPECT_TRUE(stored(round, "Zed").value("T0_CALPRICE").isNull()) << "round " << round << " untouched";
    EXPECT_TRUE(stored(1, "Yan").value("T0_CALPRICE").isNull()) << "only the captain's row";

    // Emptied again: no price, counted 0.
    ASSERT_TRUE(sheet.setPrice(1, QString(), &error));
    EXPECT_EQ(sheet.total(), 0);
    // Checked without another commitChanges: setPrice writes the row at once, and commitChanges
    // only commits.
    EXPECT_TRUE(stored(1, "Zed").value("T0_CALPRICE").isNull());
}

TEST_F(CalcuttaSheetTest, RefusedValuesNameTheEntryAndKeepTheStoredOne)
{
    CalcuttaSheet sheet(db.dm(), key);
    ASSERT_TRUE(sheet.open(0, 1));
    QString error;
    ASSERT_TRUE(sheet.setPrice(0, QStringLiteral("100"), &error));
    // 40 characters is the longest owner accepted; the 41-character case below is refused.
    ASSERT_TRUE(sheet.setOwner(0, QString(40, u'x'), &error)) << "40 characters fit the column";

    // For the last three cases only the start of the message is checked.
    struct Case { bool owner; QString text; const char* message; };
    for (const Case& c : {Case{true, QString(41, u'y'), "The owner of Abe may have at most 40 characters"},
                          Case{false, "12a", "The price of Abe must be a whole number from 0 to 9,000,000"},
                          Case{false, "-5", "The price of Abe"}, Case{false, "9000001", "The price of Abe"},
                          Case{false, "1.5", "The price of Abe"}}) {
        error.clear();
        EXPECT_FALSE(c.owner ? sheet.setOwner(0, c.text, &error) : sheet.setPrice(0, c.text, &error)) << c.message;
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.message))) << error.toStdString();
    }
    // After the refusals, both the line and the stored row keep the last accepted values.
    EXPECT_EQ(sheet.lines()[0].price, 100);
    EXPECT_EQ(sheet.lines()[0].owner, QString(40, u'x'));
    EXPECT_EQ(stored(1, "Abe").value("T0_CALPRICE"), 100);
    // 9,000,000 is the upper bound and is accepted.
    EXPECT_TRUE(sheet.setPrice(0, QStringLiteral("9000000"), &error));
}

TEST_F(CalcuttaSheetTest, AFailedCommitIsReported)
{
    // The injected commit always fails with "lock conflict".
    CalcuttaSheet sheet(db.dm(), key, [](QString* error) {
        *error = QStringLiteral("lock conflict");
        return false;
    });
    ASSERT_TRUE(sheet.open(0, 1));
    QString error;
    // Succeeds even though the injected commit always fails, because nothing has changed yet.
    EXPECT_TRUE(sheet.commitChanges(&error)) << "nothing to commit";
    ASSERT_TRUE(sheet.setPrice(0, QStringLiteral("10"), &error));
    EXPECT_FALSE(sheet.commitChanges(&error));
    EXPECT_EQ(error, "The calcutta edits could not be committed: lock conflict");
    // A failed commit keeps the edits pending.
    EXPECT_TRUE(sheet.hasChanges()) << "tried again at the next commit";
}

// Without a game, or with a game the catalogue does not hold, the page shows no sheet and nothing is told.
TEST_F(CalcuttaSheetTest, OpeningWithoutAGameRowShowsNoSheet)
{
    // kNoGameShown and code 0, which the catalogue of this fixture does not hold. Each still gives
    // a sheet object, but it is unopened, with the player header and no error.
    for (int code : {kNoGameShown, 0}) {
        const CalcuttaOpening opening = openCalcutta(db.dm(), key, code);
        EXPECT_FALSE(opening.shown) << code;
        ASSERT_TRUE(opening.sheet) << code;
        EXPECT_FALSE(opening.sheet->isOpen()) << code;
        EXPECT_EQ(opening.nameHeader, QStringLiteral(" Player Name")) << code;
        EXPECT_TRUE(opening.error.isEmpty()) << opening.error.toStdString();
    }
}

// Only codes 0 to 8 have a heading; negative codes, 9 and the large codes all give the refusal
// text. The name header follows the count passed, 1 for players and 4 for team captains. A column
// name exists only for codes that carry one, so 9 gives an empty one.
TEST(CalcuttaHeadings, GamesZeroToEightOnly)
{
    EXPECT_EQ(calcuttaHeading(0, "Club Open").text, "Calcutta sheet for \"Club Open\"");
    EXPECT_TRUE(calcuttaHeading(8, "Last").available);
    for (int code : {-309, -1, 9, 1000, 10001}) {
        const CalcuttaHeading heading = calcuttaHeading(code, "Club Open R1");
        EXPECT_FALSE(heading.available) << code;
        EXPECT_EQ(heading.text, "No Calcutta available for \"Club Open R1\"");
    }
    EXPECT_EQ(calcuttaNameHeader(1), " Player Name");
    EXPECT_EQ(calcuttaNameHeader(4), " Team Captain");
    EXPECT_EQ(calcuttaOwnerColumn(3), "T3_CALOWNER");
    EXPECT_TRUE(calcuttaPriceColumn(9).isEmpty());
}

// The page in the results form, with the money pages registered for the test's span.
class CalcuttaPageTest : public ResultsFormFixture
{
protected:
    // Registers the money pages and records any report hand-over in reported. TearDown unregisters
    // both so later tests start without them.
    void SetUp() override
    {
        ResultsFormFixture::SetUp();
        registerMoneyPages();
        registerCalcuttaReport([this](ScreenContext&, const CalcuttaReportHandOver& handOver) { reported = handOver; });
    }
    void TearDown() override
    {
        registerResultsPage(ResultsPage::MergedPay, {});
        registerResultsPage(ResultsPage::Calcutta, {});
        registerCalcuttaReport({});
    }

    // Clicks the row whose first column reads name. ADD_FAILURE lets the test go on and fail at
    // its next check.
    void choose(const QString& name)
    {
        auto* list = harness.control<QTableView>("GameList");
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 0).data().toString() == name) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no game " << name.toStdString();
    }

    // Stays empty until PrntCalcutta is clicked.
    std::optional<CalcuttaReportHandOver> reported;
};

TEST_F(CalcuttaPageTest, APriceTypedAndDownStoresMovesOnAndTotals)
{
    harness.open<TResultFrm>();
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::CalcuttaPage);
    choose("Pairs");
    auto* title = harness.control<QLabel>("CALTitleLab");
    EXPECT_EQ(title->text(), "Calcutta sheet for \"Pairs\"");
    auto* grid = harness.control<QTableWidget>("CalcuttaGrid1");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), " Team Captain");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "Player 1");

    grid->setFocus();
    // Moving onto the price column, column 2, opens its editor.
    grid->setCurrentCell(0, 2);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(0, 2)));
    ASSERT_NE(editor, nullptr) << "moving to the price opens its box";
    QTest::keyClicks(editor, "125");
    // Down stores the price and moves to row 1. The price lands in the T1 column of the captain's
    // round-1 row.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(harness.control<QLabel>("Label15")->text(), "125");
    EXPECT_EQ(row(harness.database(), QStringLiteral("SELECT T1_CALPRICE FROM SCORES WHERE PLYERID = 90001 AND "
                                                     "RNDNO = 1 AND NET = 0"))
                  .value("T1_CALPRICE"),
              125);
    harness.savePng("calcutta_sheet");

    auto* report = harness.control<QPushButton>("PrntCalcutta");
    ASSERT_TRUE(report->isEnabled());
    // The click hands the sheet to the lambda registered in SetUp.
    report->click();
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->title, "Calcutta sheet for \"Pairs\"");
    EXPECT_EQ(reported->nameHeader, " Team Captain");
    EXPECT_EQ(reported->total, 125);
    EXPECT_EQ(reported->rows.size(), 3u);

    // A row that carries no calcutta: the red notice alone.
    harness.control<QCheckBox>("FrontBackCB")->setChecked(true);
    // A row without a calcutta shows only the red heading. The total and the report button are
    // hidden, and no error is prompted.
    choose("(Frnt) Club Open R1");
    EXPECT_EQ(title->text(), "No Calcutta available for \"(Frnt) Club Open R1\"");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(harness.control<QLabel>("Label15")->isHidden());
    EXPECT_TRUE(report->isHidden());
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
}

// The last row's price typed and Down, as a user ends the sheet: there is no row to go to, but the total counts
// the new price at once (before, it stayed as it was until another row was clicked). Up in the first row the same.
TEST_F(CalcuttaPageTest, APriceTypedInTheLastRowAndDownCountsInTheTotalAtOnce)
{
    harness.open<TResultFrm>();
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    ASSERT_TRUE(openTab(harness.control<QTabWidget>("Notebook1"), "Calcutta"));
    choose("Pairs");
    auto* grid = harness.control<QTableWidget>("CalcuttaGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    auto* total = harness.control<QLabel>("Label15");
    // Clicks the price cell, and Ctrl+A selects its old text so the typed price replaces it. The
    // given key then ends the edit.
    const auto typePrice = [&](int row, const QString& price, Qt::Key then) {
        ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(row, 2)).center()));
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, 2)));
        ASSERT_NE(editor, nullptr) << "a click on the price opens its box";
        ASSERT_TRUE(pressKey(editor, Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(typeKeys(editor, price));
        ASSERT_TRUE(pressKey(editor, then));
    };
    typePrice(0, "600", Qt::Key_Down);
    typePrice(1, "155", Qt::Key_Down);
    // 600 + 155 = 755.
    EXPECT_EQ(total->text(), "755");
    EXPECT_EQ(grid->currentRow(), 2);
    typePrice(2, "150", Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2) << "no row below the last";
    // 755 + 150 = 905, counted although Down has no row to move to.
    EXPECT_EQ(total->text(), "905") << "the last row's price counts at once";
    typePrice(0, "500", Qt::Key_Up);
    // The first row goes from 600 to 500, so 905 − 600 + 500 = 805.
    EXPECT_EQ(total->text(), "805") << "the first row's Up the same";
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
}

TEST_F(CalcuttaPageTest, AWrongPriceIsRefusedAndTheCellShowsTheStoredOne)
{
    harness.open<TResultFrm>();
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::CalcuttaPage);
    auto* grid = harness.control<QTableWidget>("CalcuttaGrid1");
    ASSERT_GE(grid->rowCount(), 1);
    // Setting the cell text directly runs the same check as typing. It gives one error prompt, and
    // the cell goes back to its stored value, here none, so the total stays 0.
    grid->item(0, 2)->setText(QStringLiteral("ten"));
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("The price of ")) << harness.prompts().errors.front().toStdString();
    EXPECT_TRUE(grid->item(0, 2)->text().isEmpty());
    EXPECT_EQ(harness.control<QLabel>("Label15")->text(), "0");
}

} // namespace
