// The settings table holds one row whatever the order in which machines sharing a server database start: on a new
// database where the creating machine stores its row just as another start looks in, where two starts store the
// first row at once, and on a database of the version before that two such starts left with two rows.
#include "DatabaseMakeUp.h"
#include "ServerTest.h"

#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseSetUp.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/SchemaUpgrade.h"
#include "core/database/SettingsRow.h"

#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::test;

namespace {

// How long a test waits for another machine's statement to show, far beyond what it takes.
constexpr int kFarBeyondAnyWaitMs = 60'000;

class OneSettingsRow : public ServerTest
{
protected:
    // A data module of its own on the database: one machine.
    std::unique_ptr<TDM> machine(const QString& name, const QString& location)
    {
        auto dm = std::make_unique<TDM>(name);
        QString error;
        EXPECT_TRUE(dm->open(location, server->admin().user, server->admin().password, &error)) << error.toStdString();
        dm->afterDisconnect = nullptr;
        return dm;
    }

    int settingsRows(const QString& location) { return makeUpOf(location, server->admin()).settingsRows; }
};

bool keyIsUnique(TDM& dm)
{
    return dm.scalar(QStringLiteral("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'REGISTRY_IDX'"))
               .toInt() == 1;
}

// The database as the version before left it after two machines' first starts together: its key on FACILID not
// unique, a second settings row.
void leaveTwoRowsOfTheVersionBefore(TDM& dm)
{
    for (const char* sql : {"DROP INDEX REGISTRY_IDX", "CREATE INDEX REGISTRY_IDX ON REGISTRY (FACILID)"})
        ASSERT_TRUE(dm.exec(QString::fromLatin1(sql)) && dm.commitRetaining()) << sql;
    ASSERT_TRUE(dm.exec(QStringLiteral("UPDATE REGISTRY SET SCORED1 = 'Read by the program'")));
    ASSERT_TRUE(insertNewSettingsRow(dm, kStampCurrent - 1));
    ASSERT_TRUE(dm.exec(QStringLiteral("UPDATE REGISTRY SET D18 = ?"), {kStampCurrent - 1}));
    ASSERT_TRUE(dm.hardCommit());
    ASSERT_EQ(dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY")).toInt(), 2);
}

bool refusesASecondRow(TDM& dm)
{
    QString error;
    const bool stored = dm.exec(QStringLiteral("INSERT INTO REGISTRY (FACILID) VALUES (1)"), {}, &error);
    dm.rollbackRetaining();
    return !stored && dm.lastFailureWasDuplicate();
}

// The creating machine stores its settings row and goes between another start's look at the row (none yet) and its
// look at who is attached (nobody before it): that start takes the database for a creation broken off. Its own row
// is refused, and it sets up the creating machine's row.
TEST_F(OneSettingsRow, AStartLookingInAsTheCreatingMachineStoresItsRowAndGoesSetsUpThatRowAlone)
{
    const DatabaseMakeUp whole = makeUpOf(databaseOnServer(QStringLiteral("whole.gdb")), server->admin());
    const QString location = server->location(server->dataFolder() + QStringLiteral("/racing.gdb"));
    QString error;
    ASSERT_TRUE(createNewDatabase(location, server->admin(), &error)) << error.toStdString();
    // The creating machine as it stands before it stores its settings row: the tables made, still attached.
    std::unique_ptr<TDM> creating = machine(QStringLiteral("creating-machine"), location);
    ASSERT_TRUE(creating->exec(QStringLiteral("DELETE FROM REGISTRY")) && creating->commitRetaining());
    std::unique_ptr<TDM> starting = machine(QStringLiteral("starting-machine"), location);

    SetUpHooks hooks;
    hooks.upgrade = [](TDM& dm, int& progress, QString* why) {
        return updateDB(dm, progress, why, {.newInstall = true});
    };
    int looks = 0;
    hooks.betweenLooks = [&] {
        ++looks;
        if (!creating)
            return;
        QString why;
        EXPECT_TRUE(insertNewSettingsRow(*creating, kStampBeingMade, &why) && creating->commitRetaining(&why))
            << why.toStdString();
        creating.reset();
    };
    const SetUpOutcome outcome = awaitDatabaseSetUp(*starting, server->admin(), hooks);
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(outcome.setUpHere);
    EXPECT_TRUE(outcome.stamp.upgraded) << outcome.stamp.error.toStdString();
    EXPECT_TRUE(refusesASecondRow(*starting));
    starting.reset();
    EXPECT_EQ(makeUpOf(location, server->admin()), whole);
}

// A creation the version before began and did not finish: its key on FACILID not unique, its settings row stamped
// as being made. The start that sets it up holds the row's lock while it installs; the key is made unique all the
// same, and the set-up ends.
TEST_F(OneSettingsRow, TheSetUpOfACreationTheVersionBeforeBeganMakesTheKeyUnique)
{
    const QString location = server->location(server->dataFolder() + QStringLiteral("/begun-before.gdb"));
    QString error;
    ASSERT_TRUE(createNewDatabase(location, server->admin(), &error)) << error.toStdString();
    std::unique_ptr<TDM> starting = machine(QStringLiteral("starting-machine"), location);
    for (const char* sql : {"DROP INDEX REGISTRY_IDX", "CREATE INDEX REGISTRY_IDX ON REGISTRY (FACILID)"})
        ASSERT_TRUE(starting->exec(QString::fromLatin1(sql)) && starting->commitRetaining()) << sql;
    SetUpHooks hooks;
    hooks.upgrade = [](TDM& dm, int& progress, QString* why) {
        return updateDB(dm, progress, why, {.newInstall = true});
    };
    const SetUpOutcome outcome = awaitDatabaseSetUp(*starting, server->admin(), hooks);
    EXPECT_TRUE(outcome.setUpHere);
    EXPECT_TRUE(outcome.stamp.upgraded) << outcome.stamp.error.toStdString();
    EXPECT_TRUE(keyIsUnique(*starting));
    EXPECT_EQ(starting->scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
}

// Two starts on a database without a settings row store it at once: the second one's insert meets the first one's
// uncommitted row. Whichever commits first, one row is left and both read it.
TEST_F(OneSettingsRow, TwoStartsStoringTheFirstRowAtOnceLeaveOneThatBothRead)
{
    const QString location = databaseOnServer(QStringLiteral("both-first.gdb"));
    std::unique_ptr<TDM> first = machine(QStringLiteral("first-machine"), location);
    ASSERT_TRUE(first->exec(QStringLiteral("DELETE FROM REGISTRY")) && first->commitRetaining());
    std::unique_ptr<TDM> watch = machine(QStringLiteral("watching"), location);
    // The first machine's row, stored and not yet committed.
    ASSERT_TRUE(insertNewSettingsRow(*first, kStampNewInstall));
    const QVariant firstAttachment = first->scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));

    std::atomic<bool> done{false};
    bool stored = false;
    QString error;
    SettingsFields secondFields;
    // A connection serves the thread that opened it: the second machine opens its own in its thread.
    std::unique_ptr<QThread> start(QThread::create([&] {
        std::unique_ptr<TDM> second = machine(QStringLiteral("second-machine"), location);
        stored =
            createOrRepairSettingsRow(*second, secondFields, &error) && loadSettings(*second, secondFields, &error);
        second.reset();
        done = true;
    }));
    start->start();
    // The second machine's insert waits for the first machine's end, as an insert under a unique key does: the
    // first machine commits once it waits (or once the second machine is through, which no longer waits).
    const auto secondInsertWaits = [&] {
        watch->commitRenewing();
        const QVariant inserting =
            watch->scalar(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS "
                                         "WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> ? "
                                         "AND MON$SQL_TEXT STARTING WITH 'INSERT INTO REGISTRY'"),
                          {firstAttachment});
        return inserting.toInt() > 0;
    };
    for (int waited = 0; !done && !secondInsertWaits() && waited < kFarBeyondAnyWaitMs; waited += 20)
        QThread::msleep(20);
    EXPECT_TRUE(first->commitRetaining());
    start->wait();
    EXPECT_TRUE(stored) << error.toStdString();
    EXPECT_EQ(secondFields.scored1, QStringLiteral("Provided by Brodmark-VYX Pinvale"));
    EXPECT_TRUE(refusesASecondRow(*watch));
    first.reset();
    watch.reset();
    EXPECT_EQ(settingsRows(location), 1);
}

// Two machines start on a database of the version before that holds two settings rows. The one that starts alone
// upgrades it; the other, started during that upgrade, finds it attached, leaves the upgrade to it and stays
// attached, having read the row. The upgrade's change of the key does not wait on that machine for good, and one
// row is left, under the unique key.
TEST_F(OneSettingsRow, TwoStartsOnTheVersionBeforesDatabaseWithTwoRowsLeaveOneUnderTheUniqueKey)
{
    const QString location = databaseOnServer(QStringLiteral("older-two-rows.gdb"));
    {
        std::unique_ptr<TDM> older = machine(QStringLiteral("version-before"), location);
        leaveTwoRowsOfTheVersionBefore(*older);
    }
    std::unique_ptr<TDM> secondDm;
    StartupResult second;
    StartupHooks firstHooks;
    firstHooks.upgrade = [&](TDM& dm, int& progress, QString* why) {
        secondDm = std::make_unique<TDM>(QStringLiteral("second-machine"));
        SettingsFields fields;
        second = runDatabaseStartup(*secondDm, serverLogin(location), fields, {});
        secondDm->afterDisconnect = nullptr;
        return updateDB(dm, progress, why);
    };
    TDM firstDm(QStringLiteral("first-machine"));
    SettingsFields firstFields;
    const StartupResult first = runDatabaseStartup(firstDm, serverLogin(location), firstFields, firstHooks);
    firstDm.afterDisconnect = nullptr;
    EXPECT_TRUE(first.databaseIsGood) << first.error.toStdString();
    EXPECT_TRUE(first.stamp.upgraded) << first.stamp.error.toStdString();
    EXPECT_EQ(firstFields.scored1, QStringLiteral("Read by the program"));
    ASSERT_TRUE(secondDm);
    EXPECT_TRUE(second.connected);
    EXPECT_EQ(second.error, kUpgradeWaitsMessage);
    EXPECT_TRUE(keyIsUnique(firstDm));
    EXPECT_TRUE(refusesASecondRow(firstDm));
    secondDm.reset();
    firstDm.close();
    EXPECT_EQ(settingsRows(location), 1);
}

} // namespace
