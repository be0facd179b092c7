// The program on a server database whose server goes away while a card is typed in score entry: the way back
// from score entry to the main window, by the user's clicks.
#include "app/ProgramScreens.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/TMainForm.h"
#include "core/util/Prompt.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/core/database/ServerTest.h"
#include "tests/scoring/entry/EntryFixture.h"
#include "tests/support/UserActions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

class LostServer : public test::ServerTest
{
protected:
    // The area screen on top of the main window; null when none is.
    static QWidget* openScreen(TMainForm& form)
    {
        const QList<QWidget*> screens = form.areaScreens();
        return screens.isEmpty() ? nullptr : screens.last();
    }
    // Lets a closed screen go (it is deleted at a later turn of the event loop).
    static void untilGone(const QPointer<QWidget>& screen)
    {
        for (int turn = 0; screen && turn < 100; ++turn) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            test::settle();
        }
    }
    // The club's database on the server (the entry tournament, the club's name) and the main window started on it
    // as the program's user, shown; the window's messages go to `script`.
    void startMainWindow(const QString& name, TMainForm& form, PromptScript& script)
    {
        registerProgramScreens();
        const QString location = databaseOnServer(name);
        {
            test::TestDatabase db(location, server->admin());
            ASSERT_TRUE(test::makeEntryTournament(db));
            ASSERT_TRUE(saveClubNames(db.dm(), QStringLiteral("Lakeside Club"), QStringLiteral("Est. 1931")));
        }
        LoginConfig config;
        config.database = location;
        config.admin = server->admin();
        config.program = server->plainUser();
        form.showMessage = [&script](const QString& text) { script.shown << text; };
        ASSERT_TRUE(form.runStartup(config));
        form.resize(1600, 1000);
        form.show();
        test::settle();
    }
};

// A card typed while the server is away and refused: Back and the window's close box ask before leaving it, and No
// keeps score entry open with the card; leaving it, Back on the tournament screen returns to a main window that
// still shows the club's name.
TEST_F(LostServer, BackFromACardTheServerRefusedAsksFirstAndTheMainWindowKeepsTheClubsName)
{
    PromptScript script; // questions are answered No unless an answer is queued
    QStringList& messages = script.shown;
    TMainForm form;
    ASSERT_NO_FATAL_FAILURE(startMainWindow(QStringLiteral("lostserver.gdb"), form, script));
    const auto clubName = [&form] { return form.findChild<QLabel*>(QStringLiteral("ClubName1"))->text(); };
    ASSERT_EQ(clubName(), QStringLiteral("Lakeside Club"));
    messages.clear();

    // Tournaments, the tournament chosen, Score, Round 1.
    ASSERT_TRUE(test::clickOn(form.findChild<QPushButton*>(QStringLiteral("But1"))));
    auto* editor = qobject_cast<TEventFrm*>(openScreen(form));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(test::choose(editor->ED_event, QStringLiteral("Club Pairs"), true));
    ASSERT_TRUE(test::clickOn(editor->ScrBut));
    ASSERT_TRUE(test::chooseFromMenu(editor->findChild<QMenu*>(QStringLiteral("Scrpop")), QStringLiteral("Round 1")));
    auto* scores = qobject_cast<scoring::TScorefrm*>(openScreen(form));
    ASSERT_NE(scores, nullptr);
    ASSERT_NE(scores->session(), nullptr);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    auto* entry = scores->findChild<scoring::EntryGrid*>(QStringLiteral("EntryGrid"));
    ASSERT_NE(entry, nullptr);
    const QString player = scores->session()->value(scores->session()->currentRow(), "ZNAME").toString().trimmed();

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down) // the server serves the next tests
            server->start();
    });
    ASSERT_TRUE(test::typeKeys(entry, QStringLiteral("444444444"))); // leaving hole 9 posts: refused
    ASSERT_EQ(script.errors.size(), 1) << script.shown.join(u'\n').toStdString();
    // Post again: the connection cannot be opened again, and is closed.
    ASSERT_TRUE(test::clickOn(scores->findChild<QPushButton*>(QStringLiteral("PostBtn"))));
    ASSERT_EQ(script.errors.size(), 2) << script.shown.join(u'\n').toStdString();
    EXPECT_TRUE(script.errors[1].contains(QStringLiteral("could not be restored"))) << script.errors[1].toStdString();
    ASSERT_TRUE(scores->session()->notPosted());
    const QString question = QStringLiteral("%1: 9 holes typed and not posted. Leave them?").arg(player);

    // Back and the window's close box, answered No: score entry stays, with the card.
    const QPointer<QWidget> shown = scores;
    ASSERT_TRUE(test::clickOn(scores->findChild<QPushButton*>(QStringLiteral("BackBtn"))));
    EXPECT_EQ(script.questions, QStringList{question}) << "Back";
    EXPECT_EQ(openScreen(form), scores) << "Back";
    script.questions.clear();
    EXPECT_FALSE(form.close()) << "the window's close box";
    EXPECT_EQ(script.questions, QStringList{question}) << "the window's close box";
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(openScreen(form), scores) << "the window's close box";
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(scores->session()->notPosted());
    EXPECT_EQ(scores->session()->card().card()[0], 4);
    EXPECT_EQ(script.errors.size(), 2) << script.errors.join(u'\n').toStdString();

    // Back, Yes: the tournament screen; its Back: the main window, with the club's name as it showed it.
    script.questions.clear();
    script.answers.push_back(true);
    ASSERT_TRUE(test::clickOn(scores->findChild<QPushButton*>(QStringLiteral("BackBtn"))));
    EXPECT_EQ(script.questions, QStringList{question});
    untilGone(shown);
    ASSERT_TRUE(shown.isNull()) << "score entry was not closed";
    ASSERT_EQ(openScreen(form), editor);
    const QPointer<QWidget> tournamentScreen = editor;
    ASSERT_TRUE(test::clickOn(editor->findChild<QPushButton*>(QStringLiteral("BitBtn1"))));
    untilGone(tournamentScreen);
    ASSERT_TRUE(tournamentScreen.isNull()) << "the tournament screen was not closed";
    EXPECT_TRUE(form.areaScreens().isEmpty());
    EXPECT_EQ(clubName(), QStringLiteral("Lakeside Club"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("ClubName2"))->text(), QStringLiteral("Est. 1931"));
    for (const QString& message : messages) {
        if (message != question) {
            EXPECT_TRUE(message.contains(QStringLiteral("connection to the database server")))
                << message.toStdString();
        }
    }

    server->start();
    down = false;
    form.close();
}

// The loss told once as score entry closed with the server away; the server back, Score on the tournament screen
// opens the connection again and score entry with it, saying the connection is back (it did nothing and said
// nothing: the loss had been told, and no command of the tournament screen opened the connection again).
TEST_F(LostServer, ScoreOnTheTournamentScreenAfterTheServerCameBackReconnectsAndOpensScoreEntry)
{
    PromptScript script;
    TMainForm form;
    ASSERT_NO_FATAL_FAILURE(startMainWindow(QStringLiteral("scoreagain.gdb"), form, script));
    ASSERT_TRUE(test::clickOn(form.findChild<QPushButton*>(QStringLiteral("But1"))));
    auto* editor = qobject_cast<TEventFrm*>(openScreen(form));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(test::choose(editor->ED_event, QStringLiteral("Club Pairs"), true));
    const auto openScoreEntry = [&] {
        EXPECT_TRUE(test::clickOn(editor->ScrBut));
        EXPECT_TRUE(test::chooseFromMenu(editor->findChild<QMenu*>(QStringLiteral("Scrpop")), QStringLiteral("Round 1")));
        return qobject_cast<scoring::TScorefrm*>(openScreen(form));
    };
    const QPointer<QWidget> scores = openScoreEntry();
    ASSERT_NE(scores, nullptr);
    script.shown.clear();

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down) // the server serves the next tests
            server->start();
    });
    ASSERT_TRUE(test::clickOn(scores->findChild<QPushButton*>(QStringLiteral("BackBtn"))));
    untilGone(scores);
    ASSERT_TRUE(scores.isNull()) << "score entry was not closed";
    ASSERT_EQ(openScreen(form), editor);
    ASSERT_EQ(script.shown.size(), 1) << script.shown.join(u'\n').toStdString();
    EXPECT_TRUE(script.shown[0].contains(QStringLiteral("The connection to the database server was lost")))
        << script.shown[0].toStdString();
    ASSERT_NO_THROW(server->start());
    down = false;
    script.shown.clear();

    EXPECT_NE(openScoreEntry(), nullptr) << "Score opened no score entry; said: " << script.shown.join(u'\n').toStdString();
    EXPECT_EQ(script.shown, QStringList{QStringLiteral("The connection to the database server is back. Changes not "
                                                       "saved before it was lost must be made again.")})
        << script.shown.join(u'\n').toStdString();
    form.close();
}

// A machine left idle while its server was stopped and started again: its first command finds the old connection
// dead, opens a new one and runs, telling only that the connection is back.
TEST_F(LostServer, TheFirstCommandOfAnIdleMachineAfterTheServerCameBackReconnectsAndRuns)
{
    PromptScript script;
    QStringList& messages = script.shown;
    TMainForm form;
    ASSERT_NO_FATAL_FAILURE(startMainWindow(QStringLiteral("idlemachine.gdb"), form, script));
    messages.clear();

    server->stop();
    ASSERT_NO_THROW(server->start());
    ASSERT_TRUE(test::clickOn(form.findChild<QPushButton*>(QStringLiteral("But1"))));
    EXPECT_NE(qobject_cast<TEventFrm*>(openScreen(form)), nullptr) << "Tournaments did not open";
    EXPECT_EQ(messages, QStringList{QStringLiteral("The connection to the database server is back. Changes not saved "
                                                   "before it was lost must be made again.")})
        << messages.join(u'\n').toStdString();
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join(u'\n').toStdString();
    form.close();
}

} // namespace
