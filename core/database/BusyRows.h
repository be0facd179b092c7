#pragma once

#include <QString>

#include <functional>

class QSqlError;

namespace pinvale {

class TDM;

// True when a statement failed because another connection holds the rows it writes (a lock that did not come free
// within the lock timeout, or a change committed under it).
bool isLockConflict(const QSqlError& error);

// The message for a write that met another machine's change: it names what the statement writes, taken from its
// target table or procedure through a fixed table of descriptions.
QString busyMessage(const QString& sql);

// How often a step that meets another machine's change is tried in all.
inline constexpr int kBusyAttempts = 4;

// Runs `step` again each time it fails on what another machine is changing at this moment, at most kBusyAttempts
// times in all. Each try has waited for that machine's commit, so the step, which reads before it writes, sees its
// work and may find itself done. The engine has undone the failed statement; what the step wrote before it stays
// pending, and the step reads that too.
bool retryWhileBusy(TDM& dm, const std::function<bool(QString*)>& step, QString* error = nullptr);

} // namespace pinvale
