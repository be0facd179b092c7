#pragma once

#include "core/database/BackupCopies.h"
#include "core/database/DatabaseLogin.h"
#include "core/database/SettingsRow.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace pinvale {

class TDM;

// The status text while a first start makes the database.
inline const QString kCreatingDatabaseStatus = QStringLiteral("Creating the database\u2026");

// What the database side of the start-up needs from the window that runs it.
struct StartupHooks
{
    LoginDialogFn loginDialog;                            // third login attempt, after a refused login
    RetryLoginFn retryLogin;                              // a failure no login mends: try again, or quit
    std::function<void(const QString&)> showMessage;      // message box
    std::function<void(const QString&)> showStatus;       // status window text
    SchemaUpgradeFn upgrade;                              // the schema upgrade (updateDB unless a test swaps it)
    std::function<bool()> stopRequested;                  // true once the start is to stop (a termination signal)
    std::function<void()> backupFailed;                   // the day's backup copy at close was not written
    QString templateDatabase; // a missing local database is copied from this one; empty: created from the objects
    QDate today = QDate::currentDate();
};

struct StartupResult
{
    bool connected = false;
    bool databaseIsGood = false;
    bool createdDatabase = false;
    bool stopped = false; // stopped on request: the connection is closed, a database created by this start removed
    BackupNames backup;
    StampOutcome stamp;
    QString error;        // the message of a step that ended the sequence
    QStringList problems; // failures reported but carried over (backup deletions, commits)
};

// The start-up sequence on the database: backup clean-up, creation of a missing database (on a server too, when
// the first login may create one), the three logins, the settings row with its stamp steps, and the removal of
// orphan score rows. An upgrade that is due while other machines are attached ends the sequence (stamp outcome
// waitsForOthers, the message in error), with nothing written. The day's backup copy (of a server database, the backup service's file) is written when `dm`
// closes, provided the sequence ran to its end.
// Between its steps the sequence asks `stopRequested`; when it says stop, the connection is closed at once (the
// backup copy of a database that was there already is written), and a database this start created is removed, so
// that the next start creates it again.
StartupResult runDatabaseStartup(TDM& dm, const LoginConfig& config, SettingsFields& fields, const StartupHooks& hooks);

// Deletes SCORES rows that have neither a round nor a player; rows missing only one of the two stay.
bool removeOrphanScoreRows(TDM& dm, QString* error = nullptr);

// A local database file of the config (empty for host:/path server databases).
QString localDatabaseFile(const LoginConfig& config);

} // namespace pinvale
