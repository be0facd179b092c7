#pragma once

class QSqlDatabase;

namespace pinvale {

// How long a write waits for a row another machine is changing before it gives up.
inline constexpr int kLockTimeoutSeconds = 5;

// The data module's transaction on a database that several machines share: read committed with record versions,
// so that every read after another machine's commit sees it (commit-retaining keeps cursors as before), and waiting
// on a locked row at most kLockTimeoutSeconds.
//
// Qt's QIBASE driver starts its transaction with the engine's defaults (a snapshot, waiting on a lock for ever) and
// takes no transaction parameters. This library therefore defines isc_start_transaction, the client call the
// driver makes, and starts the transaction of a connection registered here with the parameters above; every other
// call goes on unchanged to the client library.
void useSharedTransaction(const QSqlDatabase& db);
// A database file this process alone opens: a snapshot, as the engine's defaults have it, but a wait on a lock ends
// after kLockTimeoutSeconds instead of never. Only another connection of this same process can hold such a lock (the
// set-up's claim on the settings row while the upgrade runs, say), which would otherwise wait on this one for ever.
void useLocalTransaction(const QSqlDatabase& db);
// A connection that only reads (the engine tools): its transactions are read-only, so any write is refused.
void useReadOnlyTransaction(const QSqlDatabase& db);
void forgetSharedTransaction(const QSqlDatabase& db);

} // namespace pinvale
