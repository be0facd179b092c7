/*
 * Tests the main window after a start: its theme tones, the title labels that toggle run switches,
 * and area screens that fill and follow the client area. It also covers the start tasks run on
 * first show, current-sponsor upkeep, the version label's upgrade prompt, buttons for areas
 * without screens, and the report environment handed to reports. The last part drives the help
 * page and the Attention dialog's return values. Most tests build a StartedMainForm and read its
 * settings, widgets and database back; PromptScript answers the prompts.
 */
#include "core/shell/CloseTasks.h"
#include "core/shell/ColourTheme.h"
#include "core/shell/THELPFrm.h"
#include "core/shell/TWarnFrm.h"
#include "core/shell/FacilityRows.h"
#include "core/util/IniSettings.h"
#include "core/util/Prompt.h"
#include "tests/core/shell/ShellFixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// One theme index and the second tone it must give.
struct ThemeCase
{
    int index;
    QColor second;
};

class ThemeTonesTable : public ::testing::TestWithParam<ThemeCase>
{
};

// Only the second tone depends on the theme; the third and dark-second tones stay fixed.
TEST_P(ThemeTonesTable, SecondToneFollowsTheThemeAndTheOtherTonesStay)
{
    const ThemeTones tones = themeTones(GetParam().index);
    EXPECT_EQ(tones.second, GetParam().second);
    EXPECT_EQ(tones.third, QColor(238, 234, 223));
    EXPECT_EQ(tones.darkSecond, QColor(141, 169, 141));
}

// Index 0 is Blue and 2 is Green, matching the combo's names in the tests below.
INSTANTIATE_TEST_SUITE_P(Themes, ThemeTonesTable,
                         ::testing::Values(ThemeCase{0, QColor(204, 204, 255)}, ThemeCase{1, QColor(200, 200, 200)},
                                           ThemeCase{2, QColor(192, 220, 192)}, ThemeCase{3, QColor(239, 192, 190)},
                                           ThemeCase{4, QColor(223, 228, 190)},
                                           // No selection, or a stored index the list lacks, counts as Blue.
                                           ThemeCase{-1, QColor(204, 204, 255)}, ThemeCase{9, QColor(204, 204, 255)}));

// Reads the Window colour of a named frame's palette; the name must exist, because the result of
// findChild is used without a check.
QColor panelColour(TMainForm& form, const char* name)
{
    return form.findChild<QFrame*>(QString::fromLatin1(name))->palette().color(QPalette::Window);
}

// democount holds the theme index, so 2 means Green.
TEST(MainWindow, ChosenThemeColoursThePanelsAndIsSaved)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    EXPECT_EQ(main->settings.democount, 2) << "a new database starts Green";
    EXPECT_EQ(panelColour(*main, "LeftPanel"), QColor(192, 220, 192));
    auto* combo = main->findChild<QComboBox*>(QStringLiteral("ColorCombo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Green"));
    EXPECT_EQ(combo->count(), 5);

    combo->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to take the user's path.
    emit combo->activated(3); // the user's choice
    EXPECT_EQ(main->settings.democount, 3);
    EXPECT_EQ(main->context().tones().second, QColor(239, 192, 190));
    EXPECT_EQ(panelColour(*main, "LeftPanel"), QColor(239, 192, 190));
    EXPECT_EQ(panelColour(*main, "RightPanel"), QColor(239, 192, 190));

    // A screen created now takes the new tones.
    THELPFrm help(main->context());
    EXPECT_EQ(help.second_tone, QColor(239, 192, 190));

    // The close tasks write the chosen index to DEMOCOUNT.
    EXPECT_TRUE(runCloseTaskSequence(main->dm(), main->switches, main->settings, main->settingsAsRead).messages.isEmpty());
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT DEMOCOUNT FROM REGISTRY")).toInt(), 3);
}

// Each double-click flips one switch. Label1 is opaque while EmailBCCList is off, but Label2 is
// opaque while EnableCourseAndFormat is on, so the two labels show opposite senses.
TEST(MainWindow, TitleLabelsToggleTheRunSwitches)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    auto* label1 = main->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* label2 = main->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(label1 && label2);
    EXPECT_TRUE(main->switches.EmailBCCList);
    EXPECT_FALSE(label1->autoFillBackground()) << "transparent while blind copies go to the players";
    EXPECT_FALSE(main->switches.EnableCourseAndFormat);
    EXPECT_FALSE(label2->autoFillBackground());

    QTest::mouseDClick(label1, Qt::LeftButton);
    EXPECT_FALSE(main->switches.EmailBCCList);
    EXPECT_TRUE(label1->autoFillBackground());
    EXPECT_FALSE(main->switches.EnableCourseAndFormat) << "each label has its own switch";

    QTest::mouseDClick(label2, Qt::LeftButton);
    EXPECT_TRUE(main->switches.EnableCourseAndFormat);
    EXPECT_TRUE(label2->autoFillBackground());

    QTest::mouseDClick(label1, Qt::LeftButton);
    QTest::mouseDClick(label2, Qt::LeftButton);
    EXPECT_TRUE(main->switches.EmailBCCList);
    EXPECT_FALSE(label1->autoFillBackground());
    EXPECT_FALSE(main->switches.EnableCourseAndFormat);
    EXPECT_FALSE(label2->autoFillBackground());
}

// An area screen covers the client area except its bottom 20 pixels, keeps that fit on resize, and
// scales its controls. Resizing below 1022 by 680 snaps back to that size, and Back removes the
// screen.
TEST(MainWindow, AreaScreensFillTheClientAreaAndFollowItsSize)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    QWidget* help = main.showWithHelpPage();
    ASSERT_NE(help, nullptr);
    const QWidget* client = main->centralWidget();
    EXPECT_EQ(help->geometry(), QRect(0, 0, client->width(), client->height() - 20));

    main->resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(help->geometry(), QRect(0, 0, client->width(), client->height() - 20));
    auto* back = help->findChild<QPushButton*>(QStringLiteral("BackBtn"));
    EXPECT_GT(back->width(), 100) << "controls scale with the screen";

    // Shrinking below the minimum snaps back to it.
    main->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(1022, 680));

    back->click();
    EXPECT_TRUE(main->areaScreens().isEmpty());
    main->hide();
}

// The first show refills the emptied LEAGUE table to ten rows, clears LBthreadStarted and points
// the report folder at the default, all without a message.
TEST(MainWindow, FirstShowRunsTheStartTasks)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    main.exec(QStringLiteral("DELETE FROM LEAGUE"));
    main->switches.LBthreadStarted = true;
    main->show();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE")).toInt(), 10);
    EXPECT_FALSE(main->switches.LBthreadStarted);
    EXPECT_EQ(main->settings.reportdir, paths::reportFolder());
    EXPECT_TRUE(main.messages.isEmpty()) << main.messages.join(u'\n').toStdString();
    main->hide();
}

// The database is prepared with an empty LEAGUE and closed, so the form must open it itself.
TEST(MainWindow, RaisedBeforeTheConnectionOpensRunsTheStartTasksOnceConnected)
{
    test::TestDatabase db;
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM LEAGUE")));
    ASSERT_TRUE(db.dm().commitRetaining());
    db.close();

    TMainForm form;
    QStringList messages;
    form.showMessage = [&](const QString& text) { messages << text; };
    // A second start arrives while the first is still logging in.
    form.User();
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.settings.reportdir.isEmpty()) << "no start task runs without the connection";

    ASSERT_TRUE(form.runStartup(test::embeddedLogin()));
    EXPECT_EQ(form.dm().scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE")).toInt(), 10);
    EXPECT_EQ(form.settings.reportdir, paths::reportFolder());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // Later raises and shows do not run them again.
    ASSERT_TRUE(form.dm().exec(QStringLiteral("DELETE FROM LEAGUE")));
    form.hide();
    form.User();
    EXPECT_EQ(form.dm().scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE")).toInt(), 0);
    form.hide();
}

// A tournament 40 days before the given time is older than autodays of 30, yet it goes only once
// autodelete is on.
TEST(MainWindow, StartTasksDeleteOldTournamentsOnlyWhenAutoDeleteIsOn)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    main.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO) VALUES (?, 0, 0)"),
              {now.date().addDays(-40)});
    main->settings.autodays = 30;
    main->settings.autodelete = false;
    ASSERT_TRUE(main->runStartTasks(now));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT")).toInt(), 1);
    main->settings.autodelete = true;
    ASSERT_TRUE(main->runStartTasks(now));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT")).toInt(), 0);
}

// The current sponsor stays only if its FACILITY row exists; id 7 has none, so it falls back to 0.
TEST(MainWindow, CurrentSponsorIsKeptOnlyWhileItExists)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    main.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1) VALUES (3, 'Acme')"));
    main->settings.sponsor_id = 3;
    ASSERT_TRUE(main->runStartTasks());
    EXPECT_EQ(main->settings.sponsor_id, 3);
    main->settings.sponsor_id = 7;
    ASSERT_TRUE(main->runStartTasks());
    EXPECT_EQ(main->settings.sponsor_id, 0);
}

// -5 marks that nothing ran: No leaves it, and Yes runs the upgrade, which sets a progress of 0 or
// more.
TEST(MainWindow, VersionLabelAsksBeforeRunningTheUpgradeAgain)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    PromptScript script;
    script.answers = {false};
    main->updateDDBprogress = -5;
    main->Label5Click();
    EXPECT_EQ(script.shown.size(), 1);
    EXPECT_EQ(main->updateDDBprogress, -5) << "No runs nothing";
    script.answers = {true};
    main->Label5Click();
    EXPECT_GE(main->updateDDBprogress, 0);
    EXPECT_TRUE(main.messages.isEmpty()) << main.messages.join(u'\n').toStdString();
}

TEST(MainWindow, AreasWithoutScreensStayDisabled)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    for (const char* name : {"But1", "But2", "But10", "But3", "Button8", "TopTournaments", "TopLeaderBoard"})
        EXPECT_FALSE(main->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"But4", "HelpB", "But5", "ExitBtn", "TopMaintenance", "TopInformation"})
        EXPECT_TRUE(main->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
}

// reportEnvironment(true) carries the connection, the current sponsor, the PDF choice and the
// report folder. rememberReportFolder keeps a changed folder, which the close tasks save under
// this machine's ini key.
TEST(MainWindow, ReportRunsTakeTheCurrentSponsorPromptAndFolder)
{
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    main->settings.sponsor_id = 4;
    main->settings.pdf_verbose = false;
    main->settings.reportdir = QStringLiteral("/reports/before");
    report::ReportEnvironment environment = main->context().reportEnvironment(true);
    EXPECT_EQ(environment.dm, &main.dm());
    EXPECT_TRUE(environment.sponsor.useSponsor);
    EXPECT_EQ(environment.sponsor.sponsorId, 4);
    EXPECT_FALSE(environment.pdfVerbose);
    EXPECT_EQ(environment.reportDir, QStringLiteral("/reports/before"));

    environment.reportDir = QStringLiteral("/reports/after");
    main->context().rememberReportFolder(environment);
    EXPECT_TRUE(runCloseTaskSequence(main->dm(), main->switches, main->settings, main->settingsAsRead).messages.isEmpty());
    EXPECT_EQ(openIniSettings()->value(QStringLiteral("ThisMachine/REPORTDIR")).toString(),
              QStringLiteral("/reports/after"))
        << "this machine's own folder";
}

TEST(HelpPage, HoldsTheNumberedFeatureSummary)
{
    test::StartedMainForm main;
    THELPFrm help(main->context());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("VYX Pinvale HELP"));
    const QString text = help.HelpText->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sixteen flights are available per tournament.")));
    EXPECT_TRUE(text.contains(QStringLiteral("In all point formats, good points are negative.")));
    EXPECT_TRUE(help.HelpText->isReadOnly());
}

// The Attention dialog, shown for real so that its keys work.
class Attention : public ::testing::Test
{
protected:
    // The scripted modal hook shows the dialog for real so that key clicks reach it, then runs the
    // action. The result is what ask returns; withCancel false hides Cancel for that call.
    int askWith(const std::function<void(TWarnFrm&)>& act, bool withCancel = true)
    {
        PromptScript script;
        script.onModal = [&act](QDialog& dialog) {
            auto& warn = static_cast<TWarnFrm&>(dialog);
            warn.show();
            act(warn);
        };
        return warn.ask(QStringLiteral("first line"), QStringLiteral("second line"), withCancel);
    }
    TWarnFrm warn;
};

// With Cancel shown, Enter picks Cancel and returns 0, and the two texts land in the dialog's
// labels.
TEST_F(Attention, EnterChoosesCancel)
{
    EXPECT_EQ(askWith([](TWarnFrm& w) { QTest::keyClick(&w, Qt::Key_Return); }), 0);
    EXPECT_EQ(warn.Label1->text(), QStringLiteral("first line"));
    EXPECT_EQ(warn.Label2->text(), QStringLiteral("second line"));
}

// OK returns 1 and sets retval; closing the window or pressing Escape returns 0.
TEST_F(Attention, OkGivesOneAndClosingGivesZero)
{
    EXPECT_EQ(askWith([](TWarnFrm& w) { w.OKBtn->click(); }), 1);
    EXPECT_EQ(warn.retval, 1);
    EXPECT_EQ(askWith([](TWarnFrm& w) { w.close(); }), 0);
    EXPECT_EQ(askWith([](TWarnFrm& w) { QTest::keyClick(&w, Qt::Key_Escape); }), 0);
}

// Without Cancel, Enter confirms with 1, and the next ask shows Cancel again, so a hidden Cancel
// never carries over.
TEST_F(Attention, HiddenCancelComesBackForTheNextCaller)
{
    bool cancelVisible = true;
    EXPECT_EQ(askWith([&cancelVisible](TWarnFrm& w) {
                  cancelVisible = w.CancelBtn->isVisible();
                  QTest::keyClick(&w, Qt::Key_Return);
              },
                      false),
              1)
        << "an announcement's Enter confirms it";
    EXPECT_FALSE(cancelVisible);
    EXPECT_EQ(askWith([&cancelVisible](TWarnFrm& w) {
                  cancelVisible = w.CancelBtn->isVisible();
                  w.CancelBtn->click();
              }),
              0);
    EXPECT_TRUE(cancelVisible);
}

} // namespace
