// A new user's first tournament, made through the screen alone: three rounds on two tee groups, then a secondary
// event over the last two rounds. Pictures of the steps go to $PINVALE_SCREENSHOTS.
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TNEW_EventFRM.h"
#include "setup/tournament/TNewGameFRM.h"
#include "tests/setup/tournament/EditorScreenFixture.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::choose;
using test::indexOfText;

// Focus is given first. setText emits neither textEdited nor editingFinished, so both are emitted
// by hand, as a typed entry would produce them.
void typeName(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->setText(text);
    emit edit->textEdited(text);
    emit edit->editingFinished();
}

TEST(TEventFrmNewUser, ThreeRoundsOnTwoTeeGroupsWithASecondaryEvent)
{
    test::ScreenHarness harness;
    test::storeCourseRow(harness.database(), 1, QStringLiteral("Lakeside - Blue"));
    test::storeCourseRow(harness.database(), 2, QStringLiteral("Lakeside - White"));
    // The hook fills in both dialogs the steps open: the new tournament, with a fixed date and
    // title, and the name of the new game.
    harness.prompts().onModal = [](QDialog& dialog) {
        if (auto* created = qobject_cast<TNEW_EventFRM*>(&dialog)) {
            created->DateEdit->setDate(QDate(2026, 8, 15));
            typeName(created->ED_Title, QStringLiteral("New Tournament"));
            created->OKBtn->click();
        } else if (auto* game = qobject_cast<TNewGameFRM*>(&dialog)) {
            typeName(game->ED_Name, QStringLiteral("Sunday Skins"));
            game->OKBtn->click();
        }
    };
    auto& screen = harness.open<TEventFrm>();
    harness.savePng(QStringLiteral("newuser-1-empty"));

    // " Add " beside "Tournaments" creates the tournament; its main event still needs a name.
    QTest::mouseClick(screen.Label12, Qt::LeftButton);
    // Only the end of the entry is checked, the part that comes from the title typed in the
    // dialog.
    ASSERT_TRUE(screen.ED_event->currentText().endsWith(QStringLiteral(" - New Tournament")))
        << screen.ED_event->currentText().toStdString();
    // The new tournament's name stands over the list at once.
    ASSERT_TRUE(screen.LB_Event->isVisible());
    EXPECT_EQ(screen.LB_Event->text(), QStringLiteral("New Tournament"));
    typeName(screen.LB_Event, QStringLiteral("Club Championship"));
    typeName(screen.LB_Gme, QStringLiteral("Championship"));

    screen.NOR_Main->setValue(3);
    // Ticking multiple courses shows the second tee group, and the group count becomes 2.
    screen.courses->MultCB->click();
    ASSERT_TRUE(screen.courses->course[1][0]->isVisible());
    EXPECT_EQ(screen.courses->CourseQuantity->value(), 2);
    choose(screen.courses->course[0][0], indexOfText(screen.courses->course[0][0], QStringLiteral("Blue")));
    choose(screen.courses->course[1][0], indexOfText(screen.courses->course[1][0], QStringLiteral("White")));
    // The course chosen for the first round carries to the third round of the same group. The
    // stored row later confirms course 1 for R3 and course 2 for X3.
    EXPECT_EQ(screen.courses->course[1][2]->currentText(), QStringLiteral("Lakeside - White"));
    choose(screen.formats->Format_R[0], indexOfText(screen.formats->Format_R[0], QStringLiteral("Net")));
    harness.savePng(QStringLiteral("newuser-2-main-event"));

    // "Events" saves the main event and drops the game list; its last item adds a secondary event.
    screen.GmBtn1->click();
    // The save drops the game list open, so it is closed before an item is chosen from it. No
    // errors means the save went through.
    screen.ED_Gme->hidePopup();
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    // The last item adds a secondary event; the hook types its name.
    choose(screen.ED_Gme, screen.ED_Gme->count() - 1);
    EXPECT_EQ(screen.LB_Gme->text(), QStringLiteral("Sunday Skins"));
    EXPECT_TRUE(screen.SecGroup->isVisible());
    EXPECT_TRUE(screen.SecEventLabel->isVisible());
    screen.SR_Sec->setValue(2);
    // Starting in round 2 with two rounds covers rounds 2 and 3. Only two format rows are shown,
    // and the third stays hidden.
    screen.NOR_Sec->setValue(2);
    for (QComboBox* format : {screen.formats->Format_R[0], screen.formats->Format_R[1]})
        choose(format, indexOfText(format, QStringLiteral("Gross")));
    EXPECT_FALSE(screen.formats->Format_R[2]->isVisible());
    screen.TSkinChk->click();
    harness.savePng(QStringLiteral("newuser-3-secondary-event"));

    // This saves the secondary event, which stores its row.
    screen.GmBtn1->click();
    screen.ED_Gme->hidePopup();
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    choose(screen.ED_Gme, 0);
    harness.savePng(QStringLiteral("newuser-4-back-on-main-event"));

    // Ordering by TOURN_NO puts the main event, game 0, first.
    const auto rows = test::rows(harness.database(),
                                 QStringLiteral("SELECT * FROM EVENT WHERE EV_NAME = ? ORDER BY TOURN_NO"),
                                 {QStringLiteral("Club Championship")});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("GM_NAME").toString(), QStringLiteral("Championship"));
    EXPECT_EQ(rows[0].value("NO_ROUNDS").toInt(), 3);
    EXPECT_EQ(rows[0].value("MULT_COURSE").toInt(), 2);
    EXPECT_EQ(rows[0].value("R3_COURSE").toInt(), 1);
    EXPECT_EQ(rows[0].value("X3_COURSE").toInt(), 2);
    EXPECT_EQ(rows[0].value("R3_FORMAT").toInt(), 1001);
    EXPECT_EQ(rows[1].value("GM_NAME").toString(), QStringLiteral("Sunday Skins"));
    EXPECT_EQ(rows[1].value("START_ROUND").toInt(), 2);
    EXPECT_EQ(rows[1].value("NO_ROUNDS").toInt(), 2);
    // The secondary's format columns follow the tournament's round numbers, so its first round is
    // stored as R2_FORMAT.
    EXPECT_EQ(rows[1].value("R2_FORMAT").toInt(), 1000);
    EXPECT_EQ(rows[1].value("TM_SKINS").toInt(), 1);
    // Going back to item 0 loads the main event again: its name and three rounds.
    EXPECT_EQ(screen.LB_Gme->text(), QStringLiteral("Championship"));
    EXPECT_EQ(screen.NOR_Main->value(), 3);
}

// A round robin made through the dialog opens on its page with "Multiple Courses per Round" unticked and its count
// hidden; ticking the box shows the count, unticking hides it again.
TEST(TEventFrmNewUser, ANewRoundRobinShowsTheCourseCountOnlyWhileMultipleCoursesIsTicked)
{
    test::ScreenHarness harness;
    test::storeCourseRow(harness.database(), 1, QStringLiteral("Lakeside - Blue"));
    // This answers the question about today's date being the right one.
    harness.prompts().answers.push_back(true); // today's date is the right one
    harness.prompts().onModal = [](QDialog& dialog) {
        auto* created = qobject_cast<TNEW_EventFRM*>(&dialog);
        if (!created)
            return;
        // The dialog is shown and activated, and events are settled, so the clicks and key presses
        // below reach real widgets.
        dialog.show();
        dialog.activateWindow();
        test::settle();
        ASSERT_TRUE(test::clickOn(created->ED_Title));
        ASSERT_TRUE(test::typeKeys(created->ED_Title, QStringLiteral("Member-Guest")));
        // The round-robin choice is found by its object name.
        ASSERT_TRUE(test::clickOn(dialog.findChild<QRadioButton*>(QStringLiteral("RobinRGYes"))));
        ASSERT_TRUE(test::clickOn(created->OKBtn));
    };
    auto& screen = harness.open<TEventFrm>();
    ASSERT_TRUE(test::clickOn(screen.Label12));
    ASSERT_EQ(screen.LB_Event->text(), QStringLiteral("Member-Guest"));
    harness.savePng(QStringLiteral("newuser-round-robin"));

    RoundRobinPage& page = *screen.roundRobin;
    ASSERT_TRUE(page.isVisible());
    EXPECT_FALSE(page.MultCB_RR->isChecked());
    // The box starts unticked, so the course count beside it is hidden.
    EXPECT_FALSE(page.CourseQuantityRR->isVisible()) << "the count beside the unticked box";
    ASSERT_TRUE(test::clickOn(page.MultCB_RR));
    EXPECT_TRUE(page.CourseQuantityRR->isVisible());
    // Ticking the box shows the count, starting at 2.
    EXPECT_EQ(page.CourseQuantityRR->value(), 2);
    ASSERT_TRUE(test::clickOn(page.MultCB_RR));
    EXPECT_FALSE(page.CourseQuantityRR->isVisible());
}

} // namespace
} // namespace pinvale
