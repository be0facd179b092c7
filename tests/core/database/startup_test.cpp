/*
 * Drives runDatabaseStartup from start to finish. Each call gets a TDM connection, an embedded
 * login and a SettingsFields to fill, plus StartupHooks that collect status and message text, fix
 * the day, replace the upgrade step, supply a template file or ask to stop between steps. Every
 * test builds its own test::TestHome, so paths::databaseFile() and paths::backupFolder() point
 * into a home that is used only once. The day's backup copy is named after the day of the month,
 * for example AF9VORL.gdb for the 9th, and is looked for only after the TDM that connected has
 * gone out of scope. The last tests cover the helpers that split a server location and decide
 * whether a template file may be used.
 */
#include "core/database/BackupCopies.h"
#include "core/database/DatabaseLocation.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/TemplateDatabase.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utime.h>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// The copy is checked only after the inner block ends, so it must appear when that connection
// closes and not during the start itself.
TEST(DatabaseStartup, FirstStartCreatesTheDatabaseAndCloseWritesTheDaysCopy)
{
    test::TestHome home;
    SettingsFields fields;
    StartupHooks hooks;
    QStringList statuses;
    // Collects every status text so the splash wording can be checked afterwards.
    hooks.showStatus = [&](const QString& text) { statuses << text; };
    // A fixed day makes the name of the copy predictable: day 9 gives AF9VORL.gdb.
    hooks.today = QDate(2026, 7, 9);
    {
        TDM dm(QStringLiteral("first-start"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        // ASSERT ends the test here on failure and prints both the start's error and the stamp
        // step's error.
        ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString() << result.stamp.error.toStdString();
        EXPECT_TRUE(result.createdDatabase);
        EXPECT_TRUE(fields.this_is_new_install);
        EXPECT_TRUE(result.stamp.upgraded);
        // d18 receives the stamp the start left in the database, which after an upgrade must equal
        // kStampCurrent.
        EXPECT_EQ(fields.d18, kStampCurrent);
        EXPECT_TRUE(statuses.contains(QStringLiteral("....... Loading .......")));
        // Every object the installer knows must exist in the new database, and a failure names the
        // missing one.
        for (const auto& object : databaseObjects())
            EXPECT_TRUE(objectExists(dm, object.kind, object.name)) << object.name.toStdString();
    }
    const QString copy = paths::backupFolder() + QStringLiteral("/AF9VORL.gdb");
    EXPECT_TRUE(QFileInfo::exists(copy));

    // The next start finds the stamp current and the row in place: the upgrade stored it, no save at close did.
    SettingsFields again;
    // A new TDM in the same home reopens the file the first start created.
    TDM dm(QStringLiteral("second-start"));
    const StartupResult second = runDatabaseStartup(dm, test::embeddedLogin(), again, hooks);
    ASSERT_TRUE(second.databaseIsGood);
    EXPECT_FALSE(second.createdDatabase);
    EXPECT_FALSE(again.this_is_new_install);
    EXPECT_FALSE(second.stamp.upgraded);
    // Read straight from REGISTRY to prove the stamp was stored by the upgrade and not only copied
    // into the fields.
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
}

// A first start creates a good database, then its REGISTRY table is dropped so that the next start
// connects and then fails.
TEST(DatabaseStartup, StartThatFailsAfterConnectingWritesNoCopy)
{
    test::TestHome home;
    {
        SettingsFields fields;
        TDM dm(QStringLiteral("make"));
        ASSERT_TRUE(runDatabaseStartup(dm, test::embeddedLogin(), fields, {}).databaseIsGood);
        ASSERT_TRUE(dm.exec(QStringLiteral("DROP TABLE REGISTRY")));
        // Clearing the disconnect callback means nothing runs for this set-up connection when it
        // goes out of scope, so any copy would have to come from the broken start.
        dm.afterDisconnect = nullptr;
    }
    StartupHooks hooks;
    // Day 12 gives the name AF12VORL.gdb, which must not appear.
    hooks.today = QDate(2026, 7, 12);
    SettingsFields fields;
    {
        TDM dm(QStringLiteral("broken"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        // The login worked, yet the database is not good and an error text is given.
        EXPECT_TRUE(result.connected);
        EXPECT_FALSE(result.databaseIsGood);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF12VORL.gdb")));
}

// The upgrade is replaced by a step that always fails on a new database.
TEST(DatabaseStartup, FailedUpgradeIsShownWithItsStepCount)
{
    test::TestHome home;
    StartupHooks hooks;
    QStringList messages;
    hooks.showMessage = [&](const QString& text) { messages << text; };
    // Reports two finished steps and the error "boom", then returns false; the start must show the
    // step count as "rolled back: 2".
    hooks.upgrade = [](TDM&, int& progress, QString* error) {
        progress = 2;
        *error = QStringLiteral("boom");
        return false;
    };
    {
        SettingsFields fields;
        TDM dm(QStringLiteral("failing-upgrade"));
        const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
        // A new database whose set-up failed is worked on by nobody: the start ends there.
        EXPECT_FALSE(result.connected);
        EXPECT_FALSE(result.databaseIsGood);
        // The connection is closed again, so the next TDM can create the database afresh.
        EXPECT_FALSE(dm.isOpen());
        EXPECT_TRUE(messages.contains(QStringLiteral("rolled back: 2")));
    }
    // The next start sets it up.
    SettingsFields fields;
    TDM dm(QStringLiteral("next-start"));
    // Empty hooks leave the built-in upgrade in place, and it must now succeed on the same home.
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, {});
    EXPECT_TRUE(result.databaseIsGood) << result.error.toStdString();
    EXPECT_TRUE(result.stamp.upgraded);
    EXPECT_EQ(fields.d18, kStampCurrent);
    // Cleared so nothing runs when this TDM is destroyed at the end of the test.
    dm.afterDisconnect = nullptr;
}

TEST(DatabaseStartup, MissingDriverOrFolderIsReportedNotCrashing)
{
    test::TestHome home;
    LoginConfig config = test::embeddedLogin();
    // A folder under /proc cannot be created, so the start fails before it connects.
    config.database = QStringLiteral("/proc/no-such-folder/VORL.gdb");
    SettingsFields fields;
    TDM dm(QStringLiteral("bad-path"));
    // Empty hooks: the failure must come back in result.error instead of through a hook or a
    // crash.
    const StartupResult result = runDatabaseStartup(dm, config, fields, {});
    EXPECT_FALSE(result.connected);
    EXPECT_FALSE(result.error.isEmpty());
}

// "host:path" and "host/port:path" both name a server, so localDatabaseFile returns an empty
// string; a plain path comes back unchanged.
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
    // Each case pairs a location with the services manager and path it must split into.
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

TEST(DatabaseStartup, FirstStartCopiesTheTemplateAfterSayingItCreatesTheDatabase)
{
    test::TestHome home;
    StartupHooks hooks;
    // With a template given, the first start copies that file instead of installing the objects
    // one by one.
    hooks.templateDatabase = test::templateDatabase();
    bool fileThereWhenSaid = true;
    QStringList statuses;
    // Notes, at the moment the creating status is shown, whether the database file already exists.
    // It must not, which proves the status comes before the copy.
    hooks.showStatus = [&](const QString& text) {
        if (text == kCreatingDatabaseStatus)
            fileThereWhenSaid = QFileInfo::exists(paths::databaseFile());
        statuses << text;
    };
    SettingsFields fields;
    TDM dm(QStringLiteral("from-template"));
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
    ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString();
    EXPECT_TRUE(result.createdDatabase);
    ASSERT_TRUE(statuses.contains(kCreatingDatabaseStatus));
    EXPECT_FALSE(fileThereWhenSaid) << "the splash says so before the work starts";
    // The template is complete: nothing is left to install.
    EXPECT_FALSE(result.stamp.upgraded);
    EXPECT_EQ(fields.d18, kStampCurrent);
    for (const auto& object : databaseObjects())
        EXPECT_TRUE(objectExists(dm, object.kind, object.name)) << object.name.toStdString();
    // The copied file must not be readable by group or others.
    EXPECT_EQ(QFileInfo(paths::databaseFile()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    dm.afterDisconnect = nullptr;
}

// A first start that cannot put the template in place says why, naming the folder.
TEST(DatabaseStartup, AFailedTemplateCopySaysWhy)
{
    test::TestHome home;
    // A plain file at the folder path makes creating the folder fail with "Not a directory".
    QFile blocker(paths::databaseFolder()); // a file where the database folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartupHooks hooks;
    hooks.templateDatabase = test::templateDatabase();
    SettingsFields fields;
    TDM dm(QStringLiteral("template-blocked"));
    const StartupResult result = runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
    EXPECT_FALSE(result.connected);
    // The folder error is nested in the database error: %1 takes the file and %2 the folder.
    EXPECT_EQ(result.error, QStringLiteral("Cannot create the database %1: Cannot create the folder %2: Not a directory.")
                                .arg(paths::databaseFile(), paths::databaseFolder()));
}

// The start asks whether to stop between its steps; `stopAt` is the question that says yes (1 = the first).
StartupResult startStoppingAt(int stopAt, TDM& dm, SettingsFields& fields, QDate today)
{
    StartupHooks hooks;
    hooks.today = today;
    hooks.templateDatabase = test::templateDatabase();
    int asked = 0;
    // Counts each question. With stopAt 3, the first two get false and the third and every later
    // one get true.
    hooks.stopRequested = [&asked, stopAt] { return ++asked >= stopAt; };
    return runDatabaseStartup(dm, test::embeddedLogin(), fields, hooks);
}

TEST(DatabaseStartup, FirstStartStoppedAtAnyStepLeavesNoDatabaseAndTheNextStartMakesIt)
{
    // Six stop points are tried, each in a fresh home, so no file carries over from one to the
    // next.
    for (int stopAt = 1; stopAt <= 6; ++stopAt) {
        SCOPED_TRACE(stopAt);
        test::TestHome home;
        SettingsFields fields;
        TDM dm(QStringLiteral("stopped-first"));
        const StartupResult result = startStoppingAt(stopAt, dm, fields, QDate(2026, 7, 3));
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(result.databaseIsGood);
        EXPECT_FALSE(dm.isOpen());
        // A stopped first start leaves no database file and no day-3 copy.
        EXPECT_FALSE(QFileInfo::exists(paths::databaseFile()));
        EXPECT_FALSE(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF3VORL.gdb")));

        SettingsFields again;
        TDM next(QStringLiteral("after-stopped-first"));
        StartupHooks hooks;
        hooks.templateDatabase = test::templateDatabase();
        // No stop hook this time: the next start must still create the database from the template.
        const StartupResult made = runDatabaseStartup(next, test::embeddedLogin(), again, hooks);
        EXPECT_TRUE(made.databaseIsGood) << made.error.toStdString();
        EXPECT_TRUE(made.createdDatabase);
        next.afterDisconnect = nullptr;
    }
}

TEST(DatabaseStartup, LaterStartStoppedAfterItConnectedClosesWithTheDaysCopy)
{
    // The questions after the login; before it, nothing was opened and no copy is due.
    for (int stopAt = 1; stopAt <= 6; ++stopAt) {
        SCOPED_TRACE(stopAt);
        test::TestHome home;
        // The template is put in place by hand, so the database file exists before this start.
        ASSERT_TRUE(QDir().mkpath(paths::databaseFolder()));
        ASSERT_TRUE(QFile::copy(test::templateDatabase(), paths::databaseFile()));
        // The same owner-only permissions that a created database gets.
        QFile::setPermissions(paths::databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SettingsFields fields;
        TDM dm(QStringLiteral("stopped-later"));
        const StartupResult result = startStoppingAt(stopAt, dm, fields, QDate(2026, 7, 4));
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(dm.isOpen());
        EXPECT_TRUE(QFileInfo::exists(paths::databaseFile()));
        // The day-4 copy exists exactly when the stopped start had connected.
        EXPECT_EQ(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF4VORL.gdb")), result.connected);
        // The first two questions come before the login, so stopping at 1 or 2 leaves the start
        // unconnected; from 3 on it has connected.
        EXPECT_EQ(result.connected, stopAt >= 3);
    }
}

TEST(TemplateDatabase, IsUsedOnlyWhenThereAndNotOlderThanTheProgram)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("vorl"));
    // The template is looked for beside the program, under the fixed name VORL-template.gdb.
    const QString made = templateBesideProgram(program);
    EXPECT_EQ(made, dir.filePath(QStringLiteral("VORL-template.gdb")));
    // Writes the bytes, then sets both access and modification time to `age` seconds before now
    // with utime.
    const auto write = [](const QString& path, const QByteArray& bytes, qint64 age) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const qint64 when = QDateTime::currentSecsSinceEpoch() - age;
        const struct utimbuf times = {when, when};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    };
    // Ages are seconds before now, so a template age of 10 against a program age of 100 means the
    // template is newer. An empty template, or one older than the program, is refused; with no
    // program file to compare, any non-empty template is used.
    const struct
    {
        const char* what;
        bool templateThere;
        QByteArray bytes;
        qint64 templateAge;
        bool programThere;
        qint64 programAge;
        bool usable;
    } cases[] = {
        {"missing", false, {}, 0, true, 100, false},
        {"empty", true, {}, 10, true, 100, false},
        {"made after the program", true, "x", 10, true, 100, true},
        {"made with the program", true, "x", 100, true, 100, true},
        {"older than the program", true, "x", 200, true, 100, false},
        {"no program file to compare", true, "x", 10, false, 0, true},
    };
    for (const auto& c : cases) {
        // Both files are removed first so no case inherits the files of the one before.
        QFile::remove(made);
        QFile::remove(program);
        if (c.templateThere)
            write(made, c.bytes, c.templateAge);
        if (c.programThere)
            write(program, "program", c.programAge);
        EXPECT_EQ(templateIsUsable(made, program), c.usable) << c.what;
    }
    // An empty template path is never usable.
    EXPECT_FALSE(templateIsUsable(QString(), program));
}

} // namespace
