// The score entry screen's "Handicap" and "Report" menus, the handicap dialog and the doors to other windows,
// offscreen over a fresh template copy.
#include "HandicapFixture.h"

#include "core/database/RowModel.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/BusyIndicator.h"
#include "scoring/entry/ScoreEntryHandOvers.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "core/util/WidgetPrompts.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

// Each test opens the score entry screen through the harness on a freshly built handicap
// tournament.
class ScoreEntryDoors : public ::testing::Test
{
protected:
    // Tests register openers and preview hooks as lambdas that capture their own locals by
    // reference. Clearing them here stops a later test from calling into ones that have gone.
    void TearDown() override
    {
        for (TournamentScreen s : {TournamentScreen::SkinsWindow, TournamentScreen::ResultsPrinting})
            registerHandOverScreen(s, {});
        registerTournamentScreen(TournamentScreen::Results, TournamentScreenOpener{});
        report::resetReportDialogs();
    }

    // Builds the tournament, points the context at the fake tournament and opens the screen on the
    // 0-based round index. It then makes `player`'s gross row (NET 0) current; with no break in
    // the loop, the last such row wins.
    TScorefrm& open(int round, int player = kMember)
    {
        EXPECT_TRUE(makeHandicapTournament(harness.database()));
        tournament.state = handicapFields();
        harness.context().setCurrentTournament(&tournament);
        TScorefrm& screen = harness.open<TScorefrm>(round - 1);
        ScoreEntrySession& s = *screen.session();
        for (int r = 0; r < s.rows().rowCount(); ++r)
            if (s.value(r, "PLYERID").toInt() == player && s.value(r, "NET").toInt() == 0)
                s.setCurrentRow(r);
        return screen;
    }

    // Finds an action by object name anywhere under the host window.
    QAction* action(const QString& name) { return harness.host().findChild<QAction*>(name); }

    // Pops the menu up under its button as a click does, and returns it.
    QMenu* popUp(const QString& button, const QString& menu)
    {
        // Clicking the button pops the menu up; callers hide it before triggering its actions.
        harness.control<QPushButton>(button)->click();
        return harness.control<QMenu>(menu);
    }

    // Holds the database, the host window and the recorded prompts that every check reads.
    ScreenHarness harness;
    FakeCurrentTournament tournament;
};

TEST_F(ScoreEntryDoors, HandicapMenuOffersAndUsesTheCallowayValue)
{
    open(2);
    QMenu* menu = popUp("HandicapBtn", "HandicapMenu");
    EXPECT_TRUE(action("UseItem")->isVisible());
    EXPECT_EQ(action("UseItem")->text(), "Use handicap = 5  for  Adams, Al");
    EXPECT_EQ(action("CallowayOtherItem")->text(), "Do not use");
    harness.savePng("scoreentry_handicap_menu");
    menu->hide();
    action("UseItem")->trigger();
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join("\n").toStdString();
    // Use writes only the round shown: round 2 gets the Calloway value of 5, while round 3 keeps
    // 9.
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 2, 1), 5);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 3, 1), 9);

    // Answers the confirmation question with yes, so Calloway for all goes ahead.
    harness.prompts().answers = {true};
    action("CallowayForAllItem")->trigger();
    EXPECT_EQ(harness.prompts().questions.value(0), "Calculate all players hdcp using the Calloway HDCP system?");
    EXPECT_EQ(hdcpOf(harness.database(), kGuest, 2, 1), 5);
}

TEST_F(ScoreEntryDoors, HandicapMenuHidesUseForAnIncompleteCardAndIsOffInTotalsMode)
{
    ASSERT_TRUE(makeHandicapTournament(harness.database()));
    // An empty hole 5 on Adams's gross card leaves it incomplete.
    ASSERT_TRUE(run(harness.database(), "UPDATE SCORES SET H_5 = NULL, DUMMY = 0 WHERE PLYERID = ? AND NET = 0",
                    {kMember}));
    tournament.state = handicapFields();
    harness.context().setCurrentTournament(&tournament);
    TScorefrm& screen = harness.open<TScorefrm>(0);
    // Makes the first grid row current, which the captions below show is Adams's.
    screen.session()->top();
    popUp("HandicapBtn", "HandicapMenu")->hide();
    EXPECT_FALSE(action("UseItem")->isVisible());
    EXPECT_EQ(action("CallowayOtherItem")->text(), "Invalid score for Adams, Al");
    EXPECT_TRUE(harness.control<QPushButton>("HandicapBtn")->isEnabled());
    // Switching to totals only disables the Handicap button.
    harness.control<QCheckBox>("TotalsOnlyBox")->setChecked(true);
    EXPECT_FALSE(harness.control<QPushButton>("HandicapBtn")->isEnabled());
}

TEST_F(ScoreEntryDoors, ChangeHdcpDialogWritesOnOkOnly)
{
    open(2);
    QString text;
    int minimum = 0, maximum = 0;
    // The hook stands in for the user: it reads the label and spin range, sets 11 and then
    // cancels.
    harness.prompts().onModal = [&](QDialog& dialog) {
        text = dialog.findChild<QLabel*>("TextLine")->text();
        auto* spin = dialog.findChild<QSpinBox*>("HdcpSpin");
        minimum = spin->minimum();
        maximum = spin->maximum();
        spin->setValue(11);
        dialog.findChild<QPushButton*>("CancelBtn")->click();
    };
    action("ChangeHdcpItem")->trigger();
    EXPECT_EQ(text, "Change HDCP for  Round 2 thru Round 3");
    // The spin box runs from -9 to 45.
    EXPECT_EQ(minimum, -9);
    EXPECT_EQ(maximum, 45);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 2, 1), 9) << "Cancel writes nothing";

    harness.prompts().onModal = [&](QDialog& dialog) {
        dialog.findChild<QSpinBox*>("HdcpSpin")->setValue(11);
        harness.savePng("scoreentry_handicap_dialog");
        dialog.findChild<QPushButton*>("OKBtn")->click();
    };
    action("ChangeHdcpItem")->trigger();
    // OK writes rounds 2 and 3 (round 3's half-net row gets 6, half of 11) and leaves round 1 at
    // 9.
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 2, 1), 11);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 3, 2), 6);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 1, 1), 9);
}

// Adams's handicap changed from round 2 on by typing "+2" in the dialog's box, as golfers write a plus handicap:
// kept as the plus handicap -2, where the box took it for 2.
TEST_F(ScoreEntryDoors, APlusHandicapTypedInTheChangeDialogIsKeptAsOne)
{
    open(2);
    // This test drives real widgets: the window must be active, and the guard drops the widget
    // prompt backend when the test ends.
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    harness.prompts().dialogsOnScreen = true;
    BoxWatch boxes;
    QString shown;
    boxes.onDialog = [&](QDialog& dialog) {
        auto* spin = dialog.findChild<QSpinBox*>("HdcpSpin");
        ASSERT_NE(spin, nullptr);
        // Types "+2" into the spin box as a user would, then clicks OK.
        ASSERT_TRUE(replaceText(spin, "+2"));
        shown = spin->text();
        EXPECT_TRUE(clickOn(dialog.findChild<QPushButton*>("OKBtn")));
    };
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("HandicapBtn")));
    ASSERT_TRUE(chooseFromMenu(harness.control<QMenu>("HandicapMenu"), "Change Hdcp"));
    settle();
    EXPECT_EQ(shown, "+2") << "the box takes the typing";
    // Both rounds named by the dialog store -2.
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 2, 1), -2);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 3, 1), -2);
    EXPECT_EQ(hdcpOf(harness.database(), kMember, 1, 1), 9) << "round 1 as it was";
    EXPECT_TRUE(boxes.takeUnexpected().isEmpty());
}

TEST_F(ScoreEntryDoors, PdfReportPreviewsTheGridRows)
{
    open(2);
    std::vector<QString> names;
    QString title;
    // The hook replaces the preview window and reads the first page's title and name fields.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) {
        const report::Page& page = preview.pages().pages.front();
        title = page.findItem("TitleLabel")->text;
        for (const report::PageItem* item : page.itemsNamed("thename"))
            names.push_back(item->text);
    };
    popUp("ReportBtn", "ReportMenu")->hide();
    action("PdfReportItem")->trigger();
    EXPECT_EQ(title, "Spring Open - Spring Open");
    // Names appear on alternate lines, with a blank line after each player's.
    EXPECT_EQ(names, (std::vector<QString>{"Adams, Al", "", "Evans, Ed", ""}));
}

TEST_F(ScoreEntryDoors, JpgReportHandsOverTheLinesOfTheRound)
{
    std::optional<HoleByHolePictures> handed;
    std::vector<JPGOBj> lines;
    // Captures what score entry hands to the results printing screen rather than opening it.
    registerTournamentScreen<HoleByHolePictures>(TournamentScreen::ResultsPrinting,
                                                 [&](ScreenContext&, const HoleByHolePictures& h) {
                                                     handed = h;
                                                     lines.assign(h.lines.begin(), h.lines.end());
                                                 });
    open(2);
    // Net checked makes the hand-over a net one, as thenet and game_name show.
    harness.control<QCheckBox>("NetBox")->setChecked(true);
    popUp("ReportBtn", "ReportMenu")->hide();
    action("JpgReportItem")->trigger();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->whichone, 11);
    EXPECT_EQ(handed->game_name, "Net-Round 2");
    EXPECT_EQ(handed->thenet, 1);
    EXPECT_EQ(handed->rndsfin, 2);
    EXPECT_EQ(handed->st_rnd, 2);
    EXPECT_TRUE(handed->emailBoxShown);
    EXPECT_EQ(handed->strokeIndexes[9], 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].place, "A. Adams");
    // A blank pad precedes the score, which here is the card total less Adams's handicap of 9.
    EXPECT_EQ(lines[0].scre, QString("  %1").arg(kCardTotal - 9));
}

TEST_F(ScoreEntryDoors, SkinDetailsSwitchesTheTotalsTriggersBackOnAfterAFailure)
{
    std::optional<SkinsHandOver> handed;
    registerTournamentScreen<SkinsHandOver>(TournamentScreen::SkinsWindow,
                                            [&](ScreenContext&, const SkinsHandOver& h) { handed = h; });
    open(2);
    // RD / (RD - RD) always divides by zero, so preparing the skins fails inside the procedure.
    ASSERT_TRUE(run(harness.database(), "CREATE OR ALTER PROCEDURE UPDCALL (PF DATE, PFN INTEGER, RD INTEGER, "
                                        "TN INTEGER) AS DECLARE VARIABLE X INTEGER; BEGIN X = RD / (RD - RD); END"));
    // Commits the new procedure so that the screen's own transaction sees it.
    harness.dm().commitRetaining();
    // Counts how many of the three triggers are marked inactive. Skin details switches them off
    // while it works, so 0 after a failure shows they were switched back on.
    const auto inactiveTriggers = [&] {
        return harness.dm()
            .scalar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('TOTTRIG', 'AFTER2', 'AFTER3') "
                    "AND RDB$TRIGGER_INACTIVE = 1")
            .toInt();
    };

    harness.control<QPushButton>("SkinDetailsBtn")->click();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("The skins could not be prepared"));
    EXPECT_EQ(inactiveTriggers(), 0);
    EXPECT_FALSE(handed);

    // A procedure that only exits lets the same click succeed and hand over.
    ASSERT_TRUE(run(harness.database(), "CREATE OR ALTER PROCEDURE UPDCALL (PF DATE, PFN INTEGER, RD INTEGER, "
                                        "TN INTEGER) AS BEGIN EXIT; END"));
    harness.dm().commitRetaining();
    harness.control<QPushButton>("SkinDetailsBtn")->click();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->rndno, 12);
    EXPECT_EQ(handed->str_plyfld, "6/1/2024");
    EXPECT_EQ(handed->the_events[0], "Spring Open");
    EXPECT_EQ(handed->the_events_maxRnd[0], 3);
    EXPECT_EQ(handed->flightItems, QStringList{"Total Field"});
    EXPECT_EQ(inactiveTriggers(), 0);
}

TEST_F(ScoreEntryDoors, ResultsEndsBusyAndEnabledWhenTheOpenerFails)
{
    int openedWith = 0;
    // The opener records its round and then throws, so the button must be restored on the
    // exception path.
    registerTournamentScreen(TournamentScreen::Results, [&](ScreenContext&, int round) {
        openedWith = round;
        throw std::runtime_error("results form failed");
    });
    QObject owner;
    bool busy = false;
    // Records each show and hide of the busy bar.
    RegisterBusyBar(&owner, [&](bool visible) { busy = visible; });
    TScorefrm& screen = open(2);
    auto* button = harness.control<QPushButton>("ResultsBtn");
    EXPECT_THROW(screen.resultsClicked(), std::runtime_error);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(openedWith, 2) << "opened from score entry, which readies the editor's main event";
}

} // namespace
