#pragma once

class QSqlError;
class QString;

namespace pinvale {

// True when a statement or commit failed because the database file could not be written or read (the engine's I/O
// error, such as a full disk): every later write fails alike, so a run of many writes stops there instead of
// listing each of them.
bool isStorageFailure(const QSqlError& error);
// The same for the error text a failed write passed on.
bool isStorageFailure(const QString& errorText);

} // namespace pinvale
