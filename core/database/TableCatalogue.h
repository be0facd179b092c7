#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {

class TDM;

// The tables of a new database, in creation order.
QStringList tableNames();

// The statements (CREATE TABLE, CREATE INDEX) that create one table.
QStringList tableStatements(const QString& table);

// One column as the table source declares it: its name and the type text after the name ("VARCHAR(40)",
// "DOUBLE PRECISION").
struct ColumnDeclaration
{
    QString name;
    QString type;
};

// The columns of one table in source order. The table sources are the one declaration of every column: a new
// database is created from them and the upgrade adds a missing column with the type found here.
QList<ColumnDeclaration> declaredColumns(const QString& table);

// The declared type of one column, or nothing when the table source has no such column.
std::optional<QString> declaredType(const QString& table, const QString& column);

// Creates every table with its indexes, committing after each statement.
bool createTables(TDM& dm, QString* error = nullptr);

// The statements that make what the table sources declare and the database lacks, in creation order: a missing
// table with everything its source makes, a missing column of a table that is there, a missing index or generator.
// Nothing when the catalogue could not be read (error set).
std::optional<QStringList> missingTableStatements(TDM& dm, QString* error = nullptr);

// True when the catalogue lists `column` in `table` (names in upper case).
bool columnExists(TDM& dm, const QString& table, const QString& column);

} // namespace pinvale
