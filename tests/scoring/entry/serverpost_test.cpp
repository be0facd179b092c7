// Score entry on a database a Firebird server holds, the server stopped and started again under a card's post.
#include "EntryFixture.h"
#include "tests/core/database/ServerTest.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

class ScoreEntryOnServer : public ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // A database of each test's own: the server's folder outlives the test.
        const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        db = std::make_unique<TestDatabase>(databaseOnServer(name + QStringLiteral(".gdb")), server->admin());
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

} // namespace
