#pragma once

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QString>

#include <deque>
#include <functional>

// What bounds the phones' requests beyond the server's own limits: writes a second per key and per address, and an
// address that tries many keys the program never gave out is shut out for a while (a key is 128 random bits, so
// guessing is hopeless; counting it makes trying cost the guesser). Safe to call from the server's threads at once.
namespace pinvale::web {

struct PhoneGuardLimits
{
    int writesPerKey = 10;      // a second: a group of four saving a hole each and a phone retrying
    int writesPerAddress = 100; // a second: many phones behind one address of the club's network
    int unknownKeys = 20;       // within unknownWindowMs from one address ...
    qint64 unknownWindowMs = 60 * 1000;
    qint64 blockMs = 5 * 60 * 1000; // ... shut that address out this long
};

class PhoneGuard
{
public:
    // Milliseconds of a clock that never goes back (tests give their own).
    using Clock = std::function<qint64()>;
    explicit PhoneGuard(PhoneGuardLimits limits = {}, Clock clock = {});

    // The address is shut out now.
    bool blocked(const QHostAddress& address);
    // Counts a write of `key` from `address`; false (nothing counted) when either is over its limit this second.
    bool allowWrite(const QHostAddress& address, const QString& key);
    // Counts a key the program does not know from `address`; true when that shuts the address out now (the caller
    // logs it).
    bool unknownKey(const QHostAddress& address);

private:
    // Times within the window kept, older ones dropped; how many are left.
    static int within(std::deque<qint64>& times, qint64 now, qint64 window);
    // Drops whatever has nothing left to count, once a table has grown (a guest sending endless new keys or
    // addresses cannot grow them without bound).
    void prune(qint64 now);

    PhoneGuardLimits m_limits;
    Clock m_clock;
    QMutex m_mutex;
    struct Counts
    {
        QHash<QString, std::deque<qint64>> times;
        qsizetype pruneAt = 0; // the size that makes the next pruning worth its pass
    };
    Counts m_keyWrites, m_addressWrites, m_unknown;
    QHash<QString, qint64> m_blockedUntil;
    qsizetype m_blockedPruneAt = 0;
};

} // namespace pinvale::web
