// The board's window offscreen over the scored field of the results tests.
#include "output/board/TLBMFrm.h"

#include "output/board/BoardGrid.h"
#include "output/board/BoardScreens.h"
#include "output/board/BoardSettings.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/TResultFrm.h"
#include "tests/scoring/results/ResultsField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <set>

namespace pinvale::board {
namespace {

using namespace pinvale::test;

class BoardWindow : public ::testing::Test
{
protected:
    // Builds the scored field and lists it, then gives tournaments 922 and 1 a custom pay of three
    // places over a 1000 purse. It also writes facility names, inserting the row if none matches,
    // and commits keeping the transaction, so each test starts from the same data.
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(harness.database()));
        const results::ShowOutcome shown = results::updateCatalogue(harness.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
        ASSERT_TRUE(harness.database().exec(
            QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1, PURSE = 1000, PLACES = 3, P1 = 50, P2 = 30, P3 = 20 "
                           "WHERE TOURN_NO IN (922, 1)")));
        ASSERT_TRUE(harness.database().exec(
            QStringLiteral("UPDATE OR INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, ?, ?) MATCHING (FACILID)"),
            {QStringLiteral("Pinvale Golf Club"), QStringLiteral("Open to members and guests")}));
        // Without this commit the rows written above would stay uncommitted when the board opens
        // and reads the database.
        ASSERT_TRUE(harness.dm().commitRetaining());
    }

    // Replaces any board left from an earlier call: assigning the unique_ptr destroys the old
    // window. Index -1 opens with no tournament chosen, as the first test shows. Processing events
    // lets the show finish before a test reads or clicks the controls.
    TLBMFrm& open(int index)
    {
        board = std::make_unique<TLBMFrm>(harness.context(), index);
        board->show();
        QApplication::processEvents();
        return *board;
    }

    // Finds a control by object name. A missing one fails the test without stopping it, reports
    // the name, and comes back null.
    template <class Control>
    Control* control(const QString& name)
    {
        auto* found = board->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Writes nothing unless PINVALE_SCREENSHOTS names a folder. Events are processed first so the
    // grab shows pending repaints.
    void save(const QString& name)
    {
        QApplication::processEvents();
        const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (!folder.isEmpty())
            board->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    }

    // Ticks until the title names a new page.
    QString nextTitle(TLBMFrm& window)
    {
        // The title label changes when the cycle moves to another page.
        auto* title = control<QLabel>(QStringLiteral("NM1_lab"));
        const QString before = title->text();
        // Ticks by hand instead of waiting on the timer. The loop stops on a new title, after
        // 100000 ticks, or when the cycle's timer goes off, so the returned title can still be the
        // old one.
        for (int i = 0; i < 100000 && title->text() == before && window.cycle().timerOn(); ++i)
            window.cycle().tick();
        return title->text();
    }

    // Declared before the board so it is destroyed after it, since the board is built on the
    // harness's context.
    ScreenHarness harness;
    std::unique_ptr<TLBMFrm> board;
};

// Button4 starts the cycle; with index -1 it prompts for a tournament and the timer stays off.
TEST_F(BoardWindow, StartRefusesWithoutATournament)
{
    open(-1);
    control<QPushButton>(QStringLiteral("Button4"))->click();
    EXPECT_EQ(harness.prompts().shown, QStringList{"Must select a tournament!"});
    EXPECT_FALSE(board->cycle().timerOn());
    save(QStringLiteral("board-settings-empty"));
}

TEST_F(BoardWindow, WithoutAGameTickedStartRefusesAndTheBoardSaysWhereToTickThem)
{
    // With no game custom-paid and skins and league unticked, nothing is left to scroll. The grid
    // still shows a two-row page pointing to the Results screen.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 0")));
    TLBMFrm& window = open(0);
    control<QCheckBox>(QStringLiteral("InCludeSkins"))->setChecked(false);
    control<QCheckBox>(QStringLiteral("IncludeLeag"))->setChecked(false);
    control<QPushButton>(QStringLiteral("Button4"))->click();
    EXPECT_EQ(harness.prompts().shown, QStringList{"Must select events to scroll under \"Results\""});
    EXPECT_FALSE(window.cycle().timerOn());
    const BoardPage& page = window.grid().page();
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].texts[1], QStringLiteral("No events checked"));
    EXPECT_EQ(page.rows[1].texts[1], QStringLiteral("Select under Results"));
}

// Enlarged on its settings page (as it opens beside a large main window) and started: the board fills the window.
TEST_F(BoardWindow, StartedInAnEnlargedWindowTheBoardFillsIt)
{
    // The window is enlarged while the settings page shows and only then started, so the grid must
    // take up the size the window already has.
    TLBMFrm& window = open(0);
    control<QCheckBox>(QStringLiteral("DispFacSpon"))->setChecked(false);
    window.resize(1400, 900);
    QApplication::processEvents();
    control<QPushButton>(QStringLiteral("Button4"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(window.cycle().timerOn());
    // The 1390 and 890 bounds allow 10 pixels of margin inside the 1400 x 900 window.
    EXPECT_GE(window.grid().width(), 1390);
    EXPECT_GE(window.grid().mapTo(&window, QPoint(0, window.grid().height())).y(), 890);
}

TEST_F(BoardWindow, StartRunsTheGamesThenTheMoneyWinnersAndWraps)
{
    TLBMFrm& window = open(0);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LB_Event"))->text(), QStringLiteral("Club Open"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("MP_CB"))->count(), 4); // all, round 1, round 2, thru round 2
    control<QCheckBox>(QStringLiteral("IncludeMW"))->setChecked(true);
    save(QStringLiteral("board-settings"));
    // With the club shown first: the splash page for one pause, then back to the settings.
    control<QCheckBox>(QStringLiteral("UsePhoto"))->setChecked(true);
    control<QPushButton>(QStringLiteral("Button4"))->click();
    // With UsePhoto ticked, start shows the splash page and the cycle is not yet at a game page;
    // Button10 returns to the settings.
    EXPECT_EQ(window.cycle().page(), BoardPageShown::Splash);
    save(QStringLiteral("board-splash"));
    control<QPushButton>(QStringLiteral("Button10"))->click();
    EXPECT_EQ(window.cycle().page(), BoardPageShown::Settings);
    control<QCheckBox>(QStringLiteral("DispFacSpon"))->setChecked(false);
    // Coming back from the splash clears UsePhoto, so the second start goes straight to the games.
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("UsePhoto"))->isChecked());
    control<QPushButton>(QStringLiteral("Button4"))->click();
    EXPECT_TRUE(window.cycle().timerOn());
    EXPECT_EQ(control<QLabel>(QStringLiteral("NM1_lab"))->text(), QStringLiteral("Club Open - Pairs"));
    EXPECT_EQ(window.grid().page().kind, PageKind::Game);
    // Forty ticks scroll the first page partway before its screenshot.
    for (int i = 0; i < 40; ++i)
        window.cycle().tick();
    save(QStringLiteral("board-game"));
    // The pages come in this order: the pairs game, the individual game, the money winners, then
    // back to a game.
    nextTitle(window);
    EXPECT_EQ(window.grid().page().kind, PageKind::Game); // the individual game
    nextTitle(window);
    ASSERT_EQ(window.grid().page().kind, PageKind::MoneyWinners);
    // Column 1 holds names, padded with two leading spaces.
    EXPECT_EQ(window.grid().page().rows.front().texts[1], QStringLiteral("  Player 1"));
    save(QStringLiteral("board-money"));
    nextTitle(window);
    EXPECT_EQ(window.grid().page().kind, PageKind::Game);
    // A whole cycle, wrap included, raises no prompt.
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join(" | ").toStdString();
}

// The main event carries the tournament's name: its page says the name once. And while the board cycles, the
// user types scores in another window of the program: when the board starts over it leaves the keys there.
TEST_F(BoardWindow, ItNamesTheMainEventOnceAndNeverTakesTheKeysAtTheCyclesEnd)
{
    // Renames the event so its name equals the tournament's. Its page title is then the bare "Club
    // Open", not "Club Open - Club Open".
    ASSERT_TRUE(harness.database().exec(
        QStringLiteral("UPDATE RESULTS SET NAME = 'Club Open' WHERE NAME = 'Ind GRS thru R2'")));
    ASSERT_TRUE(harness.dm().commitRetaining());
    TLBMFrm& window = open(0);
    ASSERT_TRUE(clickOn(control<QCheckBox>(QStringLiteral("DispFacSpon"))));
    ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button4"))));
    auto* title = control<QLabel>(QStringLiteral("NM1_lab"));
    ASSERT_EQ(title->text(), QStringLiteral("Club Open - Pairs"));

    // A separate top-level window stands in for score entry. It is brought to the front and given
    // keys while the board cycles.
    QWidget entry;
    entry.setWindowTitle(QStringLiteral("Score Entry/Review"));
    entry.setGeometry(window.geometry().translated(40, 40));
    auto* hole = new QLineEdit(&entry);
    hole->setGeometry(20, 20, 80, 30);
    entry.show();
    ASSERT_TRUE(bringToFront(&entry));
    ASSERT_TRUE(clickOn(hole));
    ASSERT_TRUE(typeKeys(hole, QStringLiteral("4")));

    EXPECT_EQ(nextTitle(window), QStringLiteral("Club Open")) << "the main event's page";
    QString shown = title->text();
    // Ten pages at most, until the pairs page comes round again, which marks the wrap.
    for (int page = 0; page < 10 && shown != QStringLiteral("Club Open - Pairs"); ++page)
        shown = nextTitle(window);
    ASSERT_EQ(shown, QStringLiteral("Club Open - Pairs")) << "the cycle started over";
    // The second key lands in the same field, giving "45". The entry window stays active, so
    // restarting the cycle did not activate the board.
    EXPECT_TRUE(typeKeys(hole, QStringLiteral("5")));
    EXPECT_EQ(hole->text(), QStringLiteral("45"));
    EXPECT_EQ(QApplication::activeWindow(), &entry);
}

// On a 1024x768 screen, at the board's own type size and at a larger one a club chose for its wall, every game
// page's places and amounts are painted whole: the place column takes the room its texts need from the name column,
// which has plenty.
TEST_F(BoardWindow, At1024x768EveryPlaceAndAmountIsWhole)
{
    // One pass at the default look's font size and one at 34.
    for (const int fontSize : {BoardLook{}.fontSize, 34}) {
        SCOPED_TRACE(fontSize);
        BoardSettings settings;
        BoardSettings asRead;
        settings.look.fontSize = fontSize;
        QString error;
        // The settings are written before the board opens, so it starts with this font size.
        ASSERT_TRUE(writeBoardSettings(harness.dm(), settings, asRead, &error)) << error.toStdString();
        TLBMFrm& window = open(0);
        window.resize(1024, 768);
        QApplication::processEvents();
        ASSERT_TRUE(clickOn(control<QCheckBox>(QStringLiteral("DispFacSpon"))));
        ASSERT_TRUE(clickOn(control<QPushButton>(QStringLiteral("Button4"))));
        ASSERT_TRUE(window.cycle().timerOn());
        std::set<QString> titles;
        // Eight page turns. The set keeps each distinct game title, so every game page is measured
        // once.
        for (int page = 0; page < 8; ++page) {
            const BoardPage& shown = window.grid().page();
            const QString title = control<QLabel>(QStringLiteral("NM1_lab"))->text();
            if (shown.kind == PageKind::Game && titles.insert(title).second) {
                SCOPED_TRACE(title.toStdString());
                const QFontMetrics metrics(window.grid().boardFont());
                const std::array<int, 3> columns = window.grid().columns();
                int places = 0;
                for (const BoardRow& row : shown.rows) {
                    // Rows with a blank place carry nothing to measure in that column.
                    if (row.texts[0].trimmed().isEmpty())
                        continue;
                    ++places;
                    // The painter keeps 2 pixels on the left of a place and 3 on its right.
                    EXPECT_LE(metrics.horizontalAdvance(row.texts[0]) + 5, columns[0]) << row.texts[0].toStdString();
                    // The amount column must hold its text plus 2 pixels.
                    EXPECT_LE(metrics.horizontalAdvance(row.texts[2]) + 2, columns[2]) << row.texts[2].toStdString();
                }
                EXPECT_GT(places, 0);
                EXPECT_GE(columns[1], columns[0]) << "the names keep the most room";
                save(QStringLiteral("board-1024-font%1-game-%2").arg(fontSize).arg(titles.size()));
            }
            nextTitle(window);
        }
        // At least two different game pages must have been seen at each size.
        EXPECT_GE(titles.size(), 2u);
        // Destroys the board before the next pass writes its settings and opens a fresh one.
        board.reset();
    }
}

TEST_F(BoardWindow, ACurrencyBoxChangesThePageOnTheBoardAtOnceWhereItStands)
{
    // With P1 at 50 and a purse of 1003, first place shows 501.50: half of 1003, with cents kept
    // while both currency boxes are off.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("UPDATE RESULTS SET PURSE = 1003 WHERE TOURN_NO = 1")));
    TLBMFrm& window = open(0);
    control<QCheckBox>(QStringLiteral("DispFacSpon"))->setChecked(false);
    control<QCheckBox>(QStringLiteral("dollchk"))->setChecked(false);
    control<QCheckBox>(QStringLiteral("dollrnd"))->setChecked(false);
    control<QPushButton>(QStringLiteral("Button4"))->click();
    ASSERT_EQ(control<QLabel>(QStringLiteral("NM1_lab"))->text(), QStringLiteral("Club Open - Pairs"));
    EXPECT_EQ(window.grid().page().rows.front().texts[2], QStringLiteral(" 501.50"));
    // Twelve ticks scroll the page so the offset is above zero. The checks below show the offset
    // survives the money change.
    for (int i = 0; i < 12; ++i)
        window.cycle().tick();
    const int offset = window.grid().offset();
    ASSERT_GT(offset, 0);

    // dollchk drops the cents, 501.50 becoming 501.00, and redraws the same page at the same
    // offset.
    control<QCheckBox>(QStringLiteral("dollchk"))->click();
    EXPECT_EQ(window.grid().page().rows.front().texts[2], QStringLiteral(" 501.00"));
    EXPECT_EQ(window.grid().offset(), offset);
    // dollrnd rounds 501.50 up to 502.00 and clears dollchk, so the two boxes never stay ticked
    // together.
    control<QCheckBox>(QStringLiteral("dollrnd"))->click();
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("dollchk"))->isChecked());
    EXPECT_EQ(window.grid().page().rows.front().texts[2], QStringLiteral(" 502.00"));
    // The amount kept for 90001 reflects only the last redraw, not a sum over the three amounts
    // the page showed.
    EXPECT_EQ(window.session().money().centsOf(90001), 25100) << "the page counts once, at its last amounts";
    EXPECT_TRUE(window.cycle().timerOn());
}

TEST_F(BoardWindow, PagingShowsWholeEntriesAndHidesTheRowsBelowThePage)
{
    // A 60-point font makes rows tall enough that a page cannot hold every row.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("UPDATE REGISTRY SET LBFONTSIZE = 60")));
    TLBMFrm& window = open(0);
    control<QCheckBox>(QStringLiteral("DispFacSpon"))->setChecked(false);
    control<QCheckBox>(QStringLiteral("PageOrNot"))->setChecked(true);
    control<QCheckBox>(QStringLiteral("SpaceCB"))->setChecked(true);
    control<QPushButton>(QStringLiteral("Button4"))->click();
    ASSERT_EQ(window.grid().page().kind, PageKind::Game);
    // Pairs with a space between teams: groups of three rows; the page shows the groups that fit.
    EXPECT_EQ(window.cycle().rowgroup(), 3);
    // Each group is three rows, each taking its row height plus 2 pixels. At a row height of 70 a
    // group takes 216 pixels, so a 600-pixel grid fits 2 groups, or 6 rows. A grid shorter than
    // one group still shows one group.
    const int group = (window.grid().rowHeight() + 2) * 3;
    EXPECT_EQ(window.cycle().rowsShown(), 3 * std::max(1, window.grid().height() / group));
    save(QStringLiteral("board-paging"));
}

TEST_F(BoardWindow, ResetDefaultsAskedAndTheSettingsWrittenAtClose)
{
    // The stored colour and 40-point font are read when the board opens.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("UPDATE REGISTRY SET LBP1COLOR = 255, LBFONTSIZE = 40")));
    open(-1);
    EXPECT_EQ(board->boardSettings().look.fontSize, 40);
    // Queues a yes for the reset question asked by Button9.
    harness.prompts().answers = {true};
    control<QPushButton>(QStringLiteral("Button9"))->click();
    EXPECT_EQ(harness.prompts().questions,
              QStringList{"Change scoreboard fonts and colors to the default settings?"});
    EXPECT_EQ(board->boardSettings().look, BoardLook{});
    control<QSpinBox>(QStringLiteral("SpinEdit1"))->setValue(9);
    control<QSpinBox>(QStringLiteral("SpinEdit2"))->setValue(2);
    control<QCheckBox>(QStringLiteral("PageOrNot"))->setChecked(true);
    // Marks the board as running so the check after close shows that close clears the mark.
    harness.switches.LBthreadStarted = true;
    board->close();
    EXPECT_FALSE(harness.switches.LBthreadStarted);
    // The stored values come from the spin boxes as the board converts them, and the colour is the
    // default look's, no longer 255.
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT LBSSPEEDM FROM REGISTRY")).toInt(), 12);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT LBIPAUSE FROM REGISTRY")).toInt(), 9);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT LBP1COLOR FROM REGISTRY")).toInt(), 15532030);
}

TEST_F(BoardWindow, AFailedSaveAtCloseIsReportedAndTheBoardStillCloses)
{
    // The check rejects any pause of 5 or more, so saving a pause of 9 at close fails.
    ASSERT_TRUE(harness.database().exec(
        QStringLiteral("ALTER TABLE REGISTRY ADD CONSTRAINT LB_PAUSE_TEST CHECK (LBIPAUSE < 5)")));
    ASSERT_TRUE(harness.dm().commitRetaining());
    open(-1);
    control<QSpinBox>(QStringLiteral("SpinEdit1"))->setValue(9);
    // Close still succeeds and reports the failure once as an error prompt.
    EXPECT_TRUE(board->close());
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith(QStringLiteral("The leader board's settings could not")));
}

TEST_F(BoardWindow, TheResultsFormsCommandMarksTheBoardOpenUntilItCloses)
{
    // Registers the board's screens so the results command hook below is set.
    registerLeaderBoardScreens();
    int refreshed = 0;
    // Counts each change of the run switches.
    harness.context().onSwitchesChanged = [&refreshed] { ++refreshed; };
    ASSERT_TRUE(results::scrollingLeaderBoard());
    results::scrollingLeaderBoard()(harness.context(), 0);
    EXPECT_TRUE(harness.switches.LBthreadStarted);
    TLBMFrm* window = nullptr;
    // The command creates the board itself, so the test finds it among the top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TLBMFrm*>(top))
            window = found;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->session().eventName(), QStringLiteral("Club Open"));
    window->close(); // released on close
    // Delivers the deferred deletions so the board is released here, not later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(harness.switches.LBthreadStarted);
    // Two switch changes: one when the board opened, one when it was released.
    EXPECT_EQ(refreshed, 2);
}

TEST_F(BoardWindow, TheResultsFormsCommandComesBackWhenTheBoardCloses)
{
    registerLeaderBoardScreens();
    // Makes the results form's current tournament the scored field, at event 1.
    FakeCurrentTournament fake;
    fake.state = resultsFieldTournament();
    fake.state.eventIndex = 1;
    harness.context().setCurrentTournament(&fake);
    harness.open<results::TResultFrm>();
    auto* menu = harness.host().findChild<QMenu*>(QStringLiteral("LeaderBoardMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* command = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("Scrolling Leader Board"))
            command = item;
    ASSERT_NE(command, nullptr);
    // Only visible boards count, since a closed board can stay among the top-level widgets until
    // it is deleted.
    const auto runningBoard = [] {
        TLBMFrm* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TLBMFrm*>(top); window && window->isVisible())
                found = window;
        return found;
    };
    const auto closeRunningBoard = [&] {
        TLBMFrm* window = runningBoard();
        ASSERT_NE(window, nullptr);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_NE(runningBoard(), nullptr);
    EXPECT_EQ(runningBoard()->session().eventName(), QStringLiteral("Club Open"));
    // The menu command stays disabled while a board runs and comes back once it closes.
    EXPECT_FALSE(command->isEnabled());
    closeRunningBoard();
    EXPECT_TRUE(command->isEnabled()) << "enabled again without showing the form again";

    // A board opened from the main window meanwhile: the menu shows the command as it stands.
    results::scrollingLeaderBoard()(harness.context(), -1);
    emit menu->aboutToShow();
    EXPECT_FALSE(command->isEnabled());
    closeRunningBoard();
    emit menu->aboutToShow();
    EXPECT_TRUE(command->isEnabled());
}

} // namespace
} // namespace pinvale::board
