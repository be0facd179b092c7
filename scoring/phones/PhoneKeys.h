#pragma once

#include "core/database/Domain.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace pinvale {
class TDM;
}

// Scores from the players' phones: each group of a round's tee sheet gets a scoring key while the round is open to
// phones. The key (128 bits from the system's secure source, as 32 hex digits) is the group's only credential: it
// opens that group's players in that round and nothing else. Closing the round revokes every key: a revoked key is
// kept, so that a phone still holding it is told the round is closed (and reads its card as stored) instead of being
// taken for a guesser; opening the round again gives every group a new key. A group's card can be locked (the
// signed card handed in), which turns its phones read-only. The lock is kept on each player's card of the round, not
// on the key: it lasts through closing and opening the round again, until the chair lifts it. Every write a phone
// makes is kept in a list the desk reads. Stored in PHONEKEYS (one row per key), PHONELOCKS (one row per locked
// card) and PHONEAUDIT; every value is bound.
namespace pinvale::scoring {

struct GroupPlayer
{
    int id = 0;
    QString name; // ZNAME as the tee sheet shows it
};

// A keyed group of a round.
struct PhoneGroup
{
    int group = 0;              // 1, 2, ... in tee order when the round was opened
    QString start;              // as the tee sheet timed it when the round was opened: "8:10", "Hole 5B"
    int startHole = 1;          // the hole the group tees off on: its shotgun hole, or its tee
    QString key;                // 32 lower-case hex digits
    std::vector<int> teams;     // the main event's teams (T0_TM) the group holds
    std::vector<GroupPlayer> players; // the teams' players in the round, in tee order
    bool locked = false;        // a card of the group is locked
    bool revoked = false;       // the round was closed since: the key reads the card, never writes

    // The path a phone opens: "/s/<key>".
    QString path() const { return QStringLiteral("/s/") + key; }
    bool hasPlayer(int playerId) const;
};

// The group a key opens, with its round.
struct KeyedGroup
{
    TournamentKey tournament;
    int round = 1;
    PhoneGroup group;
};

// One write of a phone, as the desk reads it.
struct PhoneWrite
{
    QDateTime at;       // the database server's time of the write
    QString address;    // the phone's network address
    int group = 0;
    int playerId = 0;
    int hole = 0;
    std::optional<int> before, after; // strokes; none for an empty hole
};

// True for a text that has the form of a scoring key (32 lower-case hex digits). Anything else is unknown without a
// look into the database.
bool isScoringKeyText(const QString& text);

// A new key from the system's secure random source; nothing when the source fails.
std::optional<QString> newScoringKey();

class PhoneKeys
{
public:
    explicit PhoneKeys(TDM& dm) : m_dm(dm) {}

    // Opens the round to phones: every group of its tee sheet without a key gets one (a round already open keeps
    // its keys; a group the tee sheet made since gets its own). Committed; false with the reason, nothing stored.
    bool open(const TournamentKey& tournament, int round, QString* error = nullptr);
    // Closes the round to phones: every key of the round is revoked at once. Committed.
    bool close(const TournamentKey& tournament, int round, QString* error = nullptr);
    // The round is open to phones (some group holds a key); nothing when the read failed.
    std::optional<bool> isOpen(const TournamentKey& tournament, int round, QString* error = nullptr) const;
    // Closes the round when every card of it is complete (each player's gross row holds its total), as after the
    // desk posted the last card. True when it closed it now; nothing on failure.
    std::optional<bool> closeWhenComplete(const TournamentKey& tournament, int round, QString* error = nullptr);

    // The round's keyed groups in group order, with their players; empty when the round is closed.
    std::optional<std::vector<PhoneGroup>> groups(const TournamentKey& tournament, int round,
                                                  QString* error = nullptr) const;
    // The group a key opens. Inside nothing when the key is unknown or revoked (no error); nothing at all when the
    // read failed.
    std::optional<std::optional<KeyedGroup>> find(const QString& key, QString* error = nullptr) const;
    // The group a key of this program opened, also once revoked (`group.revoked` then set). Inside nothing only for
    // a key the program never gave out; nothing at all when the read failed.
    std::optional<std::optional<KeyedGroup>> findIssued(const QString& key, QString* error = nullptr) const;
    // Every key the program gave out, open or revoked; nothing when the read failed.
    std::optional<QSet<QString>> issuedKeys(QString* error = nullptr) const;

    // Locks (or unlocks) a group's card, each of its players' cards: its phones may read but no longer write.
    // Committed; false with the reason when the group holds no key (the round closed meanwhile).
    bool setLocked(const TournamentKey& tournament, int round, int group, bool locked, QString* error = nullptr);
    // The players of the round whose cards are locked against the phones.
    std::optional<std::set<int>> lockedPlayers(const TournamentKey& tournament, int round,
                                               QString* error = nullptr) const;

    // Adds a phone's write to the list. Not committed: it belongs to the unit of the write itself.
    bool record(const TournamentKey& tournament, int round, const PhoneWrite& write, QString* error = nullptr);
    // The round's list of phone writes, oldest first.
    std::optional<std::vector<PhoneWrite>> writes(const TournamentKey& tournament, int round,
                                                  QString* error = nullptr) const;

    // The players of the teams (main event T0_TM) in the round, the teams in the order given, each team's players
    // by their place in it; cut and withdrawn players left out as the tee sheet leaves them out.
    std::optional<std::vector<GroupPlayer>> groupPlayers(const TournamentKey& tournament, int round,
                                                         const std::vector<int>& teams, QString* error = nullptr) const;

private:
    bool commitOrUndo(bool ok, QString* error);

    TDM& m_dm;
};

} // namespace pinvale::scoring
