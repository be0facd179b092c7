#include "core/database/SharedTransaction.h"

#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <cstdarg>
#include <optional>
#include <vector>

#include <ibase.h>

namespace pinvale {

namespace {

// One database of a multi-database start, as the client library's isc_start_multiple takes it.
struct TransactionTarget
{
    isc_db_handle* database;
    int parametersLength;
    const char* parameters;
};

constexpr char kSharedParameters[] = {
    isc_tpb_version3, isc_tpb_write,        isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait,
    isc_tpb_lock_timeout, 1, kLockTimeoutSeconds,
};

QMutex registryLock;
QSet<isc_db_handle>& registry()
{
    static QSet<isc_db_handle> handles;
    return handles;
}

std::optional<isc_db_handle> handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle))
        return std::nullopt;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

bool isShared(const isc_db_handle* database)
{
    const QMutexLocker locker(&registryLock);
    return database && registry().contains(*database);
}

} // namespace

void useSharedTransaction(const QSqlDatabase& db)
{
    if (const auto handle = handleOf(db)) {
        const QMutexLocker locker(&registryLock);
        registry().insert(*handle);
    }
}

void forgetSharedTransaction(const QSqlDatabase& db)
{
    if (const auto handle = handleOf(db)) {
        const QMutexLocker locker(&registryLock);
        registry().remove(*handle);
    }
}

} // namespace pinvale

extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaction,
                                                              short count, ...)
{
    std::vector<pinvale::TransactionTarget> targets(count > 0 ? count : 0);
    va_list arguments;
    va_start(arguments, count);
    for (pinvale::TransactionTarget& target : targets) {
        target.database = va_arg(arguments, isc_db_handle*);
        target.parametersLength = va_arg(arguments, int);
        target.parameters = va_arg(arguments, const char*);
        // Only a start with the engine's defaults is changed: parameters a caller chose stay its own.
        if (target.parametersLength == 0 && pinvale::isShared(target.database)) {
            target.parametersLength = sizeof pinvale::kSharedParameters;
            target.parameters = pinvale::kSharedParameters;
        }
    }
    va_end(arguments);
    return isc_start_multiple(status, transaction, count, targets.data());
}
