#pragma once

#include <QString>

namespace pinvale {

class TDM;

// The settings table holds one row, and its unique key REGISTRY_IDX on FACILID keeps it so when two machines
// start together on a new database. A database of an earlier version may hold a second row, left by such a start
// before the key was unique: the row the program has been reading stays (the first a plain read of the table
// gives, the one every reader took), the others go, and the key is made unique. A database with one row and the
// unique key is only read, so the upgrade of a new database, run under a start's lock on the row, changes nothing
// here. False with the engine's reason when a change was refused: the stamp stays, and the next upgrade does it.
bool keepOneSettingsRow(TDM& dm, QString* error = nullptr);

} // namespace pinvale
