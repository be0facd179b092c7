#include "core/database/BackupCopies.h"
#include "core/database/DatabaseLocation.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/ObjectInstaller.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

TEST(DatabaseStartup, FirstStartCreatesTheDatabaseAndCloseWritesTheDaysCopy)
{
    test::TestHome home;
    SettingsFields fields;
    StartupHooks hooks;
    QStringList statuses;
    hooks.showStatus = [&](const QString& text) { statuses << text; };
    hooks.today = QDate(2026, 7, 9);
    {
        TDM dm(QStringLiteral("first-start"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString() << result.stamp.error.toStdString();
        EXPECT_TRUE(result.createdDatabase);
        EXPECT_TRUE(fields.this_is_new_install);
        EXPECT_TRUE(result.stamp.upgraded);
        EXPECT_EQ(fields.d18, 826);
        EXPECT_TRUE(statuses.contains(QStringLiteral("....... Loading .......")));
        for (const auto& object : databaseObjects())
            EXPECT_TRUE(objectExists(dm, object.kind, object.name)) << object.name.toStdString();
    }
    const QString copy = paths::backupFolder() + QStringLiteral("/AF9VORL.gdb");
    EXPECT_TRUE(QFileInfo::exists(copy));

    // The next start finds the stamp current and the row in place: the upgrade stored it, no save at close did.
    SettingsFields again;
    TDM dm(QStringLiteral("second-start"));
    const StartupResult second = runDatabaseStartup(dm, test::embeddedLogin(), again, hooks);
    ASSERT_TRUE(second.databaseIsGood);
    EXPECT_FALSE(second.createdDatabase);
    EXPECT_FALSE(again.this_is_new_install);
    EXPECT_FALSE(second.stamp.upgraded);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), 826);
}

TEST(DatabaseStartup, StartThatFailsAfterConnectingWritesNoCopy)
{
    test::TestHome home;
    {
        SettingsFields fields;
        TDM dm(QStringLiteral("make"));
        ASSERT_TRUE(runDatabaseStartup(dm, test::embeddedLogin(), fields, {}).databaseIsGood);
        ASSERT_TRUE(dm.exec(QStringLiteral("DROP TABLE REGISTRY")));
        dm.afterDisconnect = nullptr;
    }
    StartupHooks hooks;
    hooks.today = QDate(2026, 7, 12);
    SettingsFields fields;
    {
        TDM dm(QStringLiteral("broken"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        EXPECT_TRUE(result.connected);
        EXPECT_FALSE(result.databaseIsGood);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF12VORL.gdb")));
}

TEST(DatabaseStartup, FailedUpgradeIsShownWithItsStepCount)
{
    test::TestHome home;
    StartupHooks hooks;
    QStringList messages;
    hooks.showMessage = [&](const QString& text) { messages << text; };
    hooks.upgrade = [](TDM&, int& progress, QString* error) {
        progress = 2;
        *error = QStringLiteral("boom");
        return false;
    };
    SettingsFields fields;
    TDM dm(QStringLiteral("failing-upgrade"));
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
    EXPECT_TRUE(result.databaseIsGood);
    EXPECT_TRUE(messages.contains(QStringLiteral("rolled back: 2")));
    EXPECT_EQ(fields.d18, 799);
    dm.afterDisconnect = nullptr;
}

TEST(DatabaseStartup, MissingDriverOrFolderIsReportedNotCrashing)
{
    test::TestHome home;
    LoginConfig config = test::embeddedLogin();
    config.database = QStringLiteral("/proc/no-such-folder/VORL.gdb");
    SettingsFields fields;
    TDM dm(QStringLiteral("bad-path"));
    const StartupResult result = runDatabaseStartup(dm, config, fields, {});
    EXPECT_FALSE(result.connected);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(DatabaseStartup, ServerLocationsAreNotLocalFiles)
{
    LoginConfig config;
    config.database = QStringLiteral("dbhost:/srv/VORL.gdb");
    EXPECT_TRUE(localDatabaseFile(config).isEmpty());
    config.database = QStringLiteral("dbhost/3051:/srv/VORL.gdb");
    EXPECT_TRUE(localDatabaseFile(config).isEmpty());
    config.database = QStringLiteral("/home/club/db/VORL.gdb");
    EXPECT_EQ(localDatabaseFile(config), config.database);
}

TEST(DatabaseStartup, AServerLocationNamesItsServicesManagerAndItsPath)
{
    const struct
    {
        const char* location;
        const char* serviceManager;
        const char* path;
    } cases[] = {
        {"dbhost:/srv/VORL.gdb", "dbhost:service_mgr", "/srv/VORL.gdb"},
        {"127.0.0.1/3051:/srv/VORL.gdb", "127.0.0.1/3051:service_mgr", "/srv/VORL.gdb"},
        {"/home/club/db/VORL.gdb", "", "/home/club/db/VORL.gdb"},
    };
    for (const auto& c : cases) {
        const DatabaseLocation location = parseDatabaseLocation(QLatin1String(c.location));
        EXPECT_EQ(location.serviceManager(), QLatin1String(c.serviceManager)) << c.location;
        EXPECT_EQ(location.path, QLatin1String(c.path)) << c.location;
    }
}

} // namespace
