#include "core/database/DatabaseStartup.h"

#include "core/database/DatabaseFile.h"
#include "core/database/SchemaUpgrade.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>

namespace pinvale {

QString localDatabaseFile(const LoginConfig& config)
{
    // "host:/path" and "host/port:/path" reach a server; a plain path is the embedded file.
    static const QRegularExpression serverForm(QStringLiteral(R"(^[^/:]{2,}(/\d+)?:)"));
    return serverForm.match(config.database).hasMatch() ? QString() : config.database;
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

    result.backup = backupNames(paths::backupFolder(), hooks.today.day());
    const BackupCleanup cleanup = cleanUpBackupCopies(paths::backupFolder(), hooks.today.day());
    for (const QString& file : cleanup.failed)
        result.problems << QStringLiteral("Could not delete the old backup copy %1.").arg(file);

    const QString file = localDatabaseFile(config);
    if (!file.isEmpty() && !QFileInfo::exists(file)) {
        QString why;
        if (!createNewDatabase(file, &why)) {
            result.error = QStringLiteral("Cannot create the database %1: %2").arg(file, why);
            return result;
        }
        result.createdDatabase = true;
    }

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
            return attempt;
        },
        hooks.loginDialog);
    if (!login.connected) {
        result.error = login.message;
        return result;
    }
    result.connected = true;
    // The last commit happens when the program ends; a refused one loses work and must be seen.
    if (hooks.showMessage) {
        const auto showMessage = hooks.showMessage;
        dm.closeFailed = [showMessage](const QString& error) {
            showMessage(QStringLiteral("The last changes could not be saved: %1").arg(error));
        };
    }

    // Start from a clean transaction; nothing can be pending yet.
    dm.rollbackRetaining();

    QString why;
    if (!createOrRepairSettingsRow(dm, fields, &why) || !loadSettings(dm, fields, &why)) {
        result.error = why;
        return result;
    }

    status(QStringLiteral("....... Loading ......."));
    SchemaUpgradeFn upgrade = hooks.upgrade;
    if (!upgrade) {
        upgrade = [&fields, &hooks](TDM& db, int& progress, QString* error) {
            UpgradeOptions options;
            options.newInstall = fields.this_is_new_install;
            options.showStatus = hooks.showStatus;
            return updateDB(db, progress, error, options);
        };
    }
    result.stamp = runSchemaStampSteps(dm, fields, upgrade);
    if (result.stamp.failed && hooks.showMessage)
        hooks.showMessage(QStringLiteral("rolled back: %1").arg(result.stamp.progress));

    // Orphan rows are harmless where they stay; a failure here must not stop the start.
    if (!removeOrphanScoreRows(dm, &why))
        result.problems << QStringLiteral("Could not remove orphan score rows: %1").arg(why);

    result.databaseIsGood = true;
    const QString dbfile = file;
    const QString afterdb = result.backup.afterdb;
    const auto showMessage = hooks.showMessage;
    dm.afterDisconnect = [dbfile, afterdb, showMessage] {
        if (dbfile.isEmpty())
            return;
        QString error;
        if (!writeBackupCopy(dbfile, afterdb, &error) && showMessage)
            showMessage(error);
    };
    return result;
}

} // namespace pinvale
