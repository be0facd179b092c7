// The tournament editor screen over a fresh template database: choosing, changing, saving, the caption, and a
// refused save.
#include "core/shell/TournamentScreens.h"
#include "setup/formats/PerHoleScreens.h"
#include "core/shell/TWarnFrm.h"
#include "setup/formats/THFrmFrm.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/setup/tournament/EditorScreenFixture.h"
#include "tests/support/UserActions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::choose;
using test::indexOfText;

// Each test starts from its own harness database holding course 1 "Alpha Links", course 2 "Bravo
// Hills" and a Spring Open tournament stored with course 1, which is why the chosen tournament's
// round one shows "Alpha Links".
class TEventFrmTest : public ::testing::Test
{
protected:
    // The course numbers given here are what the EVENT row stores: choosing "Bravo Hills" is later
    // read back from the database as course 2.
    void SetUp() override
    {
        test::storeCourseRow(harness.database(), 1, QStringLiteral("Alpha Links"));
        test::storeCourseRow(harness.database(), 2, QStringLiteral("Bravo Hills"));
        test::storeSpringOpen(harness.database(), 1);
    }

    // Opens the editor and picks Spring Open through the ED_event box as a user would. EXPECT_GE
    // only records a failure, so a test whose tournament is not found goes on with whatever index
    // was returned.
    TEventFrm& openOnSpringOpen()
    {
        auto& screen = harness.open<TEventFrm>();
        const int item = indexOfText(screen.ED_event, QStringLiteral("Spring Open"));
        EXPECT_GE(item, 1);
        choose(screen.ED_event, item);
        return screen;
    }

    // Reads the Spring Open row with PLYFLDNO 0 and TOURN_NO 0 straight from the database, so a
    // test sees what a save really wrote and not what the screen still shows; the secondary event
    // the ampersand test inserts uses TOURN_NO 1 and is not matched here.
    QVariantMap storedMainEvent()
    {
        return test::row(harness.database(), QStringLiteral("SELECT * FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = 0 "
                                                            "AND TOURN_NO = 0"),
                         {test::kSpringDate});
    }

    test::ScreenHarness harness;
};

// "Tournaments" clicked first thing in the editor, on a club with tournaments and on one with none (whose list holds
// only "--------------- Add New Tournament"): the list drops below its box, which stays in sight with nothing chosen
// (laid over the box, a list of one item looked like the box with that item chosen); Escape closes it, nothing
// chosen and no new tournament started.
TEST(TournamentsButton, TheFirstClickDropsTheListBelowItsBoxWithNothingChosen)
{
    // Both passes run the same steps: with Spring Open stored the list holds 2 rows, without it
    // only the add-new row.
    for (const bool tournaments : {true, false}) {
        SCOPED_TRACE(tournaments ? "a club with tournaments" : "a club without tournaments");
        // A new harness on each pass, so the club without tournaments does not see the first
        // pass's row.
        test::ScreenHarness harness;
        test::storeCourseRow(harness.database(), 1, QStringLiteral("Alpha Links"));
        if (tournaments)
            test::storeSpringOpen(harness.database(), 1);
        QStringList dialogs;
        // Any modal dialog is recorded by title and rejected, so a New Tournament dialog started
        // by the click shows up in `dialogs` and does not block the test.
        harness.prompts().onModal = [&](QDialog& shown) {
            dialogs << shown.windowTitle();
            shown.reject();
        };
        auto& screen = harness.open<TEventFrm>();
        ASSERT_TRUE(screen.ED_event->isVisible());
        // -1 means nothing is chosen before the click.
        ASSERT_EQ(screen.ED_event->currentIndex(), -1);

        ASSERT_TRUE(test::clickOn(screen.EvBtn1));
        QAbstractItemView* list = screen.ED_event->view();
        ASSERT_TRUE(list->isVisible()) << "the list did not drop";
        EXPECT_EQ(list->model()->rowCount(), tournaments ? 2 : 1);
        // Box and list are compared in global coordinates because the dropped list lives in its
        // own popup window (list->window()), not inside the editor.
        const QRect box(screen.ED_event->mapToGlobal(QPoint(0, 0)), screen.ED_event->size());
        QWidget* dropped = list->window();
        const QRect shown(dropped->mapToGlobal(QPoint(0, 0)), dropped->size());
        // QRect::bottom() is top + height - 1, so the list may start on the box's last pixel row
        // at most: a box at 100 of height 30 ends at 129, a list top of 129 passes and 128 fails.
        EXPECT_GE(shown.top(), box.bottom()) << "the list lies over its box, from " << shown.top() << " to "
                                             << shown.bottom() << ", the box from " << box.top() << " to "
                                             << box.bottom();
        EXPECT_EQ(screen.ED_event->currentIndex(), -1) << "an item was chosen by the click";
        harness.savePng(tournaments ? QStringLiteral("tournaments-list-dropped") :
                                      QStringLiteral("tournaments-list-dropped-without-tournaments"));

        // Escape goes to the popup window, where the open list takes keys.
        ASSERT_TRUE(test::pressKey(dropped, Qt::Key_Escape));
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(screen.ED_event->currentIndex(), -1);
        EXPECT_TRUE(screen.ED_event->isVisible());
        EXPECT_EQ(dialogs, QStringList()) << "no New Tournament dialog";
        // No prompt of any kind may appear along the way, not only no dialog.
        EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join('\n').toStdString();
    }
}

TEST_F(TEventFrmTest, ChoosingATournamentShowsItsNameDateAndRounds)
{
    auto& screen = openOnSpringOpen();
    // Once a tournament is chosen its name shows in the LB_Event editor and the ED_event box is
    // hidden.
    EXPECT_TRUE(screen.LB_Event->isVisible());
    EXPECT_FALSE(screen.ED_event->isVisible());
    EXPECT_EQ(screen.LB_Event->text(), QStringLiteral("Spring Open"));
    EXPECT_EQ(screen.LB_Gme->text(), QStringLiteral("Spring Open Main"));
    EXPECT_FALSE(screen.LB_Date->text().isEmpty());
    // One round stored, so only round one's format row shows; course[0][r] is round r+1's course,
    // as the three-round test reads course[0][2] for round three.
    EXPECT_EQ(screen.NOR_Main->value(), 1);
    EXPECT_EQ(screen.courses->course[0][0]->currentText(), QStringLiteral("Alpha Links"));
    EXPECT_EQ(screen.formats->Format_R[0]->currentText(), QStringLiteral("Gross"));
    EXPECT_FALSE(screen.formats->Format_R[1]->isVisible());
    harness.savePng(QStringLiteral("teventfrm-chosen"));
}

TEST_F(TEventFrmTest, MoreRoundsShowTheirRowsAndRoundOneFillsThemWhenSaved)
{
    std::vector<int> opened;
    // Stands in for the Players screen and records the round it is opened for; the test expects
    // PlayBut to open it once.
    registerTournamentScreen(TournamentScreen::Players, [&opened](ScreenContext&, int round) { opened.push_back(round); });
    auto& screen = openOnSpringOpen();
    // Three rounds show rows for rounds one to three (indices 0 to 2) and keep the fourth hidden.
    screen.NOR_Main->setValue(3);
    EXPECT_TRUE(screen.formats->Format_R[2]->isVisible());
    EXPECT_TRUE(screen.courses->course[0][2]->isVisible());
    EXPECT_FALSE(screen.formats->Format_R[3]->isVisible());

    // Changing round one's course and format is copied to round three, which read "Alpha Links"
    // before.
    choose(screen.courses->course[0][0], indexOfText(screen.courses->course[0][0], QStringLiteral("Bravo Hills")));
    EXPECT_EQ(screen.courses->course[0][2]->currentText(), QStringLiteral("Bravo Hills"));
    choose(screen.formats->Format_R[0], indexOfText(screen.formats->Format_R[0], QStringLiteral("Net")));
    EXPECT_EQ(screen.formats->Format_R[2]->currentText(), QStringLiteral("Net"));

    ASSERT_TRUE(screen.PlayBut->isEnabled());
    // PlayBut saves the tournament and then opens the Players screen.
    screen.PlayBut->click();

    EXPECT_EQ(opened.size(), 1u);
    const QVariantMap row = storedMainEvent();
    // Three rounds are stored, round three on course 2 ("Bravo Hills" in SetUp) and with the
    // format code the screen stores for "Net".
    EXPECT_EQ(row.value("NO_ROUNDS").toInt(), 3);
    EXPECT_EQ(row.value("R3_COURSE").toInt(), 2);
    EXPECT_EQ(row.value("R3_FORMAT").toInt(), 1001);
    EXPECT_TRUE(harness.host().windowTitle().contains(QStringLiteral("Spring Open"))) << harness.host().windowTitle().toStdString();
}

TEST_F(TEventFrmTest, ARefusedSaveKeepsTheEditorOpenAndTheRowAsStored)
{
    auto& screen = openOnSpringOpen();
    // The edit is driven the way typing drives it, by focus, text, then textEdited and
    // editingFinished; "ab" is two characters, under the three the error asks for.
    screen.LB_Event->setFocus();
    screen.LB_Event->setText(QStringLiteral("ab"));
    emit screen.LB_Event->textEdited(QStringLiteral("ab"));
    emit screen.LB_Event->editingFinished();
    screen.NOR_Main->setValue(2);

    // Back tries to save; the refusal must leave the editor up with the user's edits in place and
    // the stored row untouched.
    screen.BitBtn1->click();

    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.LB_Event->text(), QStringLiteral("ab"));
    EXPECT_EQ(screen.NOR_Main->value(), 2);
    EXPECT_EQ(harness.prompts().errors,
              QStringList{QStringLiteral("Invalid tournament name. Must be at least 3 characters in length.")});
    const QVariantMap row = storedMainEvent();
    EXPECT_EQ(row.value("EV_NAME").toString(), QStringLiteral("Spring Open"));
    EXPECT_EQ(row.value("NO_ROUNDS").toInt(), 1);
}

TEST_F(TEventFrmTest, BackSavesAndClosesAndTheContextLosesTheTournament)
{
    auto& screen = openOnSpringOpen();
    // Choosing the tournament makes it the context's current one; Back must clear it.
    EXPECT_NE(harness.context().currentTournament(), nullptr);
    // Turning skins on must reach the stored row as SKINS 1 when Back saves.
    screen.SkinChk1->click();
    screen.BitBtn1->click();

    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    EXPECT_EQ(harness.context().currentTournament(), nullptr);
    EXPECT_EQ(storedMainEvent().value("SKINS").toInt(), 1);
}

// A secondary event whose name holds an '&' is offered under Utilities → "Delete Secondary Events" by its name as
// typed (a lone '&' in a menu item would mark a shortcut letter and not be shown), and the question names it so.
TEST_F(TEventFrmTest, ASecondaryEventNamedWithAnAmpersandIsOfferedForDeletionByItsNameAsTyped)
{
    // The '&' and the tag-like text must come through as typed, in the menu item and in the
    // question's label alike.
    const QString name = QStringLiteral("Bo & Co <i>Skins</i>");
    // Inserted under Spring Open's date with TOURN_NO 1, so it is a secondary event of that
    // tournament.
    test::run(harness.database(),
              QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, PLYERS_PER_TM, "
                             "NO_ROUNDS, START_ROUND) VALUES (?, 0, 1, 'Spring Open', ?, 1, 1, 1)"),
              {test::kSpringDate, name});
    auto& screen = openOnSpringOpen();
    QStringList asked;
    // The question is taken to be a TWarnFrm: its two labels are recorded, then Cancel, so nothing
    // is removed.
    harness.prompts().onModal = [&](QDialog& dialog) {
        auto& warn = static_cast<TWarnFrm&>(dialog);
        asked << warn.Label1->text() << warn.Label2->text();
        warn.CancelBtn->click();
    };
    // UtilBut opens the utilpop menu, whose "Delete Secondary Events" item leads to the submenu of
    // events.
    ASSERT_TRUE(test::clickOn(screen.UtilBut));
    ASSERT_TRUE(test::chooseFromMenu(screen.utilpop, QStringLiteral("Delete Secondary Events")));
    QMenu* removal = screen.deleteSecondaryMenu;
    // The submenu opens as the pointer rests on its item.
    constexpr int kSubmenuShown = 5000;
    // qWaitFor polls until the submenu shows or 5000 ms pass.
    ASSERT_TRUE(QTest::qWaitFor([removal] { return removal->isVisible(); }, kSubmenuShown));
    ASSERT_TRUE(test::chooseFromMenu(removal, name));
    // Lets the confirmation question run before its labels are checked.
    test::settle();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("You have chosen to remove"),
                                  QStringLiteral("the secondary event   \"Bo & Co <i>Skins</i>\"")}));
    // Still one secondary event, because the question was cancelled.
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE TOURN_NO = 1")).toInt(), 1)
        << "the removal was not confirmed";
}

// A Custom round: its hole formats chosen and stored on the per-hole screen, Back: the tournament screen shows the
// round's "Custom" button again, which leads back to the formats.
TEST_F(TEventFrmTest, ACustomRoundKeepsItsPerHoleButtonOnceItsFormatsAreStored)
{
    test::run(harness.database(), QStringLiteral("UPDATE EVENT SET PLYERS_PER_TM = 2"));
    // With the per-hole screens registered, choosing Custom opens a THFrmFrm.
    registerPerHoleScreens();
    QList<QWidget*> hosted;
    // Screens the program hosts go into the harness window and are recorded, so the test can count
    // how many per-hole screens opened.
    harness.context().onHostScreen = [&](QWidget* screen) {
        screen->setParent(&harness.host());
        screen->setGeometry(harness.host().rect());
        screen->show();
        screen->raise();
        hosted << screen;
    };
    // The copy of hole 1's format reaches hole 18: typed into the dialog's spin, then OK.
    harness.prompts().onModal = [](QDialog& dialog) {
        dialog.show();
        test::settle();
        EXPECT_TRUE(test::typeValue(dialog.findChild<QSpinBox*>(QStringLiteral("HoleSpin")), QStringLiteral("18")));
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("OK")))
                EXPECT_TRUE(test::clickOn(button));
    };
    auto& screen = openOnSpringOpen();
    // Choosing Custom must open exactly one per-hole screen.
    ASSERT_TRUE(test::choose(screen.formats->Format_R[0], QStringLiteral("Custom")));
    ASSERT_EQ(hosted.size(), 1);
    auto* perHole = qobject_cast<THFrmFrm*>(hosted.back());
    ASSERT_NE(perHole, nullptr);
    auto* hole1 = perHole->findChild<QComboBox*>(QStringLiteral("F_H1"));
    ASSERT_TRUE(test::choose(hole1, hole1->itemText(0)));
    // BitBtn1 on the per-hole screen stores its formats and goes back.
    ASSERT_TRUE(test::clickOn(perHole->findChild<QPushButton*>(QStringLiteral("BitBtn1"))));
    test::settle();
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    // The per-hole formats are stored as one FORMAT row.
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM FORMAT")).toInt(), 1);
    EXPECT_EQ(screen.formats->Format_R[0]->currentText(), QStringLiteral("Custom"));
    ASSERT_TRUE(screen.formats->Button[0]->isVisible()) << "the way back to the hole formats";
    harness.savePng("tournament-custom-round-after-hole-formats");

    // The round's Custom button opens a second per-hole screen.
    ASSERT_TRUE(test::clickOn(screen.formats->Button[0]));
    EXPECT_EQ(hosted.size(), 2);
    EXPECT_NE(qobject_cast<THFrmFrm*>(hosted.back()), nullptr);
    // An empty handler replaces the one registerPerHoleScreens set, so it does not reach later
    // tests.
    registerTournamentScreen(TournamentScreen::PerHoleFormat, {});
}

} // namespace
} // namespace pinvale
