/*
 * Gives score entry the desk's view of a round's phone scoring, read in one pass from the round's
 * groups, the phones' writes and the stored cards, and keeps that view in PhoneDesk between reads.
 * Every action that changes stored state (opening, closing, locking) goes through PhoneKeys and
 * then reads the view again, so captions, counts and the phone marks on holes follow what is
 * stored. lastPhoneWrites reduces the write log to the write that stands for each player and hole;
 * that serves both for marking holes and for naming the phone behind a changed card.
 * phoneStateMarker and readPhoneState let a caller poll with one cheap query and read the full
 * view only when the marker moves.
 */
#include "scoring/phones/PhoneDesk.h"

#include "core/database/ScoresChangeMarker.h"
#include "core/database/TDM.h"
#include "scoring/entry/ScorePosting.h"

#include <QSqlRecord>

namespace pinvale::scoring {

namespace {

// A hole with no strokes shows as a dash, so a cleared hole reads "5 → –".
QString strokesText(std::optional<int> strokes)
{
    return strokes ? QString::number(*strokes) : QStringLiteral("–");
}

} // namespace

PhoneOffer phoneOffer(const QString& clubAddress)
{
    // Only blankness is tested, after trimming: an address of spaces alone counts as none and
    // gives the note.
    if (!clubAddress.trimmed().isEmpty())
        return {true, {}};
    return {false, QStringLiteral("Needs the leader board on the club network (its port in pinvale.ini).")};
}

// Writes to the same player and hole overwrite one another in the map, so the input must be oldest
// first, as PhoneKeys::writes orders it. For example, writes of 4 and then 5 for player 7, hole 3
// leave only the write of 5. Empty input gives an empty map.
std::map<std::pair<int, int>, PhoneWrite> lastPhoneWrites(const std::vector<PhoneWrite>& writes)
{
    std::map<std::pair<int, int>, PhoneWrite> last;
    for (const PhoneWrite& write : writes) // oldest first: a later write replaces an earlier one
        last[{write.playerId, write.hole}] = write;
    return last;
}

bool PhoneDesk::setOpen(const TournamentKey& tournament, int round, bool open, QString* error)
{
    const bool done = open ? m_keys.open(tournament, round, error) : m_keys.close(tournament, round, error);
    // The view is read again only when the open or close succeeded; otherwise the earlier view and
    // the key error stay.
    return done && refresh(tournament, round, error);
}

std::optional<bool> PhoneDesk::closeWhenComplete(const TournamentKey& tournament, int round, QString* error)
{
    // With no groups in the last view, the database is not asked, and the answer is "not closed
    // now".
    if (!isOpen())
        return false;
    const std::optional<bool> closed = m_keys.closeWhenComplete(tournament, round, error);
    // Only a close made now triggers a read. If that read fails, the result is nothing, although
    // the keys are already revoked.
    if (closed && *closed && !refresh(tournament, round, error))
        return std::nullopt;
    return closed;
}

std::optional<PhoneDeskView> readPhoneDeskView(TDM& dm, const TournamentKey& tournament, int round, QString* error)
{
    const PhoneKeys keys(dm);
    auto groups = keys.groups(tournament, round, error);
    if (!groups)
        return std::nullopt;
    auto writes = keys.writes(tournament, round, error);
    if (!writes)
        return std::nullopt;
    ScorePosting posting(dm);
    const auto cards = posting.readRoundCards(tournament, round, error);
    if (!cards)
        return std::nullopt;
    PhoneDeskView view;
    view.groups = std::move(*groups);
    view.writes = std::move(*writes);
    // These pointers point into *cards and hold only while this function runs.
    std::map<int, const Card*> stored;
    for (const ScorePosting::ShownCard& card : *cards) {
        stored[card.playerId] = &card.holes;
        view.names[card.playerId] = card.player;
    }
    // The groups reporting are counted while the round is open; the holes a phone wrote stay marked after it closed
    // and once it is open again, until the desk changes them.
    if (!view.groups.empty())
        for (const PhoneWrite& write : view.writes)
            view.reporting.insert(write.group);
    // place is (player, hole). A hole counts as a phone's only when its standing write set strokes
    // and the stored card holds exactly those strokes. For example, a phone writes 5 on hole 3 and
    // card index 2 holds 5: the hole is marked; once the desk stores 4 there, it is not. Writes
    // that cleared a hole, players without a card and holes outside 1..18 are passed over.
    for (const auto& [place, write] : lastPhoneWrites(view.writes)) {
        const auto card = stored.find(place.first);
        if (!write.after || card == stored.end() || place.second < 1 || place.second > 18)
            continue;
        if ((*card->second)[std::size_t(place.second - 1)] == write.after)
            view.phoneHoles.insert(place);
    }
    return view;
}

bool PhoneDesk::refresh(const TournamentKey& tournament, int round, QString* error)
{
    // The view is read into a local first, so a failed read leaves m_view as it was.
    std::optional<PhoneDeskView> view = readPhoneDeskView(m_dm, tournament, round, error);
    if (!view)
        return false;
    m_view = std::move(*view);
    return true;
}

QString PhoneDesk::countText() const
{
    if (m_view.groups.empty())
        return {};
    // For example, 12 groups with writes among 15 live groups gives "12 of 15 groups reporting".
    return QStringLiteral("%1 of %2 groups reporting").arg(reporting()).arg(m_view.groups.size());
}

const PhoneGroup* PhoneDesk::groupOf(int playerId) const
{
    // A linear search: the first group listing the player wins.
    for (const PhoneGroup& group : m_view.groups)
        if (group.hasPlayer(playerId))
            return &group;
    return nullptr;
}

bool PhoneDesk::setLocked(const TournamentKey& tournament, int round, int playerId, bool locked, QString* error)
{
    const PhoneGroup* group = groupOf(playerId);
    if (!group) {
        if (error)
            *error = QStringLiteral("%1 plays in no group open to phones.").arg(playerName(playerId));
        return false;
    }
    // m_keys writes the lock's own reason into error. The read's reason goes to notRead and
    // replaces it only when the lock was set but the read failed.
    const bool set = m_keys.setLocked(tournament, round, group->group, locked, error);
    // The view follows what is stored either way; the reason the lock failed is kept.
    QString notRead;
    const bool read = refresh(tournament, round, &notRead);
    if (set && !read && error)
        *error = notRead;
    return set && read;
}

QString PhoneDesk::lockCaption(int playerId) const
{
    const PhoneGroup* group = groupOf(playerId);
    if (!group)
        return {};
    return group->locked ? QStringLiteral("Unlock card") : QStringLiteral("Lock card");
}

QString PhoneDesk::playerName(int playerId) const
{
    // The card's name comes first, then the name in the group's player list, then the id, as
    // "#42".
    if (const auto named = m_view.names.find(playerId); named != m_view.names.end() && !named->second.isEmpty())
        return named->second;
    for (const PhoneGroup& group : m_view.groups)
        for (const GroupPlayer& player : group.players)
            if (player.id == playerId)
                return player.name;
    return QStringLiteral("#%1").arg(playerId);
}

std::vector<PhoneWriteLine> PhoneDesk::writeLines() const
{
    std::vector<PhoneWriteLine> lines;
    lines.reserve(m_view.writes.size());
    // Only the time of day is shown, without the date; the change joins the strokes before and
    // after.
    for (const PhoneWrite& write : m_view.writes)
        lines.push_back({write.at.time().toString(QStringLiteral("HH:mm:ss")), write.address,
                         playerName(write.playerId), write.hole,
                         strokesText(write.before) + QStringLiteral(" → ") + strokesText(write.after)});
    return lines;
}

QString PhoneDesk::changedBy(const TournamentKey& tournament, int round, int playerId, const Card& shown,
                             const Card& stored) const
{
    // The writes are read from the database now, not from m_view. A failed read gives an empty
    // answer with no reason.
    const auto writes = m_keys.writes(tournament, round);
    if (!writes)
        return {};
    const auto last = lastPhoneWrites(*writes);
    // The latest phone write among the holes that changed, when it is what is stored now.
    const PhoneWrite* latest = nullptr;
    // shown is indexed by stored's positions, so it must be at least as long as stored.
    for (std::size_t h = 0; h < stored.size(); ++h) {
        if (shown[h] == stored[h])
            continue;
        const auto found = last.find({playerId, int(h) + 1});
        // A changed hole counts only when its standing phone write is what is stored now; a hole
        // changed after the phone wrote it is skipped. Among the holes that count, the latest
        // timestamp wins.
        if (found == last.end() || found->second.after != stored[h])
            continue;
        if (!latest || latest->at < found->second.at)
            latest = &found->second;
    }
    if (!latest)
        return {};
    // The start text is only for the wording: if the groups cannot be read or none matches, the
    // shorter form without a start is used.
    const auto groups = m_keys.groups(tournament, round);
    QString start;
    if (groups)
        for (const PhoneGroup& group : *groups)
            if (group.group == latest->group)
                start = group.start;
    return start.isEmpty() ? QStringLiteral("The phone of group %1 (%2)").arg(latest->group).arg(latest->address)
                           : QStringLiteral("The phone of group %1 (%2, %3)")
                                 .arg(latest->group)
                                 .arg(start, latest->address);
}

std::optional<QString> phoneStateMarker(TDM& dm, const TournamentKey& tournament, int round, QString* error)
{
    // The live keys by their count and their least and greatest (new keys are drawn at random: a round closed and
    // opened again between two reads moves them; a revoked key stays stored, uncounted), the locked cards by their players, the list by its length.
    const QString where = QStringLiteral("WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ?");
    // Three subqueries each use the same three-placeholder filter. Selecting from Firebird's
    // one-row RDB$DATABASE makes the result a single row. Each lock id is summed both plain and
    // squared (after the MOD), so the text changes when the locked players change, even if their
    // count does not.
    const QString sql =
        QStringLiteral("SELECT (SELECT COUNT(*) || ':' || COALESCE(MIN(SCORINGKEY), '') || ':' "
                       "|| COALESCE(MAX(SCORINGKEY), '') FROM PHONEKEYS %1 AND COALESCE(REVOKED, 0) = 0), "
                       "(SELECT COUNT(*) || ':' || COALESCE(SUM(PLYERID), 0) || ':' "
                       "|| COALESCE(SUM(MOD(PLYERID, 9973) * MOD(PLYERID, 9973)), 0) FROM PHONELOCKS %1), "
                       "(SELECT COUNT(*) FROM PHONEAUDIT %1) FROM RDB$DATABASE")
            .arg(where);
    const QVariantList one{tournament.plyfld, tournament.plyfldno, round};
    // The three parameters are repeated once for each subquery.
    const auto rows = dm.rows(sql, one + one + one, error);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const QSqlRecord& row = rows->front();
    // The three parts are joined with "|", so a change in any of them changes the whole text the
    // caller compares.
    return row.value(0).toString() + u'|' + row.value(1).toString() + u'|' + row.value(2).toString();
}

PhoneStateReading readPhoneState(TDM& dm, const TournamentKey& tournament, int round, bool scores,
                                 const std::optional<QString>& known)
{
    PhoneStateReading reading;
    // The scores marker is read only when asked for.
    if (scores)
        reading.scores = changeMarker(dm, tournament);
    reading.phones = phoneStateMarker(dm, tournament, round);
    // The view is read only when the marker was read and differs from known; a known of nothing
    // differs from any marker that was read. No error pointer is passed, so a failure leaves its
    // part empty without a reason.
    if (reading.phones && reading.phones != known)
        reading.view = readPhoneDeskView(dm, tournament, round);
    return reading;
}

} // namespace pinvale::scoring
