// The results form opened offscreen over a scored field, and its opening and closing.
#include "ResultsFormFixture.h"

#include "core/shell/TournamentScreens.h"
#include "scoring/results/ResultsOpening.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/ResultsScreens.h"
#include "scoring/results/TResultFrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Searches the first column row by row for the exact text; it returns -1 when no row matches,
// which tests use to show a game is not listed.
int rowOfCode(QTableView* list, const QString& name)
{
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (cell(list, r) == name)
            return r;
    return -1;
}

using ResultsForm = ResultsFormFixture;

TEST_F(ResultsForm, OpensOnTheFirstGameRanked)
{
    // A do-nothing cut dialog is registered only while the form opens, so any cut prompt raised
    // during opening shows nothing; registering {} afterwards clears it for later tests.
    registerCutDialog([](ResultsFormAccess&) {});
    harness.open<TResultFrm>();
    registerCutDialog({});
    EXPECT_TRUE(harness.switches.ResultsReady);
    EXPECT_TRUE(harness.switches.LBInResults);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();

    auto* list = harness.control<QTableView>("GameList");
    ASSERT_GT(list->model()->rowCount(), 10);
    EXPECT_EQ(cell(list, 0), "Club Open");
    // Front and back nine games appear only after FrontBackCB is ticked, as a later test checks.
    EXPECT_EQ(rowOfCode(list, "(Frnt) Club Open R1"), -1) << "front and back nines are listed only when asked";

    auto* left = harness.control<QTableView>("SG1");
    EXPECT_EQ(harness.control<QLabel>("GameName1")->text(), "Club Open");
    EXPECT_EQ(harness.control<QLabel>("Rounds1")->text(), "Rounds 2 of 3");
    EXPECT_EQ(left->model()->headerData(0, Qt::Horizontal).toString(), "Player");
    EXPECT_EQ(left->model()->headerData(1, Qt::Horizontal).toString(), "$$$$$");
    // "All ties" was the tie break of the last opening.
    EXPECT_TRUE(harness.control<QRadioButton>("Tie1")->isChecked());
    // The left grid interleaves place headings and indented player lines: row 0 is first place
    // with 142, row 1 its player, row 2 second place with 160, and row 8 marks players who missed
    // the cut.
    EXPECT_EQ(cell(left, 0), "1st  (142)");
    EXPECT_EQ(cell(left, 1), "   Player 1");
    EXPECT_EQ(cell(left, 2), "2nd  (160)");
    EXPECT_EQ(cell(left, 8), "(MC)");
    EXPECT_TRUE(harness.control<QPushButton>("CutBut")->isEnabled());

    auto* pages = harness.control<QTabWidget>("Notebook1");
    // The count includes hidden tabs, so skins and league pages stay in it while not visible.
    EXPECT_EQ(pages->count(), 7);
    EXPECT_EQ(pages->currentIndex(), TResultFrm::EventsPage);
    EXPECT_FALSE(pages->isTabVisible(TResultFrm::SkinsJunkPage)) << "no skins in this tournament";
    EXPECT_FALSE(pages->isTabVisible(TResultFrm::LeaguePage));
    harness.savePng("results_form");
}

// The game list's headings stay whole, in the list's own font, at the design size and at large and small windows.
TEST_F(ResultsForm, TheGameListsHeadingsAreWholeAtEveryWindowSize)
{
    registerCutDialog([](ResultsFormAccess&) {});
    auto& form = harness.open<TResultFrm>();
    registerCutDialog({});
    auto* list = harness.control<QTableView>("GameList");
    QHeaderView* headings = list->horizontalHeader();
    // The form is measured at its design size, at 1600 by 1000 and at 1024 by 768.
    for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1024, 768)}) {
        form.resize(size);
        // Pending events are processed so the resize is laid out before anything is measured.
        QApplication::processEvents();
        EXPECT_EQ(headings->font().pixelSize(), list->font().pixelSize()) << "at " << size.width();
        EXPECT_GE(headings->height(), QFontMetrics(headings->font()).height()) << "at " << size.width();
        // Column 0 is skipped; every other column must be at least as wide as its heading needs.
        for (int column = 1; column < list->model()->columnCount(); ++column)
            EXPECT_GE(list->columnWidth(column), headings->sectionSizeHint(column))
                << list->model()->headerData(column, Qt::Horizontal).toString().toStdString() << " is cut at "
                << size.width();
        // One pixel is allowed over the viewport width for rounding.
        EXPECT_LE(headings->length(), list->viewport()->width() + 1) << "no sideways scrolling at " << size.width();
    }
}

TEST_F(ResultsForm, ChoosingAGameRanksItOnTheLeftAndMovesTheLastOneRight)
{
    harness.open<TResultFrm>();
    auto* list = harness.control<QTableView>("GameList");
    const int pairs = rowOfCode(list, "Pairs");
    ASSERT_GE(pairs, 0);
    // Moving the cursor alone chooses nothing; a press on the row does.
    list->setCurrentIndex(list->model()->index(pairs, 0));
    EXPECT_EQ(harness.control<QLabel>("GameName1")->text(), "Club Open");
    // A left click at the centre of the row is what chooses the game.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(pairs, 0)).center());

    auto* left = harness.control<QTableView>("SG1");
    // Pairs is a team game, so the heading reads Team and the first place totals 302, while the
    // previous game moves to the right grid.
    EXPECT_EQ(left->model()->headerData(0, Qt::Horizontal).toString(), "Team");
    EXPECT_EQ(cell(left, 0), "1st  (302)");
    EXPECT_EQ(cell(left, 2), "   Player 2");
    EXPECT_EQ(harness.control<QLabel>("GameName2")->text(), "Club Open");
    EXPECT_EQ(cell(harness.control<QTableView>("SG2"), 0), "1st  (142)");
    // The cut button is live only while the main event is on the left.
    EXPECT_FALSE(harness.control<QPushButton>("CutBut")->isEnabled());
    harness.savePng("results_two_games");

    // Par relative results rank the left game again.
    harness.control<QCheckBox>("ParRelCB")->setChecked(true);
    EXPECT_EQ(cell(left, 0), "1st  (+14)");
    EXPECT_TRUE(cell(harness.control<QTableView>("SG2"), 0).isEmpty()) << "the right game is emptied";
    harness.control<QCheckBox>("FrontBackCB")->setChecked(true);
    EXPECT_GE(rowOfCode(list, "(Frnt) Club Open R1"), 0);
}

// Remove takes the selected player out of the game's payout and Refresh puts him back, each stored; a removal the
// database refuses is reported and leaves the grid as it was.
TEST_F(ResultsForm, RemoveTakesTheEntryOutRefreshPutsItBackAndARefusedRemovalSaysWhy)
{
    harness.open<TResultFrm>();
    TestDatabase& db = harness.database();
    auto* left = harness.control<QTableView>("SG1");
    auto* remove = harness.control<QPushButton>("Rmve_but1");
    auto* refresh = harness.control<QPushButton>("Refresh1");
    // Counts the rows of the REMOVED table, where each removal is stored.
    const auto removedRows = [&] { return row(db, QStringLiteral("SELECT COUNT(*) AS N FROM REMOVED")).value("N").toInt(); };
    // Checks row 1 is Player 1, clicks it, and requires Remove to become enabled.
    const auto selectPlayerOne = [&] {
        ASSERT_EQ(cell(left, 1), "   Player 1");
        ASSERT_TRUE(test::clickOn(left->viewport(), left->visualRect(left->model()->index(1, 0)).center()));
        ASSERT_TRUE(remove->isEnabled());
    };
    ASSERT_EQ(cell(left, 0), "1st  (142)");
    // Refresh stays disabled until something has been removed.
    ASSERT_FALSE(refresh->isEnabled());

    ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION RESULTS_TEST_FAILURE 'injected failure'")));
    // Every insert into REMOVED raises the exception, so the next removal is refused by the
    // database.
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER RESULTS_TEST_FAIL FOR REMOVED BEFORE INSERT AS BEGIN "
                                       "EXCEPTION RESULTS_TEST_FAILURE; END")));
    ASSERT_TRUE(harness.dm().commitRetaining());
    selectPlayerOne();
    ASSERT_TRUE(test::clickOn(remove));
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("The entry could not be removed from Club Open: "))
        << harness.prompts().errors.front().toStdString();
    EXPECT_EQ(removedRows(), 0);
    EXPECT_EQ(cell(left, 0), "1st  (142)") << "the grid is left as it was";
    EXPECT_FALSE(refresh->isEnabled());
    // The trigger is dropped and committed and the prompts cleared so the successful removal
    // starts from no errors.
    ASSERT_TRUE(run(db, QStringLiteral("DROP TRIGGER RESULTS_TEST_FAIL")));
    ASSERT_TRUE(harness.dm().commitRetaining());
    harness.prompts().errors.clear();

    selectPlayerOne();
    ASSERT_TRUE(test::clickOn(remove));
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    // Rolling back discards anything not yet committed, so a count of 1 afterwards proves the form
    // committed the removal.
    ASSERT_TRUE(harness.dm().rollbackRetaining());
    EXPECT_EQ(removedRows(), 1) << "stored and committed";
    EXPECT_NE(cell(left, 0), "1st  (142)") << "ranked again without him";
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(refresh->isEnabled());
    harness.savePng("results_entry_removed");

    // Refresh deletes the stored removal and commits it; the rollback after again proves it was
    // committed.
    ASSERT_TRUE(test::clickOn(refresh));
    ASSERT_TRUE(harness.dm().rollbackRetaining());
    EXPECT_EQ(removedRows(), 0);
    EXPECT_EQ(cell(left, 0), "1st  (142)");
    EXPECT_FALSE(refresh->isEnabled());
}

TEST_F(ResultsForm, AFailedShowLeavesTheCatalogueAndSaysWhy)
{
    // A first opening builds the catalogue; that form is deleted at once, and only the rows it
    // left matter.
    delete &harness.open<TResultFrm>();
    TestDatabase& db = harness.database();
    const auto before = rows(db, QStringLiteral("SELECT TOURN_NO, NAME FROM RESULTS ORDER BY TOURN_NO"));
    ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION RESULTS_TEST_FAILURE 'injected failure'")));
    // Only updating the row with TOURN_NO 53 fails, so rows updated before it must be put back for
    // the snapshot to match.
    ASSERT_TRUE(run(db, QStringLiteral("CREATE TRIGGER RESULTS_TEST_FAIL FOR RESULTS BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.TOURN_NO = 53) THEN EXCEPTION RESULTS_TEST_FAILURE; END")));
    ASSERT_TRUE(harness.dm().commitRetaining());
    // Renaming event 0 forces the next show to rewrite catalogue names.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET GM_NAME = 'Renamed Open' WHERE TOURN_NO = 0")));

    // Clearing ResultsReady makes the next opening show the catalogue again.
    harness.switches.ResultsReady = false;
    harness.open<TResultFrm>();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains("injected failure"))
        << harness.prompts().errors.front().toStdString();
    EXPECT_EQ(rows(db, QStringLiteral("SELECT TOURN_NO, NAME FROM RESULTS ORDER BY TOURN_NO")), before)
        << "rows renamed before the failure are renamed back";
    // The form still opens after the failure, with the switch set and the game list under the old
    // name.
    EXPECT_TRUE(harness.switches.ResultsReady);
    EXPECT_EQ(cell(harness.control<QTableView>("GameList"), 0), "Club Open");
}

TEST_F(ResultsForm, BackHandsTheOptionsBack)
{
    auto& form = harness.open<TResultFrm>();
    harness.control<QCheckBox>("FrontBackCB")->setChecked(true);
    harness.control<QCheckBox>("TruncCB")->setChecked(true);
    harness.control<QCheckBox>("ParRelCB")->setChecked(true);
    harness.control<QRadioButton>("Tie2")->click();
    // Closing hands the form's options back to the settings and the current tournament's event
    // fields.
    form.Exit_butClick();
    EXPECT_FALSE(harness.switches.LBInResults);
    EXPECT_TRUE(harness.switches.ResultsReady) << "not reset when the form closes";
    EXPECT_EQ(harness.settings.tiebreak, 2);
    // Clicking Tie2 changes only the tie break; basepay keeps its value of 1.
    EXPECT_EQ(harness.settings.basepay, 1) << "\"Only those not placing\" stays chosen";
    EXPECT_EQ(fake.state.event_t0_fbnines, 1);
    EXPECT_EQ(fake.state.event_t0_trunkdoll, 1);
    EXPECT_EQ(fake.state.event_t0_rounddoll, 0);
    EXPECT_EQ(fake.state.event_t0_rp_results, 1);
}

TEST_F(ResultsForm, TheStoredResultsOptionsComeBackAtTheNextOpening)
{
    // TRUNKDOLL 2 leaves TruncCB clear, and closing keeps 2 rather than writing 0 back.
    ASSERT_TRUE(run(harness.database(),
                    QStringLiteral("UPDATE EVENT SET FBNINES = 1, RP_RESULTS = 1, TRUNKDOLL = 2 WHERE TOURN_NO = 0")));
    auto& form = harness.open<TResultFrm>();
    EXPECT_TRUE(harness.control<QCheckBox>("FrontBackCB")->isChecked());
    EXPECT_TRUE(harness.control<QCheckBox>("ParRelCB")->isChecked());
    EXPECT_FALSE(harness.control<QCheckBox>("TruncCB")->isChecked());
    form.Exit_butClick();
    EXPECT_EQ(fake.state.event_t0_trunkdoll, 2) << "the merged-pay page's own box is kept";
}

TEST_F(ResultsForm, TheEditorsAndScoreEntrysResultsOpenOneForm)
{
    registerResultsScreens();
    const TournamentScreenOpener open = tournamentScreenOpener(TournamentScreen::Results);
    ASSERT_TRUE(open);
    QWidget* hosted = nullptr;
    // Catches the hosted screen and parents it to the harness host so it can be inspected and
    // closed.
    harness.context().onHostScreen = [&](QWidget* screen) {
        hosted = screen;
        screen->setParent(&harness.host());
        screen->show();
    };

    // The editor's command has readied the tournament itself: the form only opens.
    open(harness.context(), 0);
    EXPECT_TRUE(fake.calls.isEmpty()) << fake.calls.join(", ").toStdString();
    ASSERT_TRUE(qobject_cast<TResultFrm*>(hosted));
    hosted->close();

    // From score entry the main event is shown again and the editor recounts its locks.
    fake.calls.clear();
    hosted = nullptr;
    // With tournament 1 current, opening with 2 first shows the main event again and then recounts
    // what is enabled, in that order.
    fake.state.tourn_no = 1;
    open(harness.context(), 2);
    EXPECT_EQ(fake.calls, (QStringList{"ED_GameChg 0", "DecideWhatsEnabled"}));
    EXPECT_TRUE(qobject_cast<TResultFrm*>(hosted));
    // Clears the registration so later tests start without it.
    registerTournamentScreen(TournamentScreen::Results, {});
}

} // namespace
