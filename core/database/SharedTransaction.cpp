#include "core/database/SharedTransaction.h"

#include <QMutex>
#include <QHash>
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

// The engine's defaults (a snapshot that waits on a lock), the wait bounded as on a shared database.
constexpr char kLocalParameters[] = {
    isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait, isc_tpb_lock_timeout, 1, kLockTimeoutSeconds,
};

constexpr char kReadOnlyParameters[] = {
    isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait,
};

struct TransactionParameters
{
    const char* parameters;
    int length;
};

QMutex registryLock;
QHash<isc_db_handle, TransactionParameters>& registry()
{
    static QHash<isc_db_handle, TransactionParameters> handles;
    return handles;
}

std::optional<isc_db_handle> handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle))
        return std::nullopt;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

std::optional<TransactionParameters> parametersOf(const isc_db_handle* database)
{
    const QMutexLocker locker(&registryLock);
    if (!database)
        return std::nullopt;
    const auto found = registry().constFind(*database);
    if (found == registry().constEnd())
        return std::nullopt;
    return *found;
}

void registerHandle(const QSqlDatabase& db, TransactionParameters parameters)
{
    if (const auto handle = handleOf(db)) {
        const QMutexLocker locker(&registryLock);
        registry().insert(*handle, parameters);
    }
}

} // namespace

void useSharedTransaction(const QSqlDatabase& db)
{
    registerHandle(db, {kSharedParameters, static_cast<int>(sizeof kSharedParameters)});
}

void useLocalTransaction(const QSqlDatabase& db)
{
    registerHandle(db, {kLocalParameters, static_cast<int>(sizeof kLocalParameters)});
}

void useReadOnlyTransaction(const QSqlDatabase& db)
{
    registerHandle(db, {kReadOnlyParameters, static_cast<int>(sizeof kReadOnlyParameters)});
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
    // The client library's own signature ends its named parameters with a short; its implementation starts the
    // list after it the same way, which the ABIs we build for define.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wvarargs"
    va_start(arguments, count);
#pragma GCC diagnostic pop
    for (pinvale::TransactionTarget& target : targets) {
        target.database = va_arg(arguments, isc_db_handle*);
        target.parametersLength = va_arg(arguments, int);
        target.parameters = va_arg(arguments, const char*);
        // Only a start with the engine's defaults is changed: parameters a caller chose stay its own.
        if (target.parametersLength == 0)
            if (const auto chosen = pinvale::parametersOf(target.database)) {
                target.parametersLength = chosen->length;
                target.parameters = chosen->parameters;
            }
    }
    va_end(arguments);
    return isc_start_multiple(status, transaction, count, targets.data());
}
