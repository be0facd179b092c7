#include "core/database/DatabaseFile.h"

#include "core/database/DatabaseLocation.h"
#include "core/database/IcuLookup.h"
#include "core/database/SettingsRow.h"
#include "core/database/FirebirdClient.h"
#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"
#include "core/util/AppPaths.h"
#include "core/util/FileErrors.h"
#include "core/util/TerminationSignals.h"

#include <QDir>
#include <QFileInfo>

namespace pinvale {

void prepareFirebirdEnvironment()
{
    useQuickIcuLookup();
    const QString base = paths::baseFolder();
    for (const char* variable : {"FIREBIRD_LOCK", "FIREBIRD_TMP"}) {
        if (qEnvironmentVariableIsSet(variable))
            continue;
        const QString folder = base + (qstrcmp(variable, "FIREBIRD_LOCK") == 0 ? "/fblock" : "/fbtmp");
        paths::ensureFolder(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
}

// An attachment of this process to a database, detached when it goes.
class HeldAttachment
{
public:
    HeldAttachment() = default;
    ~HeldAttachment() { detach(); }
    HeldAttachment(const HeldAttachment&) = delete;
    HeldAttachment& operator=(const HeldAttachment&) = delete;
    isc_db_handle* handle() { return &m_handle; }
    void detach()
    {
        if (!m_handle)
            return;
        ISC_STATUS_ARRAY status{};
        const TerminationSignalsHeld held;
        isc_detach_database(status, &m_handle);
        m_handle = 0;
    }

private:
    isc_db_handle m_handle = 0;
};

// Creates the empty database through the client call, so the login travels in the parameter block and no
// statement text is built from it. The creation's attachment stays in `attachment`.
static bool createEmptyDatabase(const QString& location, const Credentials& login, HeldAttachment& attachment,
                                QString* error)
{
    prepareFirebirdEnvironment();
    ParameterBlock parameters = loginParameters(login.user, login.password);
    parameters.number(isc_dpb_page_size, 8192).number(isc_dpb_sql_dialect, SQL_DIALECT_V6);
    parameters.text(isc_dpb_set_db_charset, QStringLiteral("UTF8"));
    const QByteArray name = QFile::encodeName(location);
    ISC_STATUS_ARRAY status{};
    const TerminationSignalsHeld held;
    isc_create_database(status, 0, name.constData(), attachment.handle(), parameters.size(), parameters.data(), 0);
    if (clientFailed(status)) {
        if (error)
            *error = clientStatusText(status);
        return false;
    }
    return true;
}

// Attaches to the database with the login in the parameter block; `status` tells how it went.
static void attachDatabase(const QString& location, const Credentials& login, isc_db_handle& database,
                           ISC_STATUS_ARRAY status)
{
    const ParameterBlock parameters = loginParameters(login.user, login.password);
    const QByteArray name = QFile::encodeName(location);
    const TerminationSignalsHeld held;
    isc_attach_database(status, 0, name.constData(), &database, parameters.size(), parameters.data());
}

// Removes a database the creation left half made.
static void dropDatabase(const QString& location, const Credentials& login)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    attachDatabase(location, login, database, status);
    if (!clientFailed(status)) {
        const TerminationSignalsHeld held;
        isc_drop_database(status, &database);
    }
}

void removeDatabase(const QString& location, const Credentials& login)
{
    if (parseDatabaseLocation(location).onServer())
        dropDatabase(location, login);
    else
        QFile::remove(location);
}

bool createDatabaseFile(const QString& path, QString* error)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        if (error)
            *error = QStringLiteral("The database file %1 already exists.").arg(absolute);
        return false;
    }
    if (!makeFolder(QFileInfo(absolute).absolutePath(), error))
        return false;
    HeldAttachment creation;
    if (!createEmptyDatabase(absolute, {QStringLiteral("SYSDBA"), QString()}, creation, error))
        return false;
    creation.detach();
    QFile::setPermissions(absolute, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool createNewDatabase(const QString& location, const Credentials& login, QString* error)
{
    const bool onServer = parseDatabaseLocation(location).onServer();
    // The creation's attachment is held until the tables and the settings row are in: another machine's start that
    // finds the database meanwhile sees this one attached, and waits.
    HeldAttachment creation;
    if (onServer ? !createEmptyDatabase(location, login, creation, error) : !createDatabaseFile(location, error))
        return false;
    bool created = false;
    {
        TDM dm(QStringLiteral("pinvale-create"));
        // The settings row comes with the tables, stamped as being made: a start that finds the database before
        // its procedures and triggers are in sees that it is not whole, and by no means an older version.
        created = dm.open(location, login.user, login.password, error) && createTables(dm, error) &&
                  insertNewSettingsRow(dm, kStampBeingMade, error) && dm.commitRetaining(error);
        dm.close();
    }
    creation.detach();
    if (!created) {
        if (onServer)
            dropDatabase(location, login);
        else
            QFile::remove(location);
    }
    return created;
}

ServerDatabaseState probeServerDatabase(const QString& location, const Credentials& login, QString* error)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    attachDatabase(location, login, database, status);
    if (!clientFailed(status)) {
        const TerminationSignalsHeld held;
        isc_detach_database(status, &database);
        return ServerDatabaseState::Opens;
    }
    if (error)
        *error = clientStatusText(status);
    return isMissingDatabase(status) ? ServerDatabaseState::Missing : ServerDatabaseState::Refused;
}

} // namespace pinvale
