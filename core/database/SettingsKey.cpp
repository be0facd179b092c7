#include "core/database/SettingsKey.h"

#include "core/database/SharedTransaction.h"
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

// A change of the key waits for every lock on the settings row: another machine's start, or this start's own claim
// on the row while the upgrade runs (makeDatabase's set-up). Its failure says so instead of the engine's word.
bool changeCommitted(TDM& dm, QString* error)
{
    if (dm.commitRetaining(error))
        return true;
    if (error && dm.lastFailureWasBusy())
        *error = QStringLiteral("the change of the settings table's key %1 waited %2 s for the lock on the settings "
                                "row and was given up (a start holds the row while it sets the database up)")
                     .arg(kKeyName)
                     .arg(kLockTimeoutSeconds);
    return false;
}

} // namespace

bool keepOneSettingsRow(TDM& dm, QString* error)
{
    const QVariant rows = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY"), {}, error);
    if (!rows.isValid())
        return false;
    if (rows.toInt() > 1 && !(dm.execText(kKeepFirstRow, error) && changeCommitted(dm, error)))
        return undone(dm);
    const QVariant unique = dm.scalar(
        QStringLiteral("SELECT COALESCE(RDB$UNIQUE_FLAG, 0) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {kKeyName});
    if (unique.isValid() && unique.toInt() == 1)
        return true;
    // Made again from a statement that is not unique, the key would be changed at every start, each time waiting
    // for the lock on the row.
    const QString statement = uniqueKeyStatement();
    if (!statement.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive)) {
        if (error)
            *error = statement.isEmpty()
                         ? QStringLiteral("the settings table's source declares no key %1").arg(kKeyName)
                         : QStringLiteral("the settings table's key %1 is not declared unique in the table's source "
                                          "(\"%2\")")
                               .arg(kKeyName, statement.simplified());
        return false;
    }
    // The old key goes and the unique one comes with one commit: a refused change leaves the old key.
    if (unique.isValid() && !dm.exec(QStringLiteral("DROP INDEX %1").arg(kKeyName), {}, error))
        return undone(dm);
    return (dm.exec(statement, {}, error) && changeCommitted(dm, error)) || undone(dm);
}

} // namespace pinvale
