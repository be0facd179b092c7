/*
 * Reports a version only for the running program's own file, using the version compiled in from
 * the build; any other file yields nothing and an error text.
 */
#include "core/util/FileVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef PINVALE_VERSION_TEXT
#error "PINVALE_VERSION_TEXT comes from core/util/CMakeLists.txt"
#endif

namespace pinvale {

QString ProgramVersion()
{
    return QStringLiteral(PINVALE_VERSION_TEXT);
}

std::optional<QString> GetFileVersion(const QString& fileName, QString* error)
{
    // A missing file gives an empty canonical path, which is checked first so that it never
    // matches the program.
    const QString file = QFileInfo(fileName).canonicalFilePath();
    if (!file.isEmpty() && file == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return ProgramVersion();
    if (error)
        *error = QStringLiteral("Can't get file version info for ") + fileName;
    return std::nullopt;
}

} // namespace pinvale
