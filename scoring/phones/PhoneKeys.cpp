/*
 * Keeps a round's phone access in the PHONEKEYS, PHONELOCKS and PHONEAUDIT tables: one random key
 * per tee-sheet start, lock rows per player card, and a log of each hole a phone wrote. Opening
 * gives keys only to teams that no live key covers, and numbers the new groups after the highest
 * live group. Closing marks keys revoked rather than deleting them, so findIssued can still
 * recognise them. Group reads add the players from SCORES and a locked flag from PHONELOCKS. open,
 * close and setLocked end in commitOrUndo; record runs its insert without committing.
 */
#include "scoring/phones/PhoneKeys.h"

#include "core/database/TDM.h"
#include "core/util/SecureRandom.h"
#include "scoring/phones/TeeSheetGroups.h"

#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <set>

namespace pinvale::scoring {

namespace {

// 16 bytes in hex give the 32 characters that isScoringKeyText requires.
constexpr int kKeyBytes = 16; // 128 bits
// The stored team list is a VARCHAR(400): far more teams than one start ever holds.
constexpr int kTeamsTextLength = 400;

// For example, {3, 7, 12} gives "3,7,12", and an empty list gives an empty text.
QString teamsText(const std::vector<int>& teams)
{
    QStringList parts;
    for (const int team : teams)
        parts << QString::number(team);
    return parts.join(u',');
}

// The stored list back as numbers; a part that is no number is passed over (no team has it).
std::vector<int> teamsOf(const QString& text)
{
    std::vector<int> teams;
    // SkipEmptyParts drops doubled commas, so "3,,7" reads as {3, 7} and an empty text reads as no
    // teams.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int team = part.toInt(&ok);
        if (ok)
            teams.push_back(team);
    }
    return teams;
}

std::optional<int> strokesOrNone(const QVariant& value)
{
    // A NULL column stays nothing, so an empty hole is told apart from a stroke count.
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// groupOfRow reads these columns by position 0 to 5, and findIssued reads the columns it adds at 6
// to 8, so the order must not change.
const QString kGroupColumns = QStringLiteral("GROUPNO, STARTTEXT, SCORINGKEY, TEAMS, STARTHOLE, REVOKED");
// The keys that open their groups now; a revoked key stays stored only to be recognised.
const QString kLive = QStringLiteral("COALESCE(REVOKED, 0) = 0");

PhoneGroup groupOfRow(const QSqlRecord& r)
{
    PhoneGroup group;
    group.group = r.value(0).toInt();
    group.start = r.value(1).toString();
    group.key = r.value(2).toString().trimmed();
    group.teams = teamsOf(r.value(3).toString());
    // A key given out before start holes were kept starts on hole 1.
    group.startHole = isHole(r.value(4).toInt()) ? r.value(4).toInt() : 1;
    // NULL reads as 0, not revoked, which matches the COALESCE in kLive.
    group.revoked = r.value(5).toInt() != 0;
    return group;
}

// "?, ?, ?" for a list of n values.
QString placeholders(std::size_t n)
{
    // For example, n = 3 gives "?,?,?". n = 0 would give an empty IN (), so groupPlayers returns
    // early on no teams and findIssued tests for players before using it.
    return QStringList(qsizetype(n), QStringLiteral("?")).join(u',');
}

bool anyLocked(const PhoneGroup& group, const std::set<int>& lockedPlayers)
{
    // A group counts as locked when any one of its players has a lock row.
    return std::any_of(group.players.begin(), group.players.end(),
                       [&lockedPlayers](const GroupPlayer& p) { return lockedPlayers.contains(p.id); });
}

} // namespace

bool PhoneGroup::hasPlayer(int playerId) const
{
    return std::any_of(players.begin(), players.end(), [playerId](const GroupPlayer& p) { return p.id == playerId; });
}

bool isScoringKeyText(const QString& text)
{
    // Exactly 32 lower-case hex digits, the form toHex produces; upper-case digits are rejected.
    if (text.size() != 2 * kKeyBytes)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

std::optional<QString> newScoringKey()
{
    // When the secure source fails, the result is no key at all.
    const std::optional<QByteArray> bytes = secureRandomBytes(kKeyBytes);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(bytes->toHex());
}

bool PhoneKeys::commitOrUndo(bool ok, QString* error)
{
    // Commits only when every step succeeded. When a step failed, or the commit itself fails, the
    // work is rolled back, so a half-done open or lock leaves no rows.
    if (ok && m_dm.commitRenewing(error))
        return true;
    m_dm.rollbackRetaining();
    return false;
}

bool PhoneKeys::open(const TournamentKey& tournament, int round, QString* error)
{
    const std::optional<std::vector<TeeSheetGroup>> sheet = teeSheetGroups(m_dm, tournament, round, error);
    if (!sheet)
        return false;
    // Only live groups are read, so after a close every team gets a new key and the numbering
    // starts again at 1.
    const std::optional<std::vector<PhoneGroup>> keyed = groups(tournament, round, error);
    if (!keyed)
        return false;
    // For example, live groups 1 and 2 cover teams 4, 5 and 6; a start with teams 5 and 9 becomes
    // group 3 holding only team 9.
    std::set<int> keyedTeams;
    int lastGroup = 0;
    for (const PhoneGroup& group : *keyed) {
        keyedTeams.insert(group.teams.begin(), group.teams.end());
        lastGroup = std::max(lastGroup, group.group);
    }
    bool ok = true;
    for (const TeeSheetGroup& start : *sheet) {
        std::vector<int> teams;
        std::copy_if(start.teams.begin(), start.teams.end(), std::back_inserter(teams),
                     [&keyedTeams](int team) { return !keyedTeams.contains(team); });
        // A start whose teams all have keys already gets no new group.
        if (teams.empty())
            continue;
        const QString teamList = teamsText(teams);
        const std::optional<QString> key = newScoringKey();
        // A missing key or a team list over 400 characters stops the loop with its reason.
        // commitOrUndo then rolls back the groups inserted so far, so an open stores all of its
        // groups or none.
        if (!key || teamList.size() > kTeamsTextLength) {
            if (error)
                *error = !key ? QStringLiteral("The system's secure random source gave no key.")
                              : QStringLiteral("The start %1 holds more teams than a group can.").arg(start.start);
            ok = false;
            break;
        }
        // The start text is cut to 40 characters, and the group number rises only on an insert.
        ok = m_dm.exec(QStringLiteral("INSERT INTO PHONEKEYS (PLYFLD, PLYFLDNO, RNDNO, GROUPNO, SCORINGKEY, STARTTEXT, "
                                      "TEAMS, STARTHOLE, REVOKED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                       {tournament.plyfld, tournament.plyfldno, round, ++lastGroup, *key, start.start.left(40), teamList,
                        start.startHole},
                       error);
        if (!ok)
            break;
    }
    return commitOrUndo(ok, error);
}

bool PhoneKeys::close(const TournamentKey& tournament, int round, QString* error)
{
    // Only live keys are updated; keys revoked before are left as they are.
    const bool ok = m_dm.exec(QStringLiteral("UPDATE PHONEKEYS SET REVOKED = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                             "AND RNDNO = ? AND %1").arg(kLive),
                              {tournament.plyfld, tournament.plyfldno, round}, error);
    return commitOrUndo(ok, error);
}

std::optional<bool> PhoneKeys::isOpen(const TournamentKey& tournament, int round, QString* error) const
{
    // FIRST 1 1 only asks whether any live key exists.
    const auto found = m_dm.rows(QStringLiteral("SELECT FIRST 1 1 FROM PHONEKEYS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND RNDNO = ? AND %1").arg(kLive),
                                 {tournament.plyfld, tournament.plyfldno, round}, error);
    if (!found)
        return std::nullopt;
    return !found->isEmpty();
}

std::optional<bool> PhoneKeys::closeWhenComplete(const TournamentKey& tournament, int round, QString* error)
{
    // The result is nothing when it cannot tell, and false when the round is not open.
    const std::optional<bool> open = isOpen(tournament, round, error);
    if (!open)
        return std::nullopt;
    if (!*open)
        return false;
    // Counts the cards still unfinished: rows with NET = 0, a player id above 0, CX0 other than
    // CUT_MARK, and an H_TOT that is NULL or not positive. Any such card keeps the round open.
    const auto left = m_dm.rows(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND RNDNO = ? AND NET = 0 AND PLYERID > 0 "
                                               "AND COALESCE(CX0, 0) <> ? AND COALESCE(H_TOT, 0) <= 0"),
                                {tournament.plyfld, tournament.plyfldno, round, CUT_MARK}, error);
    if (!left || left->isEmpty())
        return std::nullopt;
    if (left->front().value(0).toInt() > 0)
        return false;
    if (!close(tournament, round, error))
        return std::nullopt;
    return true;
}

std::optional<std::vector<GroupPlayer>> PhoneKeys::groupPlayers(const TournamentKey& tournament, int round,
                                                             const std::vector<int>& teams, QString* error) const
{
    std::vector<GroupPlayer> players;
    // No teams give no players without a query, which also keeps an empty IN () out of the SQL.
    if (teams.empty())
        return players;
    QVariantList values{tournament.plyfld, tournament.plyfldno, round, CUT_MARK};
    for (const int team : teams)
        values << team;
    struct Row
    {
        std::size_t teamAt;
        GroupPlayer player;
    };
    std::vector<Row> rows;
    const bool read = m_dm.forEachRow(
        QStringLiteral("SELECT PLYERID, ZNAME, T0_TM FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                       "AND NET = 0 AND PLYERID > 0 AND COALESCE(CX0, 0) <> ? AND T0_TM IN (%1) "
                       "ORDER BY T0_CP, PLYERID")
            .arg(placeholders(teams.size())),
        values,
        [&](const QSqlRecord& r) {
            // teamAt is the team's position in the group's list. For example, with teams {9, 4},
            // team 9's players come first. Rows arrive ordered by T0_CP and player id, and the
            // stable sort keeps that order within each team.
            const auto at = std::find(teams.begin(), teams.end(), r.value(2).toInt());
            rows.push_back({static_cast<std::size_t>(at - teams.begin()),
                            {r.value(0).toInt(), r.value(1).toString().trimmed()}});
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    // The teams in the group's order, each team's players by their place in it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.teamAt < b.teamAt; });
    for (Row& row : rows)
        players.push_back(std::move(row.player));
    return players;
}

std::optional<std::vector<PhoneGroup>> PhoneKeys::groups(const TournamentKey& tournament, int round,
                                                         QString* error) const
{
    std::vector<PhoneGroup> groups;
    // Only live keys are read, in group number order.
    const bool read = m_dm.forEachRow(QStringLiteral("SELECT %1 FROM PHONEKEYS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                     "AND RNDNO = ? AND %2 ORDER BY GROUPNO")
                                          .arg(kGroupColumns, kLive),
                                      {tournament.plyfld, tournament.plyfldno, round},
                                      [&groups](const QSqlRecord& r) {
                                          groups.push_back(groupOfRow(r));
                                          return true;
                                      },
                                      error);
    if (!read)
        return std::nullopt;
    // The locks are read once for all groups; the players are then read with one query per group.
    const std::optional<std::set<int>> locked = lockedPlayers(tournament, round, error);
    if (!locked)
        return std::nullopt;
    for (PhoneGroup& group : groups) {
        // One failed players read fails the whole call, so no half-filled list is returned.
        std::optional<std::vector<GroupPlayer>> players = groupPlayers(tournament, round, group.teams, error);
        if (!players)
            return std::nullopt;
        group.players = std::move(*players);
        group.locked = anyLocked(group, *locked);
    }
    return groups;
}

std::optional<std::set<int>> PhoneKeys::lockedPlayers(const TournamentKey& tournament, int round, QString* error) const
{
    std::set<int> players;
    const bool read = m_dm.forEachRow(QStringLiteral("SELECT PLYERID FROM PHONELOCKS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                     "AND RNDNO = ?"),
                                      {tournament.plyfld, tournament.plyfldno, round},
                                      [&players](const QSqlRecord& r) {
                                          players.insert(r.value(0).toInt());
                                          return true;
                                      },
                                      error);
    if (!read)
        return std::nullopt;
    return players;
}

std::optional<std::optional<KeyedGroup>> PhoneKeys::find(const QString& key, QString* error) const
{
    auto found = findIssued(key, error);
    // find hides revoked keys, reporting them as no group, while findIssued still returns them.
    if (found && found->has_value() && (*found)->group.revoked)
        return std::optional<KeyedGroup>{};
    return found;
}

std::optional<std::optional<KeyedGroup>> PhoneKeys::findIssued(const QString& key, QString* error) const
{
    // A text of another form is never stored: no statement for it.
    if (!isScoringKeyText(key))
        return std::optional<KeyedGroup>{};
    // A live key before a revoked one (two random keys of 128 bits never meet; the order only makes it certain).
    const auto found = m_dm.rows(QStringLiteral("SELECT FIRST 1 %1, PLYFLD, PLYFLDNO, RNDNO FROM PHONEKEYS "
                                                "WHERE SCORINGKEY = ? ORDER BY COALESCE(REVOKED, 0)")
                                     .arg(kGroupColumns),
                                 {key}, error);
    // The result is nothing when the read failed, and an empty group when no key matches.
    if (!found)
        return std::nullopt;
    if (found->isEmpty())
        return std::optional<KeyedGroup>{};
    const QSqlRecord& r = found->front();
    KeyedGroup keyed;
    keyed.group = groupOfRow(r);
    // The tournament and round come from the key's own row, not from the caller.
    keyed.tournament = TournamentKey{r.value(6).toDate(), r.value(7).toInt()};
    keyed.round = r.value(8).toInt();
    std::optional<std::vector<GroupPlayer>> players = groupPlayers(keyed.tournament, keyed.round, keyed.group.teams, error);
    if (!players)
        return std::nullopt;
    keyed.group.players = std::move(*players);
    // A group with no players skips the lock query.
    if (!keyed.group.players.empty()) {
        QVariantList values{keyed.tournament.plyfld, keyed.tournament.plyfldno, keyed.round};
        for (const GroupPlayer& player : keyed.group.players)
            values << player.id;
        const auto locked = m_dm.rows(QStringLiteral("SELECT FIRST 1 1 FROM PHONELOCKS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                     "AND RNDNO = ? AND PLYERID IN (%1)")
                                          .arg(placeholders(keyed.group.players.size())),
                                      values, error);
        if (!locked)
            return std::nullopt;
        keyed.group.locked = !locked->isEmpty();
    }
    return std::optional<KeyedGroup>{std::move(keyed)};
}

std::optional<QSet<QString>> PhoneKeys::issuedKeys(QString* error) const
{
    QSet<QString> keys;
    // Reads every stored key, live or revoked, for every tournament and round.
    const bool read = m_dm.forEachRow(QStringLiteral("SELECT SCORINGKEY FROM PHONEKEYS"), {},
                                      [&keys](const QSqlRecord& r) {
                                          keys.insert(r.value(0).toString().trimmed());
                                          return true;
                                      },
                                      error);
    if (!read)
        return std::nullopt;
    return keys;
}

bool PhoneKeys::setLocked(const TournamentKey& tournament, int round, int group, bool locked, QString* error)
{
    // The teams come from the group's live key row, and the players are read from them again now.
    const auto found = m_dm.rows(QStringLiteral("SELECT TEAMS FROM PHONEKEYS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND RNDNO = ? AND GROUPNO = ? AND %1").arg(kLive),
                                 {tournament.plyfld, tournament.plyfldno, round, group}, error);
    if (!found)
        return false;
    if (found->isEmpty()) {
        // Closed meanwhile, here or at another computer: there is no group to lock or unlock now.
        if (error)
            *error = QStringLiteral("Round %1 is no longer open to phones (closed here or at another computer).")
                         .arg(round);
        return false;
    }
    const std::optional<std::vector<GroupPlayer>> players =
        groupPlayers(tournament, round, teamsOf(found->front().value(0).toString()), error);
    if (!players)
        return false;
    // Each player's card of the group: the lock outlives the round's keys, and only the chair lifts it.
    bool ok = true;
    // Each card's lock row is deleted and then inserted again when locking, so locking twice
    // leaves one row per card. When unlocking, the || skips the insert. The first failure stops
    // the loop, and commitOrUndo rolls back the cards already done.
    for (const GroupPlayer& player : *players) {
        const QVariantList card{tournament.plyfld, tournament.plyfldno, round, player.id};
        ok = m_dm.exec(QStringLiteral("DELETE FROM PHONELOCKS WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                      "AND PLYERID = ?"),
                       card, error) &&
             (!locked || m_dm.exec(QStringLiteral("INSERT INTO PHONELOCKS (PLYFLD, PLYFLDNO, RNDNO, PLYERID) "
                                                  "VALUES (?, ?, ?, ?)"),
                                   card, error));
        if (!ok)
            break;
    }
    return commitOrUndo(ok, error);
}

bool PhoneKeys::record(const TournamentKey& tournament, int round, const PhoneWrite& write, QString* error)
{
    // A missing stroke value is bound as a NULL integer.
    const auto strokes = [](std::optional<int> value) { return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int)); };
    // The address is cut to 46 characters. WRITTEN takes the database's LOCALTIMESTAMP, not
    // write.at.
    return m_dm.exec(QStringLiteral("INSERT INTO PHONEAUDIT (PLYFLD, PLYFLDNO, RNDNO, GROUPNO, WRITTEN, ADDRESS, "
                                    "PLYERID, HOLE, OLDSTROKES, NEWSTROKES) "
                                    "VALUES (?, ?, ?, ?, LOCALTIMESTAMP, ?, ?, ?, ?, ?)"),
                     {tournament.plyfld, tournament.plyfldno, round, write.group, write.address.left(46), write.playerId,
                      write.hole, strokes(write.before), strokes(write.after)},
                     error);
}

std::optional<std::vector<PhoneWrite>> PhoneKeys::writes(const TournamentKey& tournament, int round,
                                                         QString* error) const
{
    std::vector<PhoneWrite> writes;
    // RDB$DB_KEY breaks ties between writes with the same WRITTEN, so the order is the same on
    // every read; lastPhoneWrites needs the writes oldest first.
    const bool read = m_dm.forEachRow(
        QStringLiteral("SELECT WRITTEN, ADDRESS, GROUPNO, PLYERID, HOLE, OLDSTROKES, NEWSTROKES FROM PHONEAUDIT "
                       "WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? ORDER BY WRITTEN, RDB$DB_KEY"),
        {tournament.plyfld, tournament.plyfldno, round},
        [&writes](const QSqlRecord& r) {
            // The values follow PhoneWrite's field order: time, address, group, player, hole,
            // strokes before and strokes after.
            writes.push_back({r.value(0).toDateTime(), r.value(1).toString(), r.value(2).toInt(), r.value(3).toInt(),
                              r.value(4).toInt(), strokesOrNone(r.value(5)), strokesOrNone(r.value(6))});
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    return writes;
}

} // namespace pinvale::scoring
