#pragma once

#include "core/database/TDM.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the engine tools share: opening the database they are given, CSV lines on standard output and errors on
// standard error with a non-zero exit.
namespace pinvale::tools {

// Exit codes: 1 for bad arguments or input, 2 when the database cannot be opened or read.
inline constexpr int kBadInput = 1;
inline constexpr int kDatabaseError = 2;

// Writes "tool: message" to standard error.
void warn(const QString& message);

// Writes "tool: message" to standard error and returns `code`.
int fail(const QString& message, int code = kBadInput);

// Opens DB as the program's embedded login does; read-only when the tool only reads. The file must exist.
bool openDatabase(TDM& dm, const QString& path, bool readOnly, QString* error);

// One CSV line on standard output (UTF-8, text fields quoted when they need it, CR LF).
void printLine(const QStringList& fields);

// A whole number from an argument, or nothing.
std::optional<int> wholeNumber(const QString& text);

} // namespace pinvale::tools
