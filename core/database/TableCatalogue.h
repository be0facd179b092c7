#pragma once

#include <QString>
#include <QStringList>

namespace pinvale {

class TDM;

// The tables of a new database, in creation order.
QStringList tableNames();

// The statements (CREATE TABLE, CREATE INDEX) that create one table.
QStringList tableStatements(const QString& table);

// Creates every table with its indexes, committing after each statement.
bool createTables(TDM& dm, QString* error = nullptr);

// True when the catalogue lists `column` in `table` (names in upper case).
bool columnExists(TDM& dm, const QString& table, const QString& column);

} // namespace pinvale
