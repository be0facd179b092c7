// Two machines on one server database starting and closing at the same moment: neither meets the other's start
// or close as a conflict, both run every start task, and each keeps the setting it changed.
#include "core/database/DatabaseStartup.h"
#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "core/shell/StartTasks.h"
#include "tests/core/database/DatabaseMakeUp.h"
#include "tests/core/database/ServerTest.h"

#include <QThread>

#include <barrier>
#include <memory>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

constexpr int kRounds = 20;
const QDate kOldTournament(2020, 5, 1);

// The database as a machine left it that ended in the middle of a bulk repair, with a league lost and a current
// sponsor deleted, auto-delete on and an old tournament: every start task has work to do.
void leaveWorkForTheStart(TDM& dm)
{
    for (const char* trigger : kTotalsTriggers)
        ASSERT_TRUE(dm.exec(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(trigger))));
    ASSERT_TRUE(dm.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID = 3")));
    ASSERT_TRUE(dm.exec(QStringLiteral("DELETE FROM EVENT")));
    ASSERT_TRUE(dm.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, 1, 0, 'Old')"),
                        {kOldTournament}));
    ASSERT_TRUE(dm.exec(QStringLiteral("UPDATE REGISTRY SET SPONSOR_IDX = 7, AUTODELETE = ?, EVENTIDX = -1, "
                                       "GAMEIDX = 0"),
                        {packAutodelete(true, true)}));
    ASSERT_TRUE(dm.hardCommit());
}

// One machine: the start-up sequence and the start tasks, then (once the other machine has started too) a
// changed setting saved as the close saves it.
struct Machine
{
    QString name;
    QStringList messages;
    bool connected = false;
    int changedEventIndex = -1;
    int changedGameIndex = 0;

    void run(const LoginConfig& config, std::barrier<>& together, int round)
    {
        TDM dm(name);
        SettingsFields fields;
        StartupHooks hooks;
        hooks.showMessage = [this](const QString& text) { messages << text; };
        together.arrive_and_wait();
        const StartupResult started = runDatabaseStartup(dm, config, fields, hooks);
        connected = started.connected;
        if (!started.error.isEmpty())
            messages << started.error;
        messages << started.problems;
        SettingsFields asRead = fields;
        if (connected)
            messages << runStartTaskSequence(dm, fields, QDateTime::currentDateTime());
        together.arrive_and_wait();
        fields.eventidx = changedEventIndex >= 0 ? round : fields.eventidx;
        fields.gameidx = changedGameIndex > 0 ? round + 100 : fields.gameidx;
        QString error;
        if (connected && !saveSettings(dm, fields, asRead, &error))
            messages << QStringLiteral("The settings could not be saved: ") + error;
        // Each machine's own backup copy is no part of this test; the two would share one base folder here.
        dm.afterDisconnect = nullptr;
        if (!dm.close(&error))
            messages << error;
    }
};

class SharedStart : public test::ServerTest
{
};

TEST_F(SharedStart, TwoDataModulesStartingAndClosingAtOnceMeetNoConflictAndKeepBothChanges)
{
    LoginConfig config;
    config.database = databaseOnServer(QStringLiteral("sharedstart.gdb"));
    config.admin = server->admin();
    config.program = server->plainUser();
    TDM check(QStringLiteral("third-machine"));
    ASSERT_TRUE(check.open(config.database, config.admin.user, config.admin.password));

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        leaveWorkForTheStart(check);
        Machine first;
        Machine second;
        first.name = QStringLiteral("machine-1");
        second.name = QStringLiteral("machine-2");
        first.changedEventIndex = 1;
        second.changedGameIndex = 1;
        std::barrier together(2);
        std::unique_ptr<QThread> other(QThread::create([&] { second.run(config, together, round); }));
        other->start();
        first.run(config, together, round);
        other->wait();

        for (const Machine* machine : {&first, &second}) {
            EXPECT_TRUE(machine->connected) << machine->name.toStdString();
            EXPECT_TRUE(machine->messages.isEmpty())
                << machine->name.toStdString() << ": " << machine->messages.join(u'\n').toStdString();
        }
        ASSERT_TRUE(check.commitRenewing());
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE")).toInt(), 10);
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM LEAGUE WHERE ID BETWEEN 0 AND 9")).toInt(),
                  10);
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT")).toInt(), 0);
        for (const char* trigger : kTotalsTriggers)
            EXPECT_EQ(check.scalar(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                                  "WHERE RDB$TRIGGER_NAME = ?"),
                                   {QString::fromLatin1(trigger)})
                          .toInt(),
                      0)
                << trigger;
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT SPONSOR_IDX FROM REGISTRY")).toInt(), 0);
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT EVENTIDX FROM REGISTRY")).toInt(), round);
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT GAMEIDX FROM REGISTRY")).toInt(), round + 100);
        if (HasFailure())
            break;
    }
    check.afterDisconnect = nullptr;
}


// Two machines started at the same moment on a server location where no database is yet: one makes it, the other
// waits for it to be set up; both come up without a message, on a whole database.
TEST_F(SharedStart, TwoDataModulesStartingTogetherOnAnEmptyServerPathBothComeUpOnAWholeDatabase)
{
    const test::DatabaseMakeUp whole = test::makeUpOf(databaseOnServer(QStringLiteral("whole.gdb")), server->admin());
    ASSERT_GT(whole.procedures, 0);
    ASSERT_EQ(whole.stamp, kStampCurrent);
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        LoginConfig config;
        config.database = server->location(server->dataFolder() + QStringLiteral("/firststart%1.gdb").arg(round));
        config.admin = server->admin();
        config.program = server->plainUser();
        Machine first;
        Machine second;
        first.name = QStringLiteral("machine-1");
        second.name = QStringLiteral("machine-2");
        std::barrier together(2);
        std::unique_ptr<QThread> other(QThread::create([&] { second.run(config, together, round); }));
        other->start();
        first.run(config, together, round);
        other->wait();
        for (const Machine* machine : {&first, &second}) {
            EXPECT_TRUE(machine->connected) << machine->name.toStdString();
            EXPECT_TRUE(machine->messages.isEmpty())
                << machine->name.toStdString() << ": " << machine->messages.join(u'\n').toStdString();
        }
        EXPECT_EQ(test::makeUpOf(config.database, server->admin()), whole);
        if (HasFailure())
            break;
    }
}

} // namespace
