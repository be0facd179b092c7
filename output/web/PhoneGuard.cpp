/*
 * Limits how often phones may write and shuts out addresses that keep sending unknown keys, all
 * under one mutex so the server's threads can call it at once. Each key and address keeps a deque
 * of request times, trimmed to its window by `within` on each check. `prune` runs before each
 * count, so the tables stay bounded. For a shut-out address, `shutOutKey` checks the cached issued
 * keys, and only one reread is allowed in flight. After a `ReadKeys`, the caller must call
 * `keysRead`, which clears the in-flight flag; until then every other unknown key is `Refused`.
 */
#include "output/web/PhoneGuard.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>

namespace pinvale::web {

namespace {

constexpr qint64 kSecond = 1000;
// Entries kept per table before the ones with nothing left are dropped.
constexpr qsizetype kPruneAbove = 4096;

// The static timer starts on the first call, so the times are milliseconds since then.
qint64 steadyNow()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

// An empty clock falls back to `steadyNow`.
PhoneGuard::PhoneGuard(PhoneGuardLimits limits, Clock clock)
    : m_limits(limits), m_clock(clock ? std::move(clock) : Clock(steadyNow))
{
}

// Times are pushed in rising order, so the stale ones sit at the front. A time exactly one window
// old is dropped: with a window of 1000 and now 5000, 4000 goes and 4001 stays.
int PhoneGuard::within(std::deque<qint64>& times, qint64 now, qint64 window)
{
    while (!times.empty() && times.front() <= now - window)
        times.pop_front();
    return static_cast<int>(times.size());
}

void PhoneGuard::prune(qint64 now)
{
    // A table is gone through only once it has doubled since it was last: the passes cost no more than the
    // entries added, however fast a guest adds them.
    const auto pruneTable = [now](Counts& counts, qint64 window) {
        // With `pruneAt` 0, the first pass runs at 4097 entries. If 5000 remain after it, the next
        // pass waits until there are more than 10000.
        if (counts.times.size() <= std::max(kPruneAbove, counts.pruneAt))
            return;
        for (auto it = counts.times.begin(); it != counts.times.end();)
            it = within(it.value(), now, window) == 0 ? counts.times.erase(it) : std::next(it);
        counts.pruneAt = 2 * counts.times.size();
    };
    pruneTable(m_keyWrites, kSecond);
    pruneTable(m_addressWrites, kSecond);
    pruneTable(m_unknown, m_limits.unknownWindowMs);
    if (m_blockedUntil.size() > std::max(kPruneAbove, m_blockedPruneAt)) {
        for (auto it = m_blockedUntil.begin(); it != m_blockedUntil.end();)
            it = it.value() <= now ? m_blockedUntil.erase(it) : std::next(it);
        m_blockedPruneAt = 2 * m_blockedUntil.size();
    }
}

bool PhoneGuard::blocked(const QHostAddress& address)
{
    // This only reads and does not prune, so an expired block lingers until a pass of `prune`
    // drops it.
    const QMutexLocker lock(&m_mutex);
    const auto found = m_blockedUntil.constFind(address.toString());
    return found != m_blockedUntil.constEnd() && m_clock() < found.value();
}

bool PhoneGuard::allowWrite(const QHostAddress& address, const QString& key)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    prune(now);
    std::deque<qint64>& byAddress = m_addressWrites.times[address.toString()];
    std::deque<qint64>& byKey = m_keyWrites.times[key];
    // Both limits are checked before either time is pushed, so a refused write counts against
    // neither.
    if (within(byAddress, now, kSecond) >= m_limits.writesPerAddress || within(byKey, now, kSecond) >= m_limits.writesPerKey)
        return false;
    byAddress.push_back(now);
    byKey.push_back(now);
    return true;
}

bool PhoneGuard::unknownKey(const QHostAddress& address)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    prune(now);
    const QString who = address.toString();
    std::deque<qint64>& tries = m_unknown.times[who];
    // The try is pushed before the check, so with the defaults the 20th try within 60 s blocks the
    // address.
    tries.push_back(now);
    if (within(tries, now, m_limits.unknownWindowMs) < m_limits.unknownKeys)
        return false;
    // Cleared so that once the block ends, counting starts again from zero.
    tries.clear();
    m_blockedUntil[who] = now + m_limits.blockMs;
    return true;
}

ShutOutKey PhoneGuard::shutOutKey(const QString& key)
{
    const QMutexLocker lock(&m_mutex);
    if (m_issued.contains(key))
        return ShutOutKey::Issued;
    const qint64 now = m_clock();
    // `m_issuedReadAt` is set when a read starts, so the interval counts from the start of the
    // last read, failed ones included.
    if (m_issuedReading || (m_issuedReadAt && now - *m_issuedReadAt < m_limits.issuedReadMs))
        return ShutOutKey::Refused;
    m_issuedReading = true;
    m_issuedReadAt = now;
    return ShutOutKey::ReadKeys;
}

bool PhoneGuard::keysRead(std::optional<QSet<QString>> keys, const QString& key)
{
    const QMutexLocker lock(&m_mutex);
    // A failed read keeps the old set.
    m_issuedReading = false;
    if (keys)
        m_issued = std::move(*keys);
    return m_issued.contains(key);
}

} // namespace pinvale::web
