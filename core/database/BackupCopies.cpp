/*
 * Names, prunes and writes the daily backup copies, labelled by day of month, in the backup
 * folder. The clean-up walks the day labels from today backwards, wrapping through 31, so the most
 * recent copies are met first and kept. A write goes to a ".part" file beside its target and is
 * renamed over it only once its size matches the source.
 */
#include "core/database/BackupCopies.h"

#include "core/util/AppPaths.h"
#include "core/util/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pinvale {

static constexpr int kKeptCopies = 5;
static constexpr int kDayLabels = 31;

BackupNames backupNames(const QString& backupFolder, int dayOfMonth)
{
    BackupNames names;
    names.dayLabel = dayOfMonth;
    names.afterdb = QStringLiteral("%1/AF%2VORL.gdb").arg(backupFolder).arg(dayOfMonth);
    names.afterfbk = QStringLiteral("%1/AF%2VORL.fbk").arg(backupFolder).arg(dayOfMonth);
    names.beforedb = QStringLiteral("%1/BF%2VORL.gdb").arg(backupFolder).arg(dayOfMonth);
    return names;
}

// Example: today 3 gives 3, 2, 1, 31, 30, …, 4, so each label 1..31 appears exactly once.
QList<int> backupWalkOrder(int today)
{
    QList<int> order;
    for (int day = today; day >= 1; --day)
        order << day;
    for (int day = kDayLabels; day > today; --day)
        order << day;
    return order;
}

BackupCleanup cleanUpBackupCopies(const QString& backupFolder, int today)
{
    BackupCleanup result;
    paths::ensureFolder(backupFolder);
    const auto remove = [&result](const QString& file) {
        if (QFile::remove(file))
            result.deleted << file;
        else
            result.failed << file;
    };
    int found = 0;
    for (int day : backupWalkOrder(today)) {
        const BackupNames names = backupNames(backupFolder, day);
        if (QFile::exists(names.beforedb))
            remove(names.beforedb);
        for (const QString& copy : {names.afterdb, names.afterfbk}) {
            // found counts every existing AF .gdb and .fbk file on the walk, so the first five met
            // survive whatever their kind; ++found runs only when the file exists.
            if (QFile::exists(copy) && ++found > kKeptCopies)
                remove(copy);
        }
    }
    return result;
}

bool writeBackupCopy(const QString& databaseFile, const QString& copy, QString* error)
{
    if (!makeFolder(QFileInfo(copy).absolutePath(), error))
        return false;
    const QString partial = copy + QStringLiteral(".part");
    // Clears a .part left by an earlier attempt before the copy is made.
    QFile::remove(partial);
    // Copy beside the target first, so that a failed copy never destroys the previous one.
    if (!copyFileOver(databaseFile, partial, error)) {
        QFile::remove(partial);
        return false;
    }
    // A copy shorter than its source (a disk that filled up unnoticed) is no copy.
    if (QFileInfo(partial).size() != QFileInfo(databaseFile).size()) {
        if (error)
            *error = QStringLiteral("Cannot copy %1 to %2: the copy is shorter than the file.").arg(databaseFile, copy);
        QFile::remove(partial);
        return false;
    }
    // Owner-only read and write are set before the rename, so the copy takes its final place with
    // those permissions.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return replaceBackup(partial, copy, error);
}

bool replaceBackup(const QString& partial, const QString& target, QString* error)
{
    // One rename that replaces the target: the previous backup stays until the new one is in its place.
    if (!renameFileOver(partial, target, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace pinvale
