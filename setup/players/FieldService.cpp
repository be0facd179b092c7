/*
 * Adds, removes, replaces and reorders the players and teams of one tournament's field, held as
 * SCORES rows under the key given at construction, for the game chosen by setGame. Every public
 * edit runs its steps through runWriteUnit by way of inUnit or valueUnit, and a step that returns
 * false ends the unit with its error text. The main event writes new entries through the IPROC
 * procedure. A secondary event instead sets that game's team and position columns on rows that
 * already exist. The reordering methods read the roster inside the same unit before they write
 * their swaps.
 */
#include "setup/players/FieldService.h"
#include "core/util/ErrorOut.h"

#include "core/database/CardRescore.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/util/NameFormat.h"
#include "setup/players/FieldQueries.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <set>

namespace pinvale::players {

namespace {

// Stored names are cut to this many characters, both in storedName and in the name that IPROC
// receives.
constexpr int kNameLength = 32;

// Binds a NULL that still carries the int type, so that IPROC's handicap parameter keeps a type
// when no value is given.
QVariant nullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

// The double counterpart, used for an absent index in IPROC and for a member whose HDCP is null
// when CAPDEX is copied.
QVariant nullDouble()
{
    return QVariant(QMetaType::fromType<double>());
}

} // namespace

// Holds a reference to the database object, so that object must outlive the service. The key is
// moved in.
FieldService::FieldService(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

// m_game decides which team and position columns every later statement names, so it must be set
// before any edit. A players-per-team value of 0 or less is stored as 1.
void FieldService::setGame(const GameSettings& game, int mainPlayersPerTeam)
{
    m_game = game;
    m_mainPlayersPerTeam = std::max(1, mainPlayersPerTeam);
}

// Trims before reordering, so the reorder never sees outer spaces, and cuts to 32 only afterwards;
// a 40-character name keeps the first 32 characters of its reordered form.
QString FieldService::storedName(const QString& name, bool lastFirst)
{
    return ReorderName(lastFirst, name.trimmed()).left(kNameLength);
}

bool FieldService::inUnit(const std::function<bool(QString*)>& steps, QString* error)
{
    return runWriteUnit(m_dm, steps, error);
}

// The value starts at 0 and is handed to the steps by reference. It is returned only when the
// whole unit succeeds, so a failed unit yields nullopt even if the steps had already set it.
std::optional<int> FieldService::valueUnit(const std::function<bool(QString*, int&)>& steps, QString* error)
{
    int value = 0;
    if (!inUnit([&](QString* why) { return steps(why, value); }, error))
        return std::nullopt;
    return value;
}

bool FieldService::exec(const QString& sql, const QVariantList& values, QString* error)
{
    return m_dm.exec(sql, values, error);
}

// Runs COUNTER with the key's bind values followed by typ and evnt. A failure is either a database
// message or a missing value, such as no row returned; in the second case a message of its own is
// supplied.
std::optional<int> FieldService::counter(int typ, int evnt, QString* error)
{
    QString why;
    const QVariant vl = m_dm.scalar(QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, ?, ?)"),
                                    m_key.bindValues() << typ << evnt, &why);
    if (!why.isEmpty() || !vl.isValid()) {
        fail(error, why.isEmpty() ? QStringLiteral("The field could not be counted.") : why);
        return std::nullopt;
    }
    return vl.toInt();
}

// Takes one more than COUNTER type 10, raised to FIRST_NONMEMBER_ID when lower. A result of 0
// means failure, and every caller tests for it.
int FieldService::nextNonMemberId(QString* error)
{
    const std::optional<int> highest = counter(10, 0, error);
    return highest ? std::max(*highest + 1, FIRST_NONMEMBER_ID) : 0;
}

// Binds ten values in the procedure's order: plyfld, plyfldno, id, trimmed and cut name, position,
// team, handicap or typed null, index or typed null, whole-team flag as 1 or 0, and female.
bool FieldService::iproc(int pid, const QString& name, int cpt, int team, std::optional<int> hdcp,
                         std::optional<double> dex, bool wholeTeam, int female, QString* error)
{
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {m_key.plyfld, m_key.plyfldno, pid, name.trimmed().left(kNameLength), cpt, team,
                      hdcp ? QVariant(*hdcp) : nullInt(), dex ? QVariant(*dex) : nullDouble(), wholeTeam ? 1 : 0,
                      female},
                     error);
}

// In the main event the entry goes through IPROC, and an index of exactly 0.0 is sent as NULL.
// Otherwise it goes into the current game's columns on the player's existing rows.
bool FieldService::addEntry(int plyerid, const QString& zname, int hdcp, double dex, int team_no, int capt,
                            bool itisateam, const QString& flight, int teeord, int orgord, int female, int sk_r2,
                            QString* error)
{
    if (m_game.game == kMainEvent)
        return iproc(plyerid, zname, capt, team_no, hdcp, dex == 0.0 ? std::nullopt : std::optional<double>(dex),
                     itisateam, female, error);
    const QString team = teamColumn(m_game.game), position = positionColumn(m_game.game);
    // A captain opens a new secondary team. One PLYERID -99 row is inserted for each round from
    // start_round to endRound, with NET 0, COURSE_GRP 1, the position column set to 20 and the
    // team column set to team_no.
    if (capt == kCaptainPosition)
        for (int r = m_game.start_round; r <= m_game.endRound(); ++r)
            if (!exec(QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, "
                                     "SK_R2, THE_FLIGHT, COURSE_GRP, %1, %2) VALUES (?, ?, ?, -99, 0, ?, ?, ?, ?, 1, 20, ?)")
                          .arg(position, team),
                      keyValues() + QVariantList{r, teeord, orgord, sk_r2, flight, team_no}, error))
                return false;
    // The net rows as bookkeeping first, then the gross rows so that the triggers recompute.
    for (const auto& [kind, dummy] : {std::pair{QStringLiteral("NET > 0"), 1}, std::pair{QStringLiteral("NET = 0"), 0}})
        if (!exec(QStringLiteral("UPDATE SCORES SET %1 = ?, %2 = ?, THE_FLIGHT = ?, DUMMY = ? "
                                 "WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND %3")
                      .arg(team, position, kind),
                  QVariantList{team_no, capt, flight, dummy} + keyValues() + QVariantList{plyerid}, error))
            return false;
    return true;
}

// Reports the opposite way from the other methods: nullopt on success, the error text on failure.
// The skins flag is always 1.
std::optional<QString> FieldService::add_plyr(int plyerid, const QString& zname, int hdcp, double dex, int team_no,
                                              int capt, bool itisateam, bool /*port*/, const QString& flight,
                                              int teeord, int orgord, int female)
{
    QString error;
    if (inUnit([&](QString* why) {
            return addEntry(plyerid, zname, hdcp, dex, team_no, capt, itisateam, flight, teeord, orgord, female, 1,
                            why);
        },
               &error))
        return std::nullopt;
    return error;
}

// Takes the name and FEMALE flag from PLAYERS. It refuses a member who no longer exists, or who
// already has a NET 0 row with a main team.
bool FieldService::addMember(int memberId, bool lastFirst, std::optional<int> team, int position, QString* error)
{
    return inUnit(
        [&](QString* why) {
            const auto member = m_dm.rows(QStringLiteral("SELECT PNAME, FEMALE FROM PLAYERS WHERE ID = ?"), {memberId}, why);
            if (!member)
                return false;
            if (member->isEmpty())
                return fail(why, QStringLiteral("Member %1 no longer exists.").arg(memberId));
            const QVariant entered = m_dm.scalar(
                QStringLiteral("SELECT FIRST 1 1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                               "AND NET = 0 AND T0_TM IS NOT NULL"),
                keyValues() << memberId, why);
            if (entered.isValid())
                return fail(why, QStringLiteral("%1 is already in the field.").arg(member->front().value(0).toString().trimmed()));
            // A given team keeps the caller's position. Without one, a new team numbered
            // COUNTER(9, main) + 1 is opened, with position 10 when blind is 2 and the captain
            // position otherwise.
            int teamNo = 0, pos = position;
            if (team) {
                teamNo = *team;
            } else {
                const std::optional<int> highest = counter(9, kMainEvent, why);
                if (!highest)
                    return false;
                teamNo = *highest + 1;
                pos = m_game.blind == 2 ? 10 : kCaptainPosition;
            }
            // Enters the player with handicap 0, index 0.0, flight "A" and both orders unset.
            return addEntry(memberId, storedName(member->front().value(0).toString(), lastFirst), 0, 0.0, teamNo, pos,
                            false, QStringLiteral("A"), ORDER_UNSET, ORDER_UNSET, member->front().value(1).toInt(), 1,
                            why);
        },
        error);
}

// The flight comes from WHATFLGT for this player; a NULL result becomes an empty flight string.
// Only a database message counts as failure here.
bool FieldService::addToSecondary(int plyerid, const QString& name, int team, int position, int sk_r2, QString* error)
{
    QString why;
    const QVariant flight = m_dm.scalar(QStringLiteral("EXECUTE PROCEDURE WHATFLGT(?, ?, ?)"), keyValues() << plyerid, &why);
    if (!why.isEmpty())
        return fail(error, why);
    return addEntry(plyerid, name.trimmed(), 0, 0.0, team, position, false, flight.toString(), ORDER_UNSET,
                    ORDER_UNSET, 0, sk_r2, error);
}

// The name is taken from any row of the player that has a main team. If no such row exists, an
// empty name is stored.
bool FieldService::addMainPlayer(int plyerid, std::optional<int> team, int position, QString* error)
{
    return inUnit(
        [&](QString* why) {
            const QVariant name = m_dm.scalar(QStringLiteral("SELECT FIRST 1 ZNAME FROM SCORES WHERE PLYFLD = ? AND "
                                                             "PLYFLDNO = ? AND PLYERID = ? AND T0_TM IS NOT NULL"),
                                              keyValues() << plyerid, why);
            if (why && !why->isEmpty())
                return false;
            int teamNo = 0, pos = position;
            if (team) {
                teamNo = *team;
            } else {
                // The new team number counts in the current game, unlike addMember, which counts
                // in the main event.
                const std::optional<int> highest = counter(9, m_game.game, why);
                if (!highest)
                    return false;
                teamNo = *highest + 1;
                pos = m_game.blind == 2 ? 10 : kCaptainPosition;
            }
            return addToSecondary(plyerid, name.toString(), teamNo, pos, 1, why);
        },
        error);
}

// Copies the captain's main-event team into the current game as one new team, numbered COUNTER(9,
// game) + 1.
bool FieldService::addMainTeam(int captain, QString* error)
{
    return inUnit(
        [&](QString* why) {
            const std::optional<int> highest = counter(9, m_game.game, why);
            if (!highest)
                return false;
            // The skins value comes from WHATSKR2 for the captain. When it is NULL, each copied
            // player gets 1.
            const QVariant sk = m_dm.scalar(QStringLiteral("EXECUTE PROCEDURE WHATSKR2(?, ?, ?)"),
                                            keyValues() << captain, why);
            if (why && !why->isEmpty())
                return false;
            // Selects the start-round net rows of the captain's main team that have no team yet in
            // this game, in main position order.
            const auto players = m_dm.rows(
                QStringLiteral("SELECT PLYERID, ZNAME, T0_CP FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 1 "
                               "AND RNDNO = ? AND PLYERID <> -99 AND %1 IS NULL AND T0_TM = (SELECT FIRST 1 T0_TM FROM "
                               "SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND NET = 1 AND RNDNO = ?) "
                               "ORDER BY T0_CP")
                    .arg(teamColumn(m_game.game)),
                keyValues() << m_game.start_round << m_key.plyfld << m_key.plyfldno << captain << m_game.start_round,
                why);
            if (!players)
                return false;
            // Each player keeps his main position. A player at the captain position therefore also
            // gets that game's per-round placeholder rows through addEntry.
            for (const QSqlRecord& p : *players)
                if (!addToSecondary(p.value(0).toInt(), p.value(1).toString(), *highest + 1, p.value(2).toInt(),
                                    sk.isValid() ? sk.toInt() : 1, why))
                    return false;
            return true;
        },
        error);
}

// Returns the first id used. Each blank team gets one IPROC call with the whole-team flag, and the
// next team's id is plyers_per_tm higher; with a first id of 5000, 4 players and 3 teams the ids
// are 5000, 5004 and 5008.
std::optional<int> FieldService::addBlankTeams(int count, QString* error)
{
    return valueUnit(
        [&](QString* why, int& first) {
            int id = first = nextNonMemberId(why);
            if (!id)
                return false;
            for (int i = 0; i < count; ++i) {
                // The team number is read again for each team, after the previous team's IPROC.
                const std::optional<int> highest = counter(9, kMainEvent, why);
                if (!highest || !iproc(id, {}, kCaptainPosition, *highest + 1, 0, std::nullopt, true, 0, why))
                    return false;
                id += m_game.plyers_per_tm;
            }
            return true;
        },
        error);
}

// Unlike addBlankTeams, the ids are consecutive, from first to first + count - 1. Each single
// blank gets its own new team at position 10, without the whole-team flag.
std::optional<int> FieldService::addBlindBlanks(int count, QString* error)
{
    return valueUnit(
        [&](QString* why, int& first) {
            first = nextNonMemberId(why);
            if (!first)
                return false;
            for (int i = 0; i < count; ++i) {
                const std::optional<int> highest = counter(9, kMainEvent, why);
                if (!highest || !iproc(first + i, {}, 10, *highest + 1, 0, std::nullopt, false, 0, why))
                    return false;
            }
            return true;
        },
        error);
}

// Adds one blank player into a team and position chosen by the caller, and returns the new id.
std::optional<int> FieldService::addBlankPlayer(int team, int position, QString* error)
{
    return valueUnit(
        [&](QString* why, int& id) {
            id = nextNonMemberId(why);
            return id && iproc(id, {}, position, team, 0, std::nullopt, false, 0, why);
        },
        error);
}

// In a secondary event the player stays in the field: only that game's team column is cleared, on
// his rows in that team.
bool FieldService::removePlayer(int plyerid, int team, QString* error)
{
    return inUnit(
        [&](QString* why) {
            if (m_game.game != kMainEvent)
                return exec(QStringLiteral("UPDATE SCORES SET %1 = NULL, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                           "AND PLYERID = ? AND %1 = ?")
                                .arg(teamColumn(m_game.game)),
                            keyValues() << plyerid << team, why);
            // Member or not, what the leaving player alone held goes with him (his secondary teams above all).
            if (!exec(QStringLiteral("EXECUTE PROCEDURE CHOODEL(?, ?, ?, ?)"), keyValues() << plyerid << team, why))
                return false;
            return exec(QStringLiteral("DELETE FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND T0_TM = ? AND PLYERID = ?"),
                        keyValues() << team << plyerid, why);
        },
        error);
}

// In the main event the whole team goes: CHOODEL runs with TEAM_PLYERID, then every row with that
// main team number is deleted.
bool FieldService::removeTeam(int team, QString* error)
{
    return inUnit(
        [&](QString* why) {
            if (m_game.game == kMainEvent)
                return exec(QStringLiteral("EXECUTE PROCEDURE CHOODEL(?, ?, ?, ?)"), keyValues() << TEAM_PLYERID << team,
                            why)
                       && exec(QStringLiteral("DELETE FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND T0_TM = ?"),
                               keyValues() << team, why);
            const QString column = teamColumn(m_game.game);
            // In a secondary event, first the team's -99 rows that have no main team are deleted,
            // then the team column is cleared on the remaining rows.
            return exec(QStringLiteral("DELETE FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = -99 "
                                       "AND T0_TM IS NULL AND %1 = ?")
                            .arg(column),
                        keyValues() << team, why)
                   && exec(QStringLiteral("UPDATE SCORES SET %1 = NULL, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                          "AND %1 = ?")
                               .arg(column),
                           keyValues() << team, why);
        },
        error);
}

// DELSCND with the current game's number and a final flag of 0.
bool FieldService::removeAllPlayers(QString* error)
{
    return inUnit(
        [&](QString* why) {
            return exec(QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, ?, 0)"), keyValues() << m_game.game, why);
        },
        error);
}

// The event number is checked against 1 to 9 before any database work; any other number fails at
// once. DELSCND then runs with a final flag of 1.
bool FieldService::removeSecondaryEvents(int tx, QString* error)
{
    if (tx < 1 || tx > 9)
        return fail(error, QStringLiteral("There is no secondary event %1.").arg(tx));
    return inUnit(
        [&](QString* why) { return exec(QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, ?, 1)"), keyValues() << tx, why); },
        error);
}

// Refuses a member who has any row in the field at all, a stricter test than addMember's. It then
// moves every row of plyerid, in all rounds and row kinds, to the member.
std::optional<int> FieldService::replaceWithMember(int plyerid, int memberId, bool lastFirst, QString* error)
{
    const bool ok = inUnit(
        [&](QString* why) {
            const auto member =
                m_dm.rows(QStringLiteral("SELECT PNAME, HDCP, FEMALE FROM PLAYERS WHERE ID = ?"), {memberId}, why);
            if (!member)
                return false;
            if (member->isEmpty())
                return fail(why, QStringLiteral("Member %1 no longer exists.").arg(memberId));
            if (m_dm.scalar(QStringLiteral("SELECT FIRST 1 1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ?"),
                            keyValues() << memberId, why)
                    .isValid())
                return fail(why, QStringLiteral("%1 is already in the field.")
                                     .arg(member->front().value(0).toString().trimmed()));
            // A null member HDCP is bound as a typed null double and ends the work here.
            const QVariant index = member->front().value(1);
            const QVariant dex = index.isNull() ? nullDouble() : index;
            // The newcomer's sex too: the handicap takes his or her allowance.
            if (!exec(QStringLiteral("UPDATE SCORES SET PLYERID = ?, ZNAME = ?, CAPDEX = ?, FEMALE = ?, DUMMY = 0 "
                                     "WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ?"),
                      QVariantList{memberId, storedName(member->front().value(0).toString(), lastFirst), dex,
                                   member->front().value(2).toInt() == 1 ? 1 : 0}
                          + keyValues() + QVariantList{plyerid},
                      why))
                return false;
            if (index.isNull())
                return true;
            // Written once changed and once back, so that the database works the handicap out again: round by
            // round, since round 1's index spreads to every round and each later round then takes its own tees.
            const auto rounds = m_dm.rows(QStringLiteral("SELECT RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                         "AND PLYERID = ? AND NET = 1 ORDER BY RNDNO"),
                                          keyValues() << memberId, why);
            if (!rounds)
                return false;
            // For an index of 12.4, each net round gets CAPDEX 13.4 and then 12.4 again, taking
            // rounds in ascending order.
            for (const QSqlRecord& round : *rounds)
                for (const double value : {index.toDouble() + 1, index.toDouble()})
                    if (!exec(QStringLiteral("UPDATE SCORES SET CAPDEX = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                             "AND PLYERID = ? AND RNDNO = ? AND NET = 1"),
                              QVariantList{value} + keyValues() + QVariantList{memberId, round.value(0)}, why))
                        return false;
            return true;
        },
        error);
    // On success returns the member's id, which is now the entry's PLYERID.
    return ok ? std::optional<int>(memberId) : std::nullopt;
}

// A non-member entry keeps its id; a member's entry gets a fresh non-member id. Name, index and
// handicap are then cleared on every row, and the id in use is returned.
std::optional<int> FieldService::replaceWithBlank(int plyerid, QString* error)
{
    return valueUnit(
        [&](QString* why, int& id) {
            id = plyerid;
            if (!isNonMemberId(plyerid) && !(id = nextNonMemberId(why)))
                return false;
            return exec(QStringLiteral("UPDATE SCORES SET PLYERID = ?, ZNAME = NULL, CAPDEX = NULL, HDCP = NULL, "
                                       "DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ?"),
                        QVariantList{id} + keyValues() + QVariantList{plyerid}, why);
        },
        error);
}

// Counts the field with COUNTER, passing the game number as both arguments. With status 1 or a
// nonzero count nothing else happens.
std::optional<RefreshOutcome> FieldService::refresh(int status, QString* error)
{
    RefreshOutcome outcome;
    const bool ok = inUnit(
        [&](QString* why) {
            const std::optional<int> count = counter(m_game.game, m_game.game, why);
            if (!count)
                return false;
            outcome.count = *count;
            if (status == 1 || *count > 0)
                return true;
            // An empty field whose EVENT BLIND is 1 gets BLIND 2. Any other value, or no readable
            // value, leaves the event unchanged.
            outcome.fieldEmptied = true;
            const QVariant blind = m_dm.scalar(QStringLiteral("SELECT BLIND FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                              "AND TOURN_NO = ?"),
                                               keyValues() << m_game.game, why);
            if (blind.toInt() != 1)
                return true;
            outcome.blindUndrawn = true;
            return exec(QStringLiteral("UPDATE EVENT SET BLIND = 2 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                        keyValues() << m_game.game, why);
        },
        error);
    if (!ok)
        return std::nullopt;
    // The cached blind is changed only after the unit succeeded, so a failed unit leaves m_game as
    // it was.
    if (outcome.blindUndrawn)
        m_game.blind = 2;
    return outcome;
}

// Reads columns by name, with team and position taken from the current game's columns. A null team
// or position reads as 0, and a null ORGORDER becomes ORDER_UNSET.
std::optional<std::vector<RosterEntry>> FieldService::roster(int round, QString* error) const
{
    const BoundQuery q = rosterQuery(m_key, m_game.game, round);
    const auto found = m_dm.rows(q.sql, q.values, error);
    if (!found)
        return std::nullopt;
    const QString team = teamColumn(m_game.game), position = positionColumn(m_game.game);
    std::vector<RosterEntry> entries;
    entries.reserve(std::size_t(found->size()));
    for (const QSqlRecord& r : *found)
        entries.push_back({r.value(QStringLiteral("PLYERID")).toInt(), r.value(team).toInt(), r.value(position).toInt(),
                           r.value(QStringLiteral("ORGORDER")).isNull() ? ORDER_UNSET
                                                                         : r.value(QStringLiteral("ORGORDER")).toInt()});
    return entries;
}

// Returns 0 without touching the database outside the main event, for fewer than 2 players per
// team, or when blind is 2. Otherwise it returns how many blank players were added.
std::optional<int> FieldService::closingRules(int groupSize, QString* error)
{
    const int ppt = m_game.plyers_per_tm;
    if (m_game.game != kMainEvent || ppt < 2 || m_game.blind == 2)
        return 0;
    return valueUnit(
        [&](QString* why, int& added) {
            const auto rows = roster(m_game.start_round, why);
            if (!rows)
                return false;
            if (rows->empty())
                return true;
            // Each team's held positions, in roster order.
            std::vector<int> order;
            // A std::map keyed by team, plus a separate order vector, so that teams are filled in
            // roster order rather than by team number.
            std::map<int, std::set<int>> held;
            for (const RosterEntry& e : *rows) {
                if (!held.count(e.team))
                    order.push_back(e.team);
                held[e.team].insert(e.position);
            }
            int id = 0;
            for (const int team : order) {
                const std::set<int>& taken = held[team];
                // With 4 players per team and a team holding the captain position and 11, two are
                // missing. The loop skips the captain slot, adds code 10, skips 11 and adds code
                // 12.
                int missing = ppt - int(taken.size());
                // The team's lowest free codes, from the first player on: 1, 10, 11, ...
                for (int p = 0; missing > 0 && p < ppt; ++p) {
                    const int code = p == 0 ? kCaptainPosition : 9 + p;
                    if (taken.count(code))
                        continue;
                    // The first non-member id is fetched only when a slot is actually filled.
                    // Later blanks take the following consecutive ids.
                    if (!id && !(id = nextNonMemberId(why)))
                        return false;
                    if (!iproc(id, {}, code, team, std::nullopt, std::nullopt, false, 0, why))
                        return false;
                    ++id;
                    ++added;
                    --missing;
                }
            }
            if (groupSize <= 0)
                return true;
            // Then the team count is padded up to a multiple of groupSize with whole blank teams.
            // With 10 teams and a group size of 4, c is 2 and two teams are added, numbered
            // highest + 1 and highest + 2.
            const std::optional<int> teams = counter(0, 0, why);
            if (!teams)
                return false;
            const int c = *teams % groupSize;
            if (c == 0)
                return true;
            const std::optional<int> highest = counter(9, 0, why);
            if (!highest)
                return false;
            // A fresh id is fetched, since COUNTER may now see the blanks added above. Each
            // padding team moves id and added on by ppt.
            id = nextNonMemberId(why);
            if (!id)
                return false;
            for (int t = 1; t <= groupSize - c; ++t) {
                if (!iproc(id, {}, kCaptainPosition, *highest + t, std::nullopt, std::nullopt, true, 0, why))
                    return false;
                id += ppt;
                added += ppt;
            }
            return true;
        },
        error);
}

// Finds the first roster entry with that id by a linear search and returns a copy of it.
std::optional<RosterEntry> FieldService::entryOf(const std::vector<RosterEntry>& rows, int plyerid) const
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const RosterEntry& e) { return e.plyerid == plyerid; });
    return found == rows.end() ? std::nullopt : std::optional<RosterEntry>(*found);
}

// Reads the roster of the given round inside the unit. A player missing from it ends the unit
// successfully with nothing changed.
bool FieldService::changeAtEntry(int plyerid, int round, const EntryChange& change, QString* error)
{
    EntryChangeResult result = EntryChangeResult::Unchanged;
    const bool ok = inUnit(
        [&](QString* why) {
            const auto rows = roster(round, why);
            if (!rows)
                return false;
            const auto at = std::find_if(rows->begin(), rows->end(), [&](const RosterEntry& e) { return e.plyerid == plyerid; });
            if (at == rows->end())
                return true;
            // Failed aborts the unit. Both Changed and Unchanged let it succeed, but only Changed
            // makes the method return true.
            result = change(*rows, at, why);
            return result != EntryChangeResult::Failed;
        },
        error);
    return ok && result == EntryChangeResult::Changed;
}

// Swaps the player's whole team with the team just before it (up) or just after it (down) in
// roster order. Rows of one team are taken as one run, starting at that team's first row.
bool FieldService::exchangeTeams(int plyerid, bool up, int round, QString* error)
{
    return changeAtEntry(
        plyerid, round,
        [&](const std::vector<RosterEntry>& rows, std::vector<RosterEntry>::const_iterator at, QString* why) {
            const int t1 = at->team;
            const auto first1 = std::find_if(rows.begin(), rows.end(), [&](const RosterEntry& e) { return e.team == t1; });
            std::optional<RosterEntry> neighbour;
            if (up) {
                if (first1 != rows.begin())
                    neighbour = *std::prev(first1);
            } else {
                // With roster teams 3, 3, 7, 7, 5 and the player in team 7, up finds team 3 and
                // down finds team 5. At either end there is no neighbour, and the result is
                // Unchanged.
                const auto after = std::find_if(first1, rows.end(), [&](const RosterEntry& e) { return e.team != t1; });
                if (after != rows.end())
                    neighbour = *after;
            }
            if (!neighbour)
                return EntryChangeResult::Unchanged;
            const int t2 = neighbour->team;
            const auto first2 = std::find_if(rows.begin(), rows.end(), [&](const RosterEntry& e) { return e.team == t2; });
            const int o1 = first1->orgorder, o2 = first2->orgorder;
            // One statement swaps both teams, every round and row kind: each row is written once and no team is
            // ever left half moved.
            const QString team = teamColumn(m_game.game);
            const QString orders = m_game.game == kMainEvent
                                       ? QStringLiteral(", ORGORDER = CASE WHEN %1 = ? THEN CAST(? AS INTEGER) ELSE CAST(? AS INTEGER) END")
                                             .arg(team)
                                       : QString();
            // Binds t1, t2, t1 for the team CASE, so rows in t1 become t2 and all others of the
            // pair become t1. In the main event, t1, o2, o1 follow for the ORGORDER CASE.
            QVariantList values{t1, t2, t1};
            if (m_game.game == kMainEvent)
                values << t1 << o2 << o1;
            const QString sql = QStringLiteral("UPDATE SCORES SET %1 = CASE WHEN %1 = ? THEN CAST(? AS INTEGER) ELSE CAST(? AS INTEGER) END%2, "
                                               "DUMMY = 1 "
                                               "WHERE PLYFLD = ? AND PLYFLDNO = ? AND %1 IN (?, ?)")
                                    .arg(team, orders);
            return changedIf(exec(sql, values + keyValues() + QVariantList{t1, t2}, why));
        },
        error);
}

// Each update is filtered by player and team rather than by position, so the first write cannot
// catch the other row. If a holds 10 and b holds 11, a gets 11 and b gets 10.
bool FieldService::swapPositions(const RosterEntry& a, const RosterEntry& b, QString* error)
{
    const QString sql = QStringLiteral("UPDATE SCORES SET %2 = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND PLYERID = ? AND %1 = ?")
                            .arg(teamColumn(m_game.game), positionColumn(m_game.game));
    return exec(sql, QVariantList{b.position} + keyValues() + QVariantList{a.plyerid, a.team}, error)
           && exec(sql, QVariantList{a.position} + keyValues() + QVariantList{b.plyerid, b.team}, error);
}

// Swaps positions only with the roster row directly above or below, and only when that row is in
// the same team.
bool FieldService::exchangeWithNeighbour(int plyerid, bool up, int round, QString* error)
{
    return changeAtEntry(
        plyerid, round,
        [&](const std::vector<RosterEntry>& rows, std::vector<RosterEntry>::const_iterator at, QString* why) {
            if ((up && at == rows.begin()) || (!up && std::next(at) == rows.end()))
                return EntryChangeResult::Unchanged;
            const RosterEntry& other = up ? *std::prev(at) : *std::next(at);
            if (other.team != at->team)
                return EntryChangeResult::Unchanged;
            return changedIf(swapPositions(*at, other, why));
        },
        error);
}

// The same player on both sides returns false before any database work. A player missing from the
// roster, or two players in different teams, lets the unit succeed but returns false.
bool FieldService::exchangePlayers(int source, int target, int round, QString* error)
{
    if (source == target)
        return false;
    bool exchanged = false;
    const bool ok = inUnit(
        [&](QString* why) {
            const auto rows = roster(round, why);
            if (!rows)
                return false;
            const auto a = entryOf(*rows, source), b = entryOf(*rows, target);
            if (!a || !b || a->team != b->team)
                return true;
            exchanged = swapPositions(*a, *b, why);
            return exchanged;
        },
        error);
    return ok && exchanged;
}

// PLYORD with the key and the two given values, run inside a write unit.
bool FieldService::orderTeams(int capornme, int tab, QString* error)
{
    return inUnit(
        [&](QString* why) {
            return exec(QStringLiteral("EXECUTE PROCEDURE PLYORD(?, ?, ?, ?)"), keyValues() << capornme << tab, why);
        },
        error);
}

bool FieldService::orderByFlight(QString* error)
{
    return inUnit(
        [&](QString* why) {
            // Counts rows whose TEEORDER is set and not 9999. When there are none, tee order is
            // written along with the original order.
            const QVariant paired = m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND "
                                                               "PLYFLDNO = ? AND TEEORDER IS NOT NULL AND TEEORDER <> 9999"),
                                                keyValues(), why);
            if (!paired.isValid())
                return false;
            // Captains are the round-1 net rows with T0_CP 1, ordered by flight, then name, then
            // team.
            const auto captains = m_dm.rows(QStringLiteral("SELECT T0_TM FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                           "AND T0_CP = 1 AND NET = 1 AND RNDNO = 1 AND PLYERID <> -99 "
                                                           "AND T0_TM IS NOT NULL ORDER BY THE_FLIGHT, ZNAME, T0_TM"),
                                             keyValues(), why);
            if (!captains)
                return false;
            const bool withTees = paired.toInt() == 0;
            int i = 0;
            for (const QSqlRecord& c : *captains) {
                ++i;
                // The i-th captain's team gets order i on every one of its rows. IS DISTINCT FROM
                // skips rows that already hold the value, including a NULL compared with i.
                const QVariantList where = keyValues() << c.value(0) << i;
                const bool written =
                    withTees ? exec(QStringLiteral("UPDATE SCORES SET ORGORDER = ?, TEEORDER = ?, DUMMY = 1 WHERE PLYFLD = ? "
                                                   "AND PLYFLDNO = ? AND T0_TM = ? AND (ORGORDER IS DISTINCT FROM ? "
                                                   "OR TEEORDER IS DISTINCT FROM ?)"),
                                    QVariantList{i, i} + where + QVariantList{i}, why)
                             : exec(QStringLiteral("UPDATE SCORES SET ORGORDER = ?, DUMMY = 1 WHERE PLYFLD = ? AND "
                                                   "PLYFLDNO = ? AND T0_TM = ? AND ORGORDER IS DISTINCT FROM ?"),
                                    QVariantList{i} + where, why);
                if (!written)
                    return false;
            }
            return true;
        },
        error);
}

// Sets one player's group on a single round's net row, then rescores that player's posted cards
// for that round. An empty result from the rescore counts as failure.
bool FieldService::setCourseGroup(int plyerid, int round, int group, QString* error)
{
    return inUnit(
        [&](QString* why) {
            return exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND PLYERID = ? AND RNDNO = ? AND NET = 1"),
                        QVariantList{group} + keyValues() + QVariantList{plyerid, round}, why)
                   && rescorePostedCards(m_dm, m_key, {plyerid}, round, why).has_value();
        },
        error);
}

// Applies a group to every later round-1 net row, other than -99 rows. Later means by ORGORDER
// when the entry has one, and by team number otherwise.
bool FieldService::cascadeCourse(const RosterEntry& from, int group, QString* error)
{
    const bool captain = from.position == kCaptainPosition;
    const bool ordered = from.orgorder != ORDER_UNSET;
    const QString later = ordered ? (captain ? QStringLiteral("ORGORDER >= ?") : QStringLiteral("ORGORDER > ?"))
                                  : (captain ? QStringLiteral("T0_TM >= ?") : QStringLiteral("T0_TM > ?"));
    // A captain moves his own team and every later one, at every position below 20. Anyone else
    // moves only his position, in strictly later teams; for position 10 with orgorder 5 that is
    // T0_CP 10 and ORGORDER above 5.
    const QString positions = captain ? QStringLiteral("T0_CP < 20") : QStringLiteral("T0_CP = ?");
    QVariantList values = QVariantList{group} + keyValues();
    if (!captain)
        values << from.position;
    values << (ordered ? from.orgorder : from.team);
    const QString where = QStringLiteral("WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 1 AND NET = 1 "
                                         "AND PLYERID <> -99 AND %1 AND %2")
                              .arg(positions, later);
    return inUnit(
        [&](QString* why) {
            // The players whose group changes, read first: their posted cards are scored again on the new tees.
            const auto moved = m_dm.rows(QStringLiteral("SELECT PLYERID FROM SCORES ") + where
                                             + QStringLiteral(" AND COURSE_GRP IS DISTINCT FROM ?"),
                                         values.mid(1) << group, why);
            if (!moved)
                return false;
            std::vector<int> players;
            for (const QSqlRecord& r : *moved)
                players.push_back(r.value(0).toInt());
            return exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 ") + where, values, why)
                   && rescorePostedCards(m_dm, m_key, players, 1, why).has_value();
        },
        error);
}

// Reads SK_R2 from the team's captain net row in the lowest round. A value of 1 turns to 0;
// anything else, including NULL or no row, turns to 1. The new value is written to every row of
// the team and returned.
std::optional<int> FieldService::toggleTeamSkins(int team, QString* error)
{
    return valueUnit(
        [&](QString* why, int& value) {
            const QVariant now = m_dm.scalar(QStringLiteral("SELECT FIRST 1 SK_R2 FROM SCORES WHERE PLYFLD = ? AND "
                                                            "PLYFLDNO = ? AND T0_TM = ? AND T0_CP = 1 AND NET = 1 "
                                                            "ORDER BY RNDNO"),
                                             keyValues() << team, why);
            if (why && !why->isEmpty())
                return false;
            value = now.toInt() == 1 ? 0 : 1;
            return exec(QStringLiteral("UPDATE SCORES SET SK_R2 = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND T0_TM = ?"),
                        QVariantList{value} + keyValues() + QVariantList{team}, why);
        },
        error);
}

// Rewrites each name of a player who has a team in the current game through storedName, on all of
// that player's rows. Returns how many names were rewritten.
std::optional<int> FieldService::resetNames(bool lastFirst, QString* error)
{
    return valueUnit(
        [&](QString* why, int& changed) {
            const auto names = m_dm.rows(QStringLiteral("SELECT DISTINCT PLYERID, ZNAME FROM SCORES WHERE PLYFLD = ? AND "
                                                        "PLYFLDNO = ? AND NET = 1 AND PLYERID <> -99 AND ZNAME IS NOT NULL "
                                                        "AND %1 IS NOT NULL")
                                             .arg(teamColumn(m_game.game)),
                                         keyValues(), why);
            if (!names)
                return false;
            for (const QSqlRecord& n : *names) {
                const QString now = n.value(1).toString();
                const QString wanted = storedName(now, lastFirst);
                // Names already in the wanted form are skipped and not counted. Since the pairs
                // are distinct, a player stored under two different names can count twice.
                if (wanted == now)
                    continue;
                if (!exec(QStringLiteral("UPDATE SCORES SET ZNAME = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                         "AND PLYERID = ?"),
                          QVariantList{wanted} + keyValues() + QVariantList{n.value(0)}, why))
                    return false;
                ++changed;
            }
            return true;
        },
        error);
}

} // namespace pinvale::players
