#pragma once

#include <QString>

#include <functional>

class QSqlError;

namespace pinvale {

class TDM;

// True when a statement failed because another connection holds the rows it writes (a lock that did not come free
// within the lock timeout, or a change committed under it).
bool isLockConflict(const QSqlError& error);

// True when an insert or update failed because a unique key already holds its value: the row another machine stored
// first, committed or not (the engine waits for that machine's end before it refuses).
bool isDuplicateKey(const QSqlError& error);

// The message for a write that met another machine's change: it names what the statement writes, taken from its
// target table or procedure through a fixed table of descriptions.
QString busyMessage(const QString& sql);

// How often a step that meets another machine's change is tried in all.
inline constexpr int kBusyAttempts = 4;

// Runs `step` again each time it fails on what another machine is changing at this moment: at least kBusyAttempts
// times in all, and for as long as the engine waits for a row another machine holds (kLockTimeoutSeconds). A row
// is waited for by the engine itself, but a catalogue change (a trigger switched on) that meets another machine's
// uncommitted one fails at once; such a failure is tried again after a short pause, so that either way a try
// meets that machine's commit. Each try after the first begins a new transaction (what is pending is committed
// first), so the step, which reads before it writes, sees that machine's work and may find itself done. The engine
// has undone the failed statement; what the step wrote before it is committed with the rest.
bool retryWhileBusy(TDM& dm, const std::function<bool(QString*)>& step, QString* error = nullptr);

} // namespace pinvale
