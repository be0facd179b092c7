#pragma once

#include "core/database/DatabaseLogin.h"

#include <QString>

namespace pinvale {

// Points the embedded engine's lock and scratch folders into the base folder, unless the environment already
// names them. Must run before the first connection of the process.
void prepareFirebirdEnvironment();

// Creates an empty database file (UTF-8, dialect 3) at `path` on this machine. Fails when the file exists.
bool createDatabaseFile(const QString& path, QString* error = nullptr);

// Creates a complete new database at `location` (a file on this machine, or a server location) as `login`: the
// database, every table with its indexes and the settings row, stamped kStampBeingMade. The procedures, triggers
// and the current stamp follow at the first start (awaitDatabaseSetUp).
bool createNewDatabase(const QString& location, const Credentials& login, QString* error = nullptr);

// Removes a database made by this run (a file on this machine, or a server database dropped as `login`).
void removeDatabase(const QString& location, const Credentials& login);

// Whether a server database can be opened with `login`.
enum class ServerDatabaseState { Opens, Missing, Refused };
ServerDatabaseState probeServerDatabase(const QString& location, const Credentials& login, QString* error = nullptr);

} // namespace pinvale
