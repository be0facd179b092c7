#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pinvale {

class TDM;

struct UpgradeOptions
{
    bool newInstall = false;                           // skips the repairs meant for data of older versions
    std::function<void(const QString&)> showStatus;    // status window text
    // Runs before each object step (1..6); returning false fails that step with `error` (a seam for tests).
    std::function<bool(int step, QString* error)> beforeStep;
};

// updateDB: brings any database to the current schema: missing columns and tables, repairs of data written by
// older versions, then the stored procedures and triggers in six committed steps. `progress` counts the steps
// completed in this run; on failure the failing step's work is rolled back and the error returned.
bool updateDB(TDM& dm, int& progress, QString* error = nullptr, const UpgradeOptions& options = {});

// The columns older databases lack, as (table, column) in the order the upgrade adds them. Each is added with the
// type its table source declares.
QList<std::pair<QString, QString>> upgradeAddedColumns();

// The tables older databases lack, in the order the upgrade makes them (each with its indexes, as its table
// source declares them).
QStringList upgradeAddedTables();

// The objects each of the six steps installs, by name.
QStringList upgradeStepObjects(int step);

// Told about a column or index change the database refused (the status window shows it).
using SkippedChangeFn = std::function<void(const QString&)>;

// alter_tables: makes the missing tables of upgradeAddedTables(), adds missing columns and indexes and drops obsolete
// columns. A change the database refuses (an old
// object still using a column to drop, say) is undone, reported to `skipped` and passed over: the upgrade goes on.
void alter_tables(TDM& dm, const SkippedChangeFn& skipped = {});
// massage_tables: the data repairs and the ROSTER table.
bool massage_tables(TDM& dm, bool newInstall, QString* error = nullptr);

// The card backs' text column of an older database (VARCHAR(1400)) becomes a text blob with every value kept. Safe
// to run again, also after a run that was broken off.
bool widenCardText(TDM& dm, QString* error = nullptr);

// Adds `colname` with type `typequal` to `tabname` when the catalogue lacks it. False, with the change undone, when
// the database refuses it.
bool check_add_table_column(TDM& dm, const QString& tabname, const QString& colname, const QString& typequal,
                            QString* error = nullptr);
// Drops `colname` from `tabname` when the catalogue lists it. False, with the change undone, when the database
// refuses it (an object still uses the column).
bool drop_table_column(TDM& dm, const QString& tabname, const QString& colname, QString* error = nullptr);

} // namespace pinvale
