// Score entry on a database a Firebird server holds, the server stopped and started again under a card's post.
#include "EntryFixture.h"
#include "tests/core/database/ServerTest.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

// A database of each test's own on the server, named by the test: the server's folder outlives the test.
class OwnDatabaseOnServer : public ServerTest
{
protected:
    QString ownDatabase()
    {
        const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        return databaseOnServer(name + QStringLiteral(".gdb"));
    }
};

class ScoreEntryOnServer : public OwnDatabaseOnServer
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        db = std::make_unique<TestDatabase>(ownDatabase(), server->admin());
        ASSERT_TRUE(makeEntryTournament(*db));
        session = std::make_unique<ScoreEntrySession>(db->dm(), entryFields());
        QString error;
        ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
        postedCards(*db);
    }

    void goTo(int player)
    {
        const int row = grossRowOf(*session, player);
        ASSERT_GE(row, 0) << "no row of player " << player;
        session->setCurrentRow(row);
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<ScoreEntrySession> session;
};

// The post that meets the restarted server gives one message naming the player; the grid keeps its rows and the
// entry row the typed holes; once the connection is back the same card posts.
TEST_F(ScoreEntryOnServer, APostTheServerWentUnderSaysSoOnceNamesThePlayerAndPostsAfterTheReconnect)
{
    goTo(1);
    const int shownRows = session->rows().rowCount();
    server->stop();
    server->start();

    const QString errors = typeKeys(*session, cardKeys(kTypedCard, 1, 9));
    ASSERT_TRUE(db->dm().connectionLost());
    EXPECT_EQ(errors, QStringLiteral("The card of Adams, Al, round 1, was not posted: ") + db->dm().lostMessage());
    // The grid keeps the rows it showed (nothing stored changed), on the player whose card it was.
    EXPECT_EQ(session->rows().rowCount(), shownRows);
    EXPECT_EQ(session->value(session->currentRow(), "PLYERID").toInt(), 1);
    for (int h = 1; h <= 9; ++h)
        EXPECT_EQ(session->card().card()[static_cast<std::size_t>(h - 1)], kTypedCard[static_cast<std::size_t>(h - 1)])
            << "hole " << h;

    const CommandStart next = reconnectBeforeCommand(db->dm());
    ASSERT_TRUE(next.proceed) << next.message.toStdString();
    QString error;
    ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
    postedCards(*db); // what opening the round posts
    goTo(1);
    EXPECT_EQ(typeKeys(*session, cardKeys(kTypedCard, 1, 9)), QString());
    EXPECT_EQ(postedCards(*db), QList<int>{1});
    EXPECT_EQ(scoreRow(*db, 1, 1).value("H_OUT").toInt(), 38);
}

// After a loss every statement fails with the same text, and each screen the user leaves reports its own: the user
// is told once, and again only when a later command found the connection back and it was lost anew.
TEST_F(ScoreEntryOnServer, ALostConnectionIsToldOnceUntilTheNextCommand)
{
    SettingsFields settings;
    RunSwitches switches;
    const ScreenContext context(db->dm(), settings, switches);
    PromptScript prompts;
    goTo(1);
    server->stop();
    server->start();

    const QString postError = typeKeys(*session, cardKeys(kTypedCard, 1, 9));
    ASSERT_TRUE(db->dm().connectionLost());
    const QString lost = db->dm().lostMessage();
    context.showError(postError);
    context.showError(QStringLiteral("The scores could not be committed: ") + lost);
    context.inform(lost);
    context.showError(QStringLiteral("A team's row has no handicap: choose one of its players."));
    EXPECT_EQ(prompts.shown, QStringList({postError, QStringLiteral("A team's row has no handicap: choose one of its players.")}));

    context.commandStarting();
    ASSERT_TRUE(reconnectBeforeCommand(db->dm()).proceed);
    server->stop();
    server->start();
    QString error;
    EXPECT_FALSE(db->dm().exec(QStringLiteral("UPDATE SCORES SET DUMMY = 1 WHERE PLYERID = 1"), {}, &error));
    ASSERT_TRUE(db->dm().connectionLost());
    context.showError(error);
    context.showError(error);
    EXPECT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(prompts.shown.value(2), error);
}

// The screen over the server: the card being typed when the server went away. Every action after the loss says
// what became of it (the first post the loss, each later one whether the connection could be opened again), the
// totals shown are those of the holes typed, and once the server is back the card posts at the next action.
class ScoreScreenOnServer : public OwnDatabaseOnServer
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        harness = std::make_unique<ScreenHarness>(ownDatabase(), server->admin());
        ASSERT_TRUE(makeEntryTournament(harness->database()));
        tournament.state = entryFields();
        harness->context().setCurrentTournament(&tournament);
        screen = &harness->open<TScorefrm>(0);
        ASSERT_NE(screen->session(), nullptr);
    }
    void TearDown() override
    {
        screen = nullptr;
        harness.reset();
    }
    QStringList totals() const
    {
        return {harness->control<QLabel>("OutLabel")->text(), harness->control<QLabel>("InLabel")->text(),
                harness->control<QLabel>("TotLabel")->text()};
    }

    FakeCurrentTournament tournament;
    std::unique_ptr<ScreenHarness> harness;
    TScorefrm* screen = nullptr;
};

TEST_F(ScoreScreenOnServer, EveryActionAfterALossSaysSoAndTheCardPostsOnceTheServerIsBack)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    auto* post = harness->control<QPushButton>("PostBtn");
    entry->setFocus();
    QTest::keyClicks(entry, "453644354543654354");
    ASSERT_EQ(totals(), QStringList({"Out 38", "In 39", "Tot 77"}));
    QTest::keyClick(entry, Qt::Key_Down);
    ASSERT_EQ(screen->session()->value(screen->session()->currentRow(), "PLYERID").toInt(), 2);
    PromptScript& prompts = harness->prompts();
    prompts.shown.clear();

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down) // the server serves the next tests
            server->start();
    });
    QTest::keyClicks(entry, "554755465"); // leaving hole 9 posts
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith(QStringLiteral("The card of Baker, Bo, round 1, was not posted: The "
                                                            "connection to the database server was lost")))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(totals(), QStringList({"Out 46", "In ", "Tot 46"})) << "the holes shown, not the last card's";

    // Each "Post" while the server is away says so.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(post, Qt::LeftButton);
        ASSERT_EQ(prompts.errors.size(), 1 + click) << "click " << click;
        EXPECT_TRUE(prompts.errors.back().contains(
            QStringLiteral("The connection to the database server could not be restored")))
            << prompts.errors.back().toStdString();
    }
    EXPECT_TRUE(screen->session()->notPosted());
    // So does another round's tab, which stays unchosen.
    auto* tabs = harness->control<QTabBar>("RoundTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_EQ(prompts.errors.size(), 4);
    EXPECT_TRUE(prompts.errors.back().contains(QStringLiteral("could not be restored"))) << prompts.errors.back().toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(screen->session()->round(), 1);

    // Back: the back nine typed posts the whole card, after saying the connection was opened again.
    server->start();
    down = false;
    QTest::keyClicks(entry, "654765465");
    EXPECT_EQ(prompts.errors.size(), 4) << prompts.errors.join(u'\n').toStdString();
    EXPECT_TRUE(prompts.shown.contains(QStringLiteral(
        "The connection to the database server is back. Changes not saved before it was lost must be made again.")))
        << prompts.shown.join(u'\n').toStdString();
    EXPECT_FALSE(screen->session()->notPosted());
    const QVariantMap stored = scoreRow(harness->database(), 2, 1);
    EXPECT_EQ(stored.value("H_OUT").toInt(), 46);
    EXPECT_EQ(stored.value("H_TOT").toInt(), 94);
    EXPECT_EQ(totals(), QStringList({"Out 46", "In 48", "Tot 94"}));
}

} // namespace
