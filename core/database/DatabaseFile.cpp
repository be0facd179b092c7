#include "core/database/DatabaseFile.h"

#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"

#include <QDir>
#include <QFileInfo>

#include <ibase.h>

namespace pinvale {

void prepareFirebirdEnvironment()
{
    const QString base = paths::baseFolder();
    for (const char* variable : {"FIREBIRD_LOCK", "FIREBIRD_TMP"}) {
        if (qEnvironmentVariableIsSet(variable))
            continue;
        const QString folder = base + (qstrcmp(variable, "FIREBIRD_LOCK") == 0 ? "/fblock" : "/fbtmp");
        paths::ensureFolder(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
}

static QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor)) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

bool createDatabaseFile(const QString& path, QString* error)
{
    prepareFirebirdEnvironment();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        if (error)
            *error = QStringLiteral("The database file %1 already exists.").arg(absolute);
        return false;
    }
    if (!paths::ensureFolder(QFileInfo(absolute).absolutePath())) {
        if (error)
            *error = QStringLiteral("Cannot create the folder of %1.").arg(absolute);
        return false;
    }
    // The path is the only outside value in this statement: quotes inside it are doubled.
    QString quoted = absolute;
    quoted.replace(u'\'', QStringLiteral("''"));
    const QByteArray statement =
        QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8")
            .arg(quoted)
            .toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    isc_dsql_execute_immediate(status, &database, &transaction, 0, statement.constData(), SQL_DIALECT_V6, nullptr);
    if (status[0] == 1 && status[1]) {
        if (error)
            *error = statusText(status);
        return false;
    }
    isc_detach_database(status, &database);
    QFile::setPermissions(absolute, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool createNewDatabase(const QString& path, QString* error)
{
    if (!createDatabaseFile(path, error))
        return false;
    TDM dm(QStringLiteral("pinvale-create"));
    if (!dm.open(path, QStringLiteral("SYSDBA"), QString(), error))
        return false;
    const bool created = createTables(dm, error);
    dm.close();
    if (!created)
        QFile::remove(path);
    return created;
}

} // namespace pinvale
