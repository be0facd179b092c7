#pragma once

#include <QString>

#include <optional>

namespace pinvale {

// The program's version as four numbers joined by "." (major.minor.patch.tweak), compiled in from the build.
QString ProgramVersion();

// The version of a program file. Only the program itself carries a version; for any other file the result is
// empty and `error` reads "Can't get file version info for " + the file name.
std::optional<QString> GetFileVersion(const QString& fileName, QString* error = nullptr);

} // namespace pinvale
