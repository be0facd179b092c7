/*
 * Reads the table sources from the resources (a list of table names and, per table, an SQL text
 * expanded from its template and cut into statements) and derives from them the declared columns,
 * the full creation run and the upgrade statements. `createTables` runs every statement of every
 * table in list order. `missingTableStatements` reads the RDB$ system tables once into name sets
 * and compares each table's statements against them. `declaredColumns` parses the CREATE TABLE
 * bodies that `missingTableStatements` turns into ALTER TABLE ADD statements. `columnExists` asks
 * the catalogue directly for one column.
 */
#include "core/database/TableCatalogue.h"

#include "core/database/SqlResource.h"
#include "core/database/SqlTemplate.h"
#include "core/database/TDM.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>

namespace pinvale {

QStringList tableNames()
{
    return readResourceList(QStringLiteral(":/sql/tables/tables.list"));
}

QStringList tableStatements(const QString& table)
{
    QStringList statements;
    // Columns repeated per hole or per game are written once, in the template language the procedures use.
    const QString text = expandSqlTemplate(readSqlResource(QStringLiteral("tables/%1.sql").arg(table)));
    // Every semicolon ends a statement, and each piece is trimmed; the piece after the final
    // semicolon is usually blank and is dropped.
    for (const QString& part : text.split(u';')) {
        const QString statement = part.trimmed();
        if (!statement.isEmpty())
            statements << statement;
    }
    return statements;
}

QList<ColumnDeclaration> declaredColumns(const QString& table)
{
    // Leading words of table-level constraints; these are items of the body but not columns.
    static const QStringList constraintWords{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                             QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                             QStringLiteral("CHECK")};
    QList<ColumnDeclaration> columns;
    for (const QString& statement : tableStatements(table)) {
        // Only CREATE TABLE statements declare columns; CREATE INDEX and the others are skipped.
        // The prefix check is case-sensitive.
        if (!statement.startsWith(QStringLiteral("CREATE TABLE")))
            continue;
        // The body runs from the first '(' to the last ')', so the parentheses of the column types
        // stay inside it.
        const qsizetype open = statement.indexOf(u'(');
        const qsizetype close = statement.lastIndexOf(u')');
        // A statement without a well-formed body gives no columns.
        if (open < 0 || close < open)
            continue;
        // Split the body at the commas outside parentheses: NUMERIC(15,2) is one type.
        QStringList items;
        QString item;
        int depth = 0;
        for (const QChar c : QStringView(statement).sliced(open + 1, close - open - 1)) {
            if (c == u',' && depth == 0) {
                items << item;
                item.clear();
                continue;
            }
            // depth counts open parentheses, so in "SCORE NUMERIC(15,2), NAME VARCHAR(40)" only
            // the comma at depth 0 splits, giving two items.
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            item += c;
        }
        // The last item has no comma after it, so it is added once the loop ends.
        items << item;
        for (const QString& declaration : std::as_const(items)) {
            // simplified() turns newlines and runs of blanks into single spaces, which lets
            // section() split at one space.
            const QString text = declaration.simplified();
            // The name is upper-cased to match the upper-case names the catalogue comparisons
            // below use.
            const QString name = text.section(u' ', 0, 0).toUpper();
            if (name.isEmpty() || constraintWords.contains(name))
                continue;
            // The type is all the text after the name, so "SCORE NUMERIC(15,2) NOT NULL" gives the
            // type "NUMERIC(15,2) NOT NULL", which ALTER TABLE ADD then reuses whole.
            columns.append({name, text.section(u' ', 1)});
        }
    }
    return columns;
}

std::optional<QString> declaredType(const QString& table, const QString& column)
{
    // Each call parses the table source again; the first case-insensitive name match wins.
    for (const ColumnDeclaration& declared : declaredColumns(table)) {
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0)
            return declared.type;
    }
    return std::nullopt;
}

bool createTables(TDM& dm, QString* error)
{
    for (const QString& table : tableNames()) {
        for (const QString& statement : tableStatements(table)) {
            // Committing after each statement lets later statements use the objects made before
            // them; the first failure stops the run, and what was already committed stays.
            if (!dm.exec(statement, {}, error) || !dm.commitRetaining(error))
                return false;
        }
    }
    return true;
}

namespace {

// The names one catalogue query gives in its first column (trimmed), or nothing when it failed.
std::optional<QSet<QString>> catalogueNames(TDM& dm, const QString& sql, QString* error)
{
    const auto rows = dm.rows(sql, {}, error);
    if (!rows)
        return std::nullopt;
    QSet<QString> names;
    for (const QSqlRecord& row : *rows)
        names.insert(row.value(0).toString().trimmed());
    return names;
}

} // namespace

std::optional<QStringList> missingTableStatements(TDM& dm, QString* error)
{
    // Only user tables: a system flag of 0 (or null) and no view definition.
    const auto tables = catalogueNames(dm,
                                       QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"),
                                       error);
    // Keys of the form "TABLE.COLUMN", built the same way as the lookup key below.
    const auto columns = catalogueNames(
        dm,
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
        error);
    const auto indexes = catalogueNames(dm, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES"), error);
    const auto generators = catalogueNames(dm, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS"), error);
    // All four queries run first; a failure in any of them gives nothing.
    if (!tables || !columns || !indexes || !generators)
        return std::nullopt;
    // Captures the index name after an optional UNIQUE and an optional direction word.
    static const QRegularExpression indexStatement(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression generatorStatement(QStringLiteral("^CREATE\\s+(?:GENERATOR|SEQUENCE)\\s+(\\w+)"),
                                                       QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    for (const QString& table : tableNames()) {
        const bool tableMissing = !tables->contains(table);
        for (const QString& statement : tableStatements(table)) {
            // A missing table gets every statement of its source, in order.
            if (tableMissing) {
                statements << statement;
            } else if (statement.startsWith(QStringLiteral("CREATE TABLE"), Qt::CaseInsensitive)) {
                for (const ColumnDeclaration& column : declaredColumns(table))
                    if (!columns->contains(table + u'.' + column.name))
                        statements << QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table, column.name, column.type);
            } else if (const auto index = indexStatement.match(statement); index.hasMatch()) {
                // The captured name is upper-cased to match the catalogue's names.
                if (!indexes->contains(index.captured(1).toUpper()))
                    statements << statement;
            } else if (const auto generator = generatorStatement.match(statement); generator.hasMatch()) {
                // Statements of an existing table that are neither CREATE TABLE, index nor
                // generator statements add nothing.
                if (!generators->contains(generator.captured(1).toUpper()))
                    statements << statement;
            }
        }
    }
    return statements;
}

bool columnExists(TDM& dm, const QString& table, const QString& column)
{
    // Both names are upper-cased to match the catalogue, and the column counts as present when the
    // query gives a valid value.
    return dm.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS "
                                    "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                     {table.toUpper(), column.toUpper()})
        .isValid();
}

} // namespace pinvale
