// The league row a league night's save writes, on a database two machines share: two machines leaving the same
// league night at the same moment both store the league's progress; the later one waits for the earlier one.
#include "setup/tournament/LeagueRoundStore.h"
#include "tests/core/database/ServerTest.h"

#include <QThread>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using SharedLeague = test::ServerTest;

TEST_F(SharedLeague, TwoMachinesStoringOneLeaguesProgressAtOnceBothGetThrough)
{
    const QString location = databaseOnServer(QStringLiteral("sharedleague.gdb"));
    test::TestDatabase first(location, server->admin());
    ASSERT_TRUE(first.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID = 0")));
    ASSERT_TRUE(first.exec(QStringLiteral("INSERT INTO LEAGUE (ID, NAME, LASTRND, COURSEID) VALUES (0, 'League A', 1, 1)")));
    ASSERT_TRUE(first.dm().commitRetaining());

    LeagueProgress earlier;
    earlier.leagueId = 0;
    earlier.round = 3;
    LeagueProgress later = earlier;
    later.round = 2;
    later.params = LeagueRoundParams{2, 1, 1, 0, 0, 0, 0};
    const struct
    {
        const char* write;
        std::function<bool(TDM&, const LeagueProgress&, QString*)> store;
        const char* check;
        int expected;
    } cases[] = {
        {"the league's progress",
         [](TDM& dm, const LeagueProgress& progress, QString* error) {
             return LeagueRoundStore(dm).storeProgress(progress, error);
         },
         "SELECT LASTRND FROM LEAGUE WHERE ID = 0", 3},
        {"the league's course",
         [](TDM& dm, const LeagueProgress& progress, QString* error) {
             return LeagueRoundStore(dm).storeCourse(0, progress.round + 10, error);
         },
         "SELECT COURSEID FROM LEAGUE WHERE ID = 0", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        // The first machine has written the row and not yet committed when the second one writes it.
        QString error;
        ASSERT_TRUE(c.store(first.dm(), earlier, &error)) << error.toStdString();
        bool stored = false;
        QString told;
        std::unique_ptr<QThread> other(QThread::create([&] {
            TDM second(QStringLiteral("second-machine"));
            if (!second.open(location, server->admin().user, server->admin().password, &told))
                return;
            second.afterDisconnect = nullptr;
            stored = c.store(second, later, &told) && second.commitRetaining(&told);
        }));
        other->start();
        QThread::msleep(1000);
        ASSERT_TRUE(first.dm().commitRetaining(&error)) << error.toStdString();
        other->wait();
        EXPECT_TRUE(stored) << told.toStdString();
        ASSERT_TRUE(first.dm().commitRenewing());
        EXPECT_EQ(first.scalar(QString::fromLatin1(c.check)).toInt(), c.expected);
    }
    EXPECT_EQ(first.scalar(QStringLiteral("SELECT POINTS FROM LEAGPARAMS WHERE ID = 0 AND ROUND = 2")).toInt(), 2);
}

} // namespace
} // namespace pinvale
