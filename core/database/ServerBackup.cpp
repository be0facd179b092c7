#include "core/database/ServerBackup.h"
#include "core/util/ErrorOut.h"

#include "core/database/BackupCopies.h"
#include "core/database/DatabaseLocation.h"
#include "core/database/FirebirdClient.h"
#include "core/util/AppPaths.h"
#include "core/util/TerminationSignals.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace pinvale {

namespace {

// The services manager attachment, detached when it goes out of scope.
class ServiceAttachment
{
public:
    ServiceAttachment(const QString& name, const Credentials& login)
    {
        ParameterBlock parameters{isc_spb_version, isc_spb_current_version};
        parameters.text(isc_spb_user_name, login.user);
        if (!login.password.isEmpty())
            parameters.text(isc_spb_password, login.password);
        QByteArray serviceName = name.toUtf8();
        const TerminationSignalsHeld held;
        isc_service_attach(m_status, 0, serviceName.data(), &m_handle, parameters.size(), parameters.data());
    }
    ~ServiceAttachment()
    {
        if (m_handle) {
            ISC_STATUS_ARRAY status{};
            isc_service_detach(status, &m_handle);
        }
    }
    ServiceAttachment(const ServiceAttachment&) = delete;
    ServiceAttachment& operator=(const ServiceAttachment&) = delete;

    bool failed() const { return clientFailed(m_status); }
    QString errorText() const { return clientStatusText(m_status); }
    isc_svc_handle* handle() { return &m_handle; }
    ISC_STATUS* status() { return m_status; }

private:
    isc_svc_handle m_handle = 0;
    ISC_STATUS_ARRAY m_status{};
};

// Reads the service's output to its end into `file`, counting the bytes in `received`. The output of a backup to
// "stdout" is the backup itself; it has ended when the service answers with nothing more and no truncation mark.
bool receiveBackup(ServiceAttachment& service, QFile& file, qint64& received, QString* error)
{
    const char request[] = {isc_info_svc_to_eof};
    std::vector<char> buffer(32 * 1024);
    for (;;) {
        isc_service_query(service.status(), service.handle(), nullptr, 0, nullptr, sizeof request, request,
                          static_cast<unsigned short>(buffer.size()), buffer.data());
        if (service.failed())
            return fail(error, service.errorText());
        const char* item = buffer.data();
        if (*item++ != isc_info_svc_to_eof)
            return fail(error, QStringLiteral("The backup service sent an answer this program cannot read."));
        const int length = isc_vax_integer(item, 2);
        item += 2;
        if (length > 0 && file.write(item, length) != length)
            return fail(error, QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        received += length;
        item += length;
        // The service marks a full buffer as truncated; an empty answer without the mark is the end.
        if (*item != isc_info_truncated && length == 0)
            return true;
    }
}

} // namespace

bool backupServerDatabase(const QString& location, const Credentials& login, const QString& target, QString* error)
{
    const DatabaseLocation where = parseDatabaseLocation(location);
    if (!where.onServer())
        return fail(error, QStringLiteral("%1 is no server location.").arg(location));

    paths::ensureFolder(QFileInfo(target).absolutePath());
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    ServiceAttachment service(where.serviceManager(), login);
    bool received = false;
    qint64 length = 0;
    QString why;
    if (service.failed()) {
        why = service.errorText();
    } else {
        ParameterBlock start{isc_action_svc_backup};
        start.longText(isc_spb_dbname, where.path).longText(isc_spb_bkp_file, QStringLiteral("stdout"));
        isc_service_start(service.status(), service.handle(), nullptr, start.size(), start.data());
        if (service.failed())
            why = service.errorText();
        else
            received = receiveBackup(service, file, length, &why);
    }
    // The last bytes reach the disk only now: a full disk or a size limit shows here, and a backup cut short
    // there would not restore.
    if (!file.flush() && received) {
        received = false;
        why = QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString());
    }
    file.close();
    if (received && file.error() != QFileDevice::NoError) {
        received = false;
        why = QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString());
    }
    const qint64 written = QFileInfo(partial).size();
    if (received && length == 0) {
        received = false;
        why = QStringLiteral("The server sent no backup.");
    } else if (received && written != length) {
        received = false;
        why = QStringLiteral("%1 holds %2 bytes of the %3 the server sent.").arg(partial).arg(written).arg(length);
    }
    if (!received) {
        QFile::remove(partial);
        return fail(error, QStringLiteral("Cannot back up %1 to %2: %3").arg(location, target, why));
    }
    return replaceBackup(partial, target, error);
}

} // namespace pinvale
