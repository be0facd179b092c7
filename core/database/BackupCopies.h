#pragma once

#include <QString>
#include <QStringList>

namespace pinvale {

// The daily backup copies in the BMP folder: "AF<day>VORL.gdb", written at every close after a good start (for a
// server database, the backup service's "AF<day>VORL.fbk" instead), and the never-written "BF<day>VORL.gdb" of
// older versions.
struct BackupNames
{
    int dayLabel = 0;  // day of the month the run started, 1..31
    QString afterdb;   // <BMP>/AF<day>VORL.gdb
    QString afterfbk;  // <BMP>/AF<day>VORL.fbk
    QString beforedb;  // <BMP>/BF<day>VORL.gdb
};

BackupNames backupNames(const QString& backupFolder, int dayOfMonth);

// The day labels in the order of the clean-up walk: today back to 1, then 31 down to today + 1.
QList<int> backupWalkOrder(int today);

struct BackupCleanup
{
    QStringList deleted;
    QStringList failed; // copies that could not be deleted
};

// Keeps the five AF copies (file copies and server backups alike) met first on the walk and deletes every other AF copy and every BF copy. Creates the
// folder when it is missing, so that the copy at close has somewhere to go.
BackupCleanup cleanUpBackupCopies(const QString& backupFolder, int today);

// Copies the database file over the day's copy (owner-only permissions). False with the reason on failure.
bool writeBackupCopy(const QString& databaseFile, const QString& copy, QString* error = nullptr);

// Puts a finished backup written beside its target in the target's place. False with the reason on failure.
bool replaceBackup(const QString& partial, const QString& target, QString* error = nullptr);

} // namespace pinvale
