#include "core/database/TableCatalogue.h"

#include "core/database/SqlResource.h"
#include "core/database/TDM.h"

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
    return dm.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS "
                                    "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                     {table.toUpper(), column.toUpper()})
        .isValid();
}

} // namespace pinvale
