#include "core/database/TableCatalogue.h"

#include "core/database/SqlResource.h"
#include "core/database/TDM.h"

#include <QSqlQuery>

namespace pinvale {

QStringList tableNames()
{
    return readResourceList(QStringLiteral(":/sql/tables/tables.list"));
}

QStringList tableStatements(const QString& table)
{
    QStringList statements;
    const QString text = readSqlResource(QStringLiteral("tables/%1.sql").arg(table));
    for (const QString& part : text.split(u';')) {
        const QString statement = part.trimmed();
        if (!statement.isEmpty())
            statements << statement;
    }
    return statements;
}

QList<ColumnDeclaration> declaredColumns(const QString& table)
{
    static const QStringList constraintWords{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                             QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                             QStringLiteral("CHECK")};
    QList<ColumnDeclaration> columns;
    for (const QString& statement : tableStatements(table)) {
        if (!statement.startsWith(QStringLiteral("CREATE TABLE")))
            continue;
        const qsizetype open = statement.indexOf(u'(');
        const qsizetype close = statement.lastIndexOf(u')');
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
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            item += c;
        }
        items << item;
        for (const QString& declaration : std::as_const(items)) {
            const QString text = declaration.simplified();
            const QString name = text.section(u' ', 0, 0).toUpper();
            if (name.isEmpty() || constraintWords.contains(name))
                continue;
            columns.append({name, text.section(u' ', 1)});
        }
    }
    return columns;
}

std::optional<QString> declaredType(const QString& table, const QString& column)
{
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
            if (!dm.exec(statement, {}, error) || !dm.commitRetaining(error))
                return false;
        }
    }
    return true;
}

bool columnExists(TDM& dm, const QString& table, const QString& column)
{
    QSqlQuery query(dm.db());
    query.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS "
                                 "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"));
    query.addBindValue(table.toUpper());
    query.addBindValue(column.toUpper());
    return query.exec() && query.next();
}

} // namespace pinvale
