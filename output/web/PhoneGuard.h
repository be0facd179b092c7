#pragma once

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// What bounds the phones' requests beyond the server's own limits: writes a second per key and per address, and an
// address that tries many keys the program never gave out is shut out for a while (a key is 128 random bits, so
// guessing is hopeless; counting it makes trying cost the guesser). An address shut out still reaches the database
// with a key the program gave out (a clubhouse's phones share one address with whoever guesses there): checked in
// memory against the keys as last read, which are read again at most once each `issuedReadMs`, however many
// requests come, so that a shut-out address costs the database nothing more. Safe to call from the server's
// threads at once.
namespace pinvale::web {

struct PhoneGuardLimits
{
    int writesPerKey = 10;      // a second: a group of four saving a hole each and a phone retrying
    int writesPerAddress = 100; // a second: many phones behind one address of the club's network
    int unknownKeys = 20;       // within unknownWindowMs from one address ...
    qint64 unknownWindowMs = 60 * 1000;
    qint64 blockMs = 5 * 60 * 1000; // ... shut that address out this long
    qint64 issuedReadMs = 1000;     // the keys the program gave out read again at most this often
};

// What an address shut out may do with a key.
enum class ShutOutKey
{
    Issued,   // a key the program gave out, as last read: it goes on as from any address
    ReadKeys, // not among them, and it is time to read them again: the caller reads them and hands them in
    Refused,  // not among them, read lately (or being read): answered at once, without the database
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

    // For an address shut out: `key` against the keys the program gave out as last read.
    ShutOutKey shutOutKey(const QString& key);
    // The keys read after a `ReadKeys` (nothing when the read failed); whether `key` is among them.
    bool keysRead(std::optional<QSet<QString>> keys, const QString& key);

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
    QSet<QString> m_issued;
    std::optional<qint64> m_issuedReadAt; // when the keys were last read (or are being read)
    bool m_issuedReading = false;
};

} // namespace pinvale::web
