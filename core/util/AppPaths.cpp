/*
 * Builds every path by appending a fixed relative name to the base folder, which is recomputed on
 * each call, so a changed PINVALE_HOME takes effect at once; only ensureFolder touches the disk.
 */
#include "core/util/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace pinvale::paths {

QString baseFolder()
{
    // An empty PINVALE_HOME counts as unset; a relative one is made absolute against the current
    // folder.
    const QString home = qEnvironmentVariable("PINVALE_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Pinvale"));
}

static QString inBase(const QString& relative)
{
    return baseFolder() + u'/' + relative;
}

QString databaseFolder() { return inBase(QStringLiteral("db")); }
QString databaseFile() { return inBase(QStringLiteral("db/VORL.gdb")); }
QString backupFolder() { return inBase(QStringLiteral("BMP")); }
QString reportFolder() { return inBase(QStringLiteral("VYX_Reports")); }
QString leaderBoardFolder() { return inBase(QStringLiteral("VYX_LBoards")); }
QString pictureScratchFolder() { return inBase(QStringLiteral("WMFImages")); }
QString iniFile() { return inBase(QStringLiteral("pinvale.ini")); }
QString playersImportCopy() { return inBase(QStringLiteral("db/players.txt")); }
QString scoresImportCopy() { return inBase(QStringLiteral("db/score.txt")); }

bool ensureFolder(const QString& path)
{
    // mkpath also reports true when the folder already exists.
    return QDir().mkpath(path);
}

} // namespace pinvale::paths
