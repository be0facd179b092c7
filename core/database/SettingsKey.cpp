#include "core/database/SettingsKey.h"

#include "core/database/TDM.h"
#include "core/database/TableCatalogue.h"

namespace pinvale {
namespace {

const QString kKeyName = QStringLiteral("REGISTRY_IDX");

// The key's statement as the table source declares it.
QString uniqueKeyStatement()
{
    for (const QString& statement : tableStatements(QStringLiteral("REGISTRY")))
        if (statement.contains(kKeyName))
            return statement;
    return {};
}

// Every reader of the row reads the table in its stored order and takes the first row: that one is kept.
const QString kKeepFirstRow = QStringLiteral("EXECUTE BLOCK AS "
                                             "DECLARE VARIABLE kept CHAR(8) CHARACTER SET OCTETS; "
                                             "BEGIN "
                                             "  SELECT FIRST 1 RDB$DB_KEY FROM REGISTRY INTO :kept; "
                                             "  DELETE FROM REGISTRY WHERE RDB$DB_KEY <> :kept; "
                                             "END");

bool undone(TDM& dm)
{
    dm.rollbackRetaining();
    return false;
}

} // namespace

bool keepOneSettingsRow(TDM& dm, QString* error)
{
    const QVariant rows = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY"), {}, error);
    if (!rows.isValid())
        return false;
    if (rows.toInt() > 1 && !(dm.execText(kKeepFirstRow, error) && dm.commitRetaining(error)))
        return undone(dm);
    const QVariant unique = dm.scalar(
        QStringLiteral("SELECT COALESCE(RDB$UNIQUE_FLAG, 0) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {kKeyName});
    if (unique.isValid() && unique.toInt() == 1)
        return true;
    // The old key goes and the unique one comes with one commit: a refused change leaves the old key.
    if (unique.isValid() && !dm.exec(QStringLiteral("DROP INDEX %1").arg(kKeyName), {}, error))
        return undone(dm);
    return (dm.exec(uniqueKeyStatement(), {}, error) && dm.commitRetaining(error)) || undone(dm);
}

} // namespace pinvale
