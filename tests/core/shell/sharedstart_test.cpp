// Two machines on one server database starting and closing at the same moment: neither meets the other's start
// or close as a conflict, both run every start task, and each keeps the setting it changed.
#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseSetUp.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/SchemaUpgrade.h"
#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "core/shell/StartTasks.h"
#include "tests/core/database/DatabaseMakeUp.h"
#include "tests/core/database/ServerTest.h"

#include <QThread>

#include <barrier>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

constexpr int kRounds = 20;
// A bound on a wait for the other machine's start, far beyond what it takes on a loaded machine.
constexpr auto kOtherStartFarBeyond = std::chrono::minutes(3);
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

// One machine sets a new database up for longer than the engine's lock wait, as a loaded machine does: the other,
// started meanwhile, says that it waits for that set-up, keeps waiting through more than one lock wait, and comes
// up with no message on the database as the set-up left it.
TEST_F(SharedStart, AStartMeetingAnotherMachinesLongSetUpWaitsForItAndComesUpWithNoMessage)
{
    const test::DatabaseMakeUp whole = test::makeUpOf(databaseOnServer(QStringLiteral("whole2.gdb")), server->admin());
    LoginConfig config;
    config.database = server->location(server->dataFolder() + QStringLiteral("/longsetup.gdb"));
    config.admin = server->admin();
    config.program = server->plainUser();
    QString error;
    ASSERT_TRUE(createNewDatabase(config.database, config.admin, &error)) << error.toStdString();

    std::mutex state;
    std::condition_variable changed;
    bool settingUp = false;
    int waitsTold = 0;
    bool secondEnded = false;
    const auto tell = [&](auto change) {
        {
            const std::lock_guard hold(state);
            change();
        }
        changed.notify_all();
    };

    // One machine's start, closed by the thread that opened it; what it told is kept.
    struct Start
    {
        TDM dm;
        SettingsFields fields;
        StartupResult result;
        QStringList told;

        void end()
        {
            told << result.problems;
            if (!result.error.isEmpty())
                told << result.error;
            dm.afterDisconnect = nullptr;
            dm.close();
        }
    };
    Start first{TDM(QStringLiteral("machine-1")), {}, {}, {}};
    Start second{TDM(QStringLiteral("machine-2")), {}, {}, {}};

    // The first machine holds the set-up until the second has waited through two lock waits (or has given up).
    StartupHooks slowSetUp;
    slowSetUp.showMessage = [&first](const QString& text) { first.told << text; };
    slowSetUp.upgrade = [&](TDM& db, int& progress, QString* why) {
        tell([&] { settingUp = true; });
        {
            std::unique_lock hold(state);
            changed.wait_for(hold, kOtherStartFarBeyond, [&] { return waitsTold >= 2 || secondEnded; });
        }
        UpgradeOptions options;
        options.newInstall = true;
        return updateDB(db, progress, why, options);
    };
    std::unique_ptr<QThread> other(QThread::create([&] {
        {
            std::unique_lock hold(state);
            changed.wait_for(hold, kOtherStartFarBeyond, [&] { return settingUp; });
        }
        StartupHooks hooks;
        hooks.showMessage = [&second](const QString& text) { second.told << text; };
        hooks.showStatus = [&](const QString& text) {
            if (text == kAwaitingSetUpStatus)
                tell([&] { ++waitsTold; });
        };
        second.result = runDatabaseStartup(second.dm, config, second.fields, hooks);
        tell([&] { secondEnded = true; });
        second.end();
    }));
    other->start();
    first.result = runDatabaseStartup(first.dm, config, first.fields, slowSetUp);
    first.end();
    other->wait();

    EXPECT_TRUE(first.result.stamp.upgraded);
    EXPECT_GE(waitsTold, 2);
    for (const auto& [name, start] : {std::pair{"machine-1", &first}, std::pair{"machine-2", &second}}) {
        EXPECT_TRUE(start->result.connected && start->result.databaseIsGood) << name;
        EXPECT_EQ(start->fields.d18, kStampCurrent) << name;
        EXPECT_TRUE(start->told.isEmpty()) << name << ": " << start->told.join(u'\n').toStdString();
    }
    EXPECT_EQ(test::makeUpOf(config.database, server->admin()), whole);
}

// Another machine holds the settings row (its save of the settings not yet committed) while this one starts on a
// database that has its ten leagues: the start's league check finds its work done and waits for nobody.
TEST_F(SharedStart, TheLeagueCheckFindsTheTenLeaguesThereWithoutWaitingForAMachineHoldingTheSettings)
{
    const QString location = databaseOnServer(QStringLiteral("heldsettings.gdb"));
    TDM saving(QStringLiteral("saving-machine"));
    TDM starting(QStringLiteral("starting-machine"));
    for (TDM* machine : {&saving, &starting}) {
        ASSERT_TRUE(machine->open(location, server->admin().user, server->admin().password));
        machine->afterDisconnect = nullptr;
    }
    QString error;
    ASSERT_TRUE(keepTenLeagues(starting, &error)) << error.toStdString();
    ASSERT_TRUE(saving.exec(QStringLiteral("UPDATE REGISTRY SET EVENTIDX = 5 WHERE FACILID = 1"), {}, &error))
        << error.toStdString();

    EXPECT_TRUE(keepTenLeagues(starting, &error)) << error.toStdString();
    EXPECT_EQ(starting.scalar(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM LEAGUE WHERE ID BETWEEN 0 AND 9")).toInt(),
              10);
    EXPECT_TRUE(saving.commitRetaining(&error)) << error.toStdString();
}

} // namespace
