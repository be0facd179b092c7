#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/CardEntry.h"
#include "scoring/phones/PhoneKeys.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace pinvale {
class TDM;
}

// The desk's side of the scores from the players' phones, for the round score entry shows: whether it may open the
// round to phones, the round opened and closed, which stored holes came from a phone, how many groups report, a
// group's card locked, the phones' writes as the desk reads them and the phone that changed a card the desk is
// about to post over. No window: score entry shows what it holds.
namespace pinvale::scoring {

// "Scores from phones" is offered only while the program serves the board on the club network (a phone could reach
// nothing else); the note says why it is not.
struct PhoneOffer
{
    bool offered = false;
    QString note; // empty when offered
};
PhoneOffer phoneOffer(const QString& clubAddress);

// One line of the phones' writes as the desk reads it.
struct PhoneWriteLine
{
    QString time;    // "14:05:33"
    QString address; // the phone's network address
    QString player;  // the player's name as his card in the round shows it, else "#id"
    int hole = 0;
    QString change;  // "4 → 5", "– → 5", "5 → –"
    bool operator==(const PhoneWriteLine&) const = default;
};

// What the desk shows of a round's phones, as stored at one reading: the groups with their keys and locks, the
// phones' writes, the players' names as their cards give them, the groups reporting and the holes that are a phone's.
struct PhoneDeskView
{
    std::vector<PhoneGroup> groups;
    std::vector<PhoneWrite> writes;
    std::map<int, QString> names; // the round's players by id, as their cards name them
    std::set<int> reporting;
    std::set<std::pair<int, int>> phoneHoles;
};

// Reads the round's view through `dm` (the desk's connection, or one of another thread's own). Nothing, with the
// reason, when it could not be read.
std::optional<PhoneDeskView> readPhoneDeskView(TDM& dm, const TournamentKey& tournament, int round,
                                               QString* error = nullptr);

class PhoneDesk
{
public:
    explicit PhoneDesk(TDM& dm) : m_keys(dm), m_dm(dm) {}

    // Opens the round to phones (each group a key) or closes it (every key revoked); the view is read again.
    bool setOpen(const TournamentKey& tournament, int round, bool open, QString* error = nullptr);
    // Reads the round's groups, the phones' writes and the stored cards again, as they are stored whichever computer
    // changed them. False with the reason; the view read before stays.
    bool refresh(const TournamentKey& tournament, int round, QString* error = nullptr);
    // Shows a view read elsewhere (on a thread of its own).
    void show(PhoneDeskView view) { m_view = std::move(view); }

    // After the desk posted a card: once every card of the round is in, the round closes to phones (every key
    // revoked) and the view is read again. True when it closed now; nothing when the read or the close failed.
    std::optional<bool> closeWhenComplete(const TournamentKey& tournament, int round, QString* error = nullptr);

    bool isOpen() const { return !m_view.groups.empty(); }
    const std::vector<PhoneGroup>& groups() const { return m_view.groups; }
    // Groups that have saved at least one hole from a phone.
    int reporting() const { return int(m_view.reporting.size()); }
    // "12 of 15 groups reporting"; empty while the round is closed to phones.
    QString countText() const;
    // The stored hole came from a phone: a phone's last write of it stands (the desk has not changed it since),
    // whether the round is open to phones now or not.
    bool fromPhone(int playerId, int hole) const { return m_view.phoneHoles.contains({playerId, hole}); }
    // Some phone has written a hole of the round.
    bool hasWrites() const { return !m_view.writes.empty(); }

    // The group a player plays in; none when the round is closed or the player is in no keyed group.
    const PhoneGroup* groupOf(int playerId) const;
    // Locks or unlocks the card of the player's group: a locked group's phones may read but not write. The view is
    // read again, also when the lock could not be set (the round closed at another computer: the reason says so).
    bool setLocked(const TournamentKey& tournament, int round, int playerId, bool locked, QString* error = nullptr);
    // "Lock card" or "Unlock card" for the player's group; empty when the player is in no keyed group.
    QString lockCaption(int playerId) const;

    // The writes as the desk reads them, oldest first, open or closed.
    std::vector<PhoneWriteLine> writeLines() const;

    // Who changed a player's card since the desk showed it (`shown`) to what is stored now (`stored`): a phone whose
    // last write of a changed hole stands, named with its group and address ("The phone of group 3 (8:10,
    // 10.0.0.7)"); empty when no phone did (another computer). Reads the writes as they are now.
    QString changedBy(const TournamentKey& tournament, int round, int playerId, const Card& shown,
                      const Card& stored) const;

private:
    QString playerName(int playerId) const;

    PhoneKeys m_keys;
    TDM& m_dm;
    PhoneDeskView m_view;
};

// The phone writes' last word on each hole: (player, hole) → the write that stands unless the desk changed it.
std::map<std::pair<int, int>, PhoneWrite> lastPhoneWrites(const std::vector<PhoneWrite>& writes);

// A value that moves whenever the round's state for the phones does, at any computer: the round opened or closed
// (the keys), a card locked or unlocked, a phone's write listed. One query; nothing when it could not be read.
std::optional<QString> phoneStateMarker(TDM& dm, const TournamentKey& tournament, int round, QString* error = nullptr);

// What score entry reads of the round's phone state at each of its reads: the scores' change marker (when asked for),
// the phone state's marker and, when that is not `known`, the desk's view read after it. Each part nothing when it
// could not be read.
struct PhoneStateReading
{
    std::optional<QString> scores;
    std::optional<QString> phones;
    std::optional<PhoneDeskView> view;
};
PhoneStateReading readPhoneState(TDM& dm, const TournamentKey& tournament, int round, bool scores,
                                 const std::optional<QString>& known);

} // namespace pinvale::scoring
