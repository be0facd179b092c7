#include "core/database/DatabaseStartup.h"

#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseLocation.h"
#include "core/database/DatabaseSetUp.h"
#include "core/database/SchemaUpgrade.h"
#include "core/database/ServerBackup.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"
#include "core/util/FileErrors.h"
#include "core/util/RunStep.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QThread>

namespace pinvale {

QString localDatabaseFile(const LoginConfig& config)
{
    const DatabaseLocation location = parseDatabaseLocation(config.database);
    return location.onServer() ? QString() : location.path;
}

// How often, and how far apart, a start whose creation of a server database failed looks whether another
// machine's start made it.
constexpr int kCreationLooks = 25;
constexpr unsigned long kCreationLookMs = 200;

// A missing database is created as the first login, at a server location as on this machine: a local one as a
// copy of the template when there is one. Empty when the database is there or was made; the message naming the
// location otherwise.
static QString createMissingDatabase(const LoginConfig& config, const StartupHooks& hooks, bool* created)
{
    const QString file = localDatabaseFile(config);
    QString why;
    if (!file.isEmpty()) {
        if (QFileInfo::exists(file))
            return {};
        if (hooks.showStatus)
            hooks.showStatus(kCreatingDatabaseStatus);
        // Both ways go through a file beside the database, so that a start ended half way (by the watchdog, say)
        // never leaves half a database for the next start to take as made.
        bool made = false;
        if (hooks.templateDatabase.isEmpty()) {
            const QString making = file + QStringLiteral(".making");
            QFile::remove(making);
            made = makeFolder(QFileInfo(file).absolutePath(), &why) &&
                   createNewDatabase(making, {QStringLiteral("SYSDBA"), QString()}, &why);
            if (made && !renameFileOver(making, file, &why)) {
                QFile::remove(making);
                made = false;
            }
        } else {
            made = writeBackupCopy(hooks.templateDatabase, file, &why);
        }
        if (!made)
            return QStringLiteral("Cannot create the database %1: %2").arg(file, why);
    } else {
        // A server database that is there, or that the first login cannot reach, goes on to the logins.
        if (probeServerDatabase(config.database, config.admin) != ServerDatabaseState::Missing)
            return {};
        if (hooks.showStatus)
            hooks.showStatus(kCreatingDatabaseStatus);
        if (!createNewDatabase(config.database, config.admin, &why)) {
            // Another machine's start may have made it this moment: the server refuses the second creation, and
            // may refuse an attachment too while the first one is still going on. Its set-up is waited for
            // once logged in.
            for (int look = 0; look < kCreationLooks; ++look) {
                const ServerDatabaseState state = probeServerDatabase(config.database, config.admin);
                if (state == ServerDatabaseState::Opens)
                    return {};
                if (state == ServerDatabaseState::Missing)
                    break;
                QThread::msleep(kCreationLookMs);
            }
            return QStringLiteral("Cannot create the database %1: %2").arg(config.database, why);
        }
    }
    *created = true;
    return {};
}

bool removeOrphanScoreRows(TDM& dm, QString* error)
{
    return dm.exec(QStringLiteral("DELETE FROM SCORES WHERE RNDNO IS NULL AND PLYERID IS NULL"), {}, error) &&
           dm.commitRetaining(error);
}

StartupResult runDatabaseStartup(TDM& dm, const LoginConfig& config, SettingsFields& fields, const StartupHooks& hooks)
{
    StartupResult result;
    const auto status = [&hooks](const QString& text) {
        if (hooks.showStatus)
            hooks.showStatus(text);
    };

    runstep::set("start: cleaning up the old backup copies");
    result.backup = backupNames(paths::backupFolder(), hooks.today.day());
    const BackupCleanup cleanup = cleanUpBackupCopies(paths::backupFolder(), hooks.today.day());
    for (const QString& file : cleanup.failed)
        result.problems << QStringLiteral("Could not delete the old backup copy %1.").arg(file);

    // A local file is copied once closed; a server database is backed up by the server's backup service, since a
    // copy of the file the server holds open would be no safe backup.
    // The server's backup service is asked with the login that got in: the configured one may have been refused.
    Credentials loggedIn = config.admin;
    const auto backUpAtClose = [&dm, &config, &hooks, &loggedIn, backup = result.backup] {
        const QString dbfile = localDatabaseFile(config);
        const auto showMessage = hooks.showMessage;
        const auto failed = hooks.backupFailed;
        dm.afterDisconnect = [dbfile, backup, location = config.database, login = loggedIn, showMessage, failed] {
            QString error;
            const bool written = dbfile.isEmpty() ? backupServerDatabase(location, login, backup.afterfbk, &error)
                                                  : writeBackupCopy(dbfile, backup.afterdb, &error);
            if (written)
                return;
            if (showMessage)
                showMessage(error);
            if (failed)
                failed();
        };
    };
    // A stop between steps: a database this start created goes again; one that was there is closed with its copy.
    const auto stopNow = [&] {
        if (!hooks.stopRequested || !hooks.stopRequested())
            return false;
        result.stopped = true;
        if (result.createdDatabase) {
            dm.afterDisconnect = nullptr;
            dm.closeFailed = nullptr;
            dm.close();
            removeDatabase(config.database, config.admin);
        } else if (dm.isOpen()) {
            backUpAtClose();
            dm.close();
        }
        return true;
    };

    if (stopNow())
        return result;
    runstep::set("start: making the database when there is none");
    result.error = createMissingDatabase(config, hooks, &result.createdDatabase);
    if (!result.error.isEmpty() || stopNow())
        return result;

    runstep::set("start: logging in to the database");
    const LoginOutcome login = runLoginSequence(
        config,
        [&](const Credentials& credentials) {
            AttemptResult attempt;
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
                attempt.databaseError = false;
                attempt.text = QStringLiteral("The database driver QIBASE is not installed.");
                return attempt;
            }
            attempt.connected = dm.open(config.database, credentials.user, credentials.password, &attempt.text);
            attempt.loginRefused = !attempt.connected && isRefusedLogin(attempt.text);
            return attempt;
        },
        hooks.loginDialog, hooks.retryLogin);
    if (!login.connected) {
        result.error = login.message;
        return result;
    }
    result.connected = true;
    loggedIn = login.login;
    if (stopNow())
        return result;
    // The last commit happens when the program ends; a refused one loses work and must be seen.
    if (hooks.showMessage) {
        const auto showMessage = hooks.showMessage;
        dm.closeFailed = [showMessage](const QString& error) {
            showMessage(QStringLiteral("The last changes could not be saved: %1").arg(error));
        };
    }

    // Start from a clean transaction; nothing can be pending yet.
    dm.rollbackRetaining();

    SchemaUpgradeFn upgrade = hooks.upgrade;
    if (!upgrade) {
        upgrade = [&fields, &hooks](TDM& db, int& progress, QString* error) {
            UpgradeOptions options;
            options.newInstall = fields.this_is_new_install;
            options.showStatus = hooks.showStatus;
            return updateDB(db, progress, error, options);
        };
    }

    // A database being made is set up whole before anything reads or writes it, by this start or another one.
    SetUpHooks setUpHooks;
    setUpHooks.showStatus = hooks.showStatus;
    setUpHooks.stopRequested = hooks.stopRequested;
    setUpHooks.upgrade = [&fields, &upgrade](TDM& db, int& progress, QString* error) {
        fields.this_is_new_install = true;
        return upgrade(db, progress, error);
    };
    runstep::set("start: waiting for the database's set-up");
    const SetUpOutcome setUp = awaitDatabaseSetUp(dm, loggedIn, setUpHooks);
    if (setUp.stopped && stopNow())
        return result;
    if (setUp.stamp.failed) {
        // Nothing works on a half-made database: the start ends, having said so, and the next one tries the
        // set-up again.
        result.stamp = setUp.stamp;
        if (hooks.showMessage)
            hooks.showMessage(QStringLiteral("rolled back: %1").arg(setUp.stamp.progress));
        result.connected = false;
        dm.closeFailed = nullptr;
        dm.close();
        return result;
    }

    runstep::set("start: reading the settings");
    QString why;
    if (!createOrRepairSettingsRow(dm, fields, &why) || !loadSettings(dm, fields, &why)) {
        result.error = why;
        return result;
    }
    if (stopNow())
        return result;

    status(QStringLiteral("....... Loading ......."));
    runstep::set("start: upgrading the database to this version");
    result.stamp = setUp.setUpHere ? setUp.stamp : runSchemaStampSteps(dm, fields, upgrade);
    if (stopNow())
        return result;
    if (result.stamp.waitsForOthers) {
        // The older database stays as other machines use it; this start goes no further.
        result.error = result.stamp.error;
        return result;
    }
    if (result.stamp.failed && hooks.showMessage)
        hooks.showMessage(QStringLiteral("rolled back: %1").arg(result.stamp.progress));

    // Orphan rows are harmless where they stay; a failure here must not stop the start.
    runstep::set("start: removing orphan score rows");
    if (!removeOrphanScoreRows(dm, &why))
        result.problems << QStringLiteral("Could not remove orphan score rows: %1").arg(why);

    if (stopNow())
        return result;
    result.databaseIsGood = true;
    backUpAtClose();
    return result;
}

} // namespace pinvale
