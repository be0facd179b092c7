#pragma once

#include <QString>

class QSqlError;

namespace pinvale {

// True when a statement failed because another connection holds the rows it writes (a lock that did not come free
// within the lock timeout, or a change committed under it).
bool isLockConflict(const QSqlError& error);

// The message for a write that met another machine's change: it names what the statement writes, taken from its
// target table or procedure through a fixed table of descriptions.
QString busyMessage(const QString& sql);

} // namespace pinvale
