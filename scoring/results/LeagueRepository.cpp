/*
 * Reads and writes league data in the database. It reads round 1's teams and players from SCORES,
 * gets net holes from the RETURNNET procedure, and reads season results from LGSCORE. It also
 * writes a round's points into that round's LGSCORE column and words the message after a post.
 * Team rows are the rows whose PLYERID equals TEAM_PLYERID, and player rows are the other rows
 * with the same T0_TM code. A failing query ends a function with nullopt or an unstored outcome,
 * with the error text left where TDM put it.
 */
#include "scoring/results/LeagueRepository.h"
#include "core/util/OptionalValues.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <map>

namespace pinvale::results {
// Joins the hole columns for holes 1 to kHoleCount in hole order, for splicing into the SELECT
// lists below.
QString holeList()
{
    QStringList columns;
    for (int h = 1; h <= kHoleCount; ++h)
        columns << holeColumn(h);
    return columns.join(QStringLiteral(", "));
}

namespace {

// Slot h - 1 holds hole h, as converted by optionalInt.
Holes readHoles(const QSqlRecord& record)
{
    Holes holes{};
    for (int h = 1; h <= kHoleCount; ++h)
        holes[static_cast<std::size_t>(h - 1)] = optionalInt(record.value(holeColumn(h)));
    return holes;
}

// T0_CP of the players: 1 the captain, 2..4 or 10..12 the next players.
int positionIndex(int cp)
{
    // Both numbering schemes map to the same slots: 1 gives 0, 2 to 4 give 1 to 3, and 10 to 12
    // also give 1 to 3. So T0_CP 3 and 11 both land in slot 2. Any other code gives -1, and the
    // caller skips that row.
    if (cp == 1)
        return 0;
    if (cp >= 2 && cp <= 4)
        return cp - 1;
    if (cp >= 10 && cp <= 12)
        return cp - 9;
    return -1;
}

} // namespace

// Ids outside 0 to kLeagueCount - 1 return false without a query. A failed query also yields
// false, because an invalid QVariant converts to 0.
bool leagueExists(TDM& dm, int leagueId, QString* error)
{
    if (leagueId < 0 || leagueId >= kLeagueCount)
        return false;
    return dm.scalar(QStringLiteral("SELECT COUNT(*) FROM LEAGUE WHERE ID = ?"), {leagueId}, error).toInt() > 0;
}

std::optional<std::vector<LeagueTeam>> readLeagueTeams(TDM& dm, const TournamentKey& key, bool netRows, QString* error)
{
    // Keyed by team code, so the returned teams come out in ascending code order.
    std::map<int, LeagueTeam> teams;
    std::map<int, int> rowTeeOrder;
    const QString teamSql = QStringLiteral("SELECT T0_TM, TEEORDER, %1, H_TOT FROM SCORES WHERE PLYFLD = ? AND "
                                           "PLYFLDNO = ? AND RNDNO = 1 AND PLYERID = ? AND T0_TM IS NOT NULL "
                                           "ORDER BY NET")
                                .arg(holeList());
    // Rows arrive in NET order and only the first row per code is kept. A team with several team
    // rows therefore takes its holes, total and tee order from the first of them in that order.
    const bool teamsRead = dm.forEachRow(teamSql, {key.plyfld, key.plyfldno, TEAM_PLYERID},
                                         [&](const QSqlRecord& record) {
                                             const int code = record.value(QStringLiteral("T0_TM")).toInt();
                                             if (teams.count(code))
                                                 return true;
                                             LeagueTeam& team = teams[code];
                                             team.team = code;
                                             team.holes = readHoles(record);
                                             team.total = optionalInt(record.value(QStringLiteral("H_TOT")));
                                             // The team row's own tee order is kept apart and is
                                             // used only as the last fallback below.
                                             rowTeeOrder[code] =
                                                 record.value(QStringLiteral("TEEORDER")).isNull()
                                                     ? ORDER_UNSET
                                                     : record.value(QStringLiteral("TEEORDER")).toInt();
                                             return true;
                                         },
                                         error);
    if (!teamsRead)
        return std::nullopt;

    std::map<int, int> lowestTeeOrder;
    const QString playerSql = QStringLiteral("SELECT T0_TM, T0_CP, PLYERID, ZNAME, HDCP, TEEORDER, %1, H_TOT "
                                             "FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 1 AND "
                                             "PLYERID <> ? AND NET = ? AND T0_TM IS NOT NULL")
                                  .arg(holeList());
    // Players are read for one NET value only: 1 when netRows is set, otherwise 0.
    const bool playersRead = dm.forEachRow(
        playerSql, {key.plyfld, key.plyfldno, TEAM_PLYERID, netRows ? 1 : 0},
        [&](const QSqlRecord& record) {
            const auto found = teams.find(record.value(QStringLiteral("T0_TM")).toInt());
            const int position = positionIndex(record.value(QStringLiteral("T0_CP")).toInt());
            // Player rows whose team code had no team row, or whose T0_CP maps to no slot, are
            // ignored.
            if (found == teams.end() || position < 0)
                return true;
            const QVariant teeOrder = record.value(QStringLiteral("TEEORDER"));
            const int order = teeOrder.isNull() ? ORDER_UNSET : teeOrder.toInt();
            // try_emplace seeds each team with the first tee order seen, and std::min then keeps
            // the lowest value across that team's players.
            auto lowest = lowestTeeOrder.try_emplace(found->first, order).first;
            lowest->second = std::min(lowest->second, order);
            LeaguePlayer& player = found->second.players[static_cast<std::size_t>(position)];
            player.present = true;
            player.playerId = record.value(QStringLiteral("PLYERID")).toInt();
            player.name = record.value(QStringLiteral("ZNAME")).toString();
            player.handicap = optionalInt(record.value(QStringLiteral("HDCP")));
            player.holes = readHoles(record);
            player.total = optionalInt(record.value(QStringLiteral("H_TOT")));
            // The captain's tee order becomes the team's. If two rows map to the same slot, the
            // later row overwrites the earlier one.
            if (position == 0)
                found->second.teeOrder = order;
            return true;
        },
        error);
    if (!playersRead)
        return std::nullopt;

    std::vector<LeagueTeam> out;
    for (auto& [code, team] : teams) {
        // A team without a captain takes its players' lowest tee order. A team with no players at
        // all takes the team row's tee order.
        if (!team.players[0].present) {
            const auto lowest = lowestTeeOrder.find(code);
            team.teeOrder = lowest != lowestTeeOrder.end() ? lowest->second : rowTeeOrder[code];
        }
        out.push_back(std::move(team));
    }
    return out;
}

// Reads the first kHoleCount columns of the procedure's first row as ints. An empty result counts
// as a failure and gets its own error text.
std::optional<std::array<int, 18>> returnNetHoles(TDM& dm, const TournamentKey& key, int round, int playerId,
                                                  int strokes, QString* error)
{
    const auto found = dm.rows(QStringLiteral("EXECUTE PROCEDURE RETURNNET(?, ?, ?, ?, ?)"),
                               {key.plyfld, key.plyfldno, round, playerId, strokes}, error);
    if (!found)
        return std::nullopt;
    if (found->isEmpty()) {
        if (error)
            *error = QStringLiteral("The net holes procedure returned no result.");
        return std::nullopt;
    }
    std::array<int, 18> holes{};
    for (int h = 0; h < kHoleCount; ++h)
        holes[static_cast<std::size_t>(h)] = found->first().value(h).toInt();
    return holes;
}

// Returns nullopt for a round without a result column or when the query fails. It returns true
// when any team row holds a positive value in that round's column.
std::optional<bool> LeagueRoundPosted(TDM& dm, int leagueId, int round, QString* error)
{
    const QString column = leagueResultColumn(round);
    if (column.isEmpty())
        return std::nullopt;
    const QVariant count =
        dm.scalar(QStringLiteral("SELECT COUNT(%1) FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = ? AND %1 > 0")
                      .arg(column),
                  {leagueId, TEAM_PLYERID}, error);
    if (!count.isValid())
        return std::nullopt;
    return count.toInt() > 0;
}

// The WriteWaitShown guard lives for the whole call. Every node writes its first team's score, and
// the second team is written only for match-play nodes that are not byes. An update that changes
// no row is not a failure: that team's code is added to missingTeams and writing goes on. The
// first failing update returns at once, without committing. With commit false, stored is still set
// and committing is left to the caller.
PostOutcome PostLeagueRound(TDM& dm, int leagueId, int round, const std::vector<TLeagObj>& nodes, bool commit)
{
    const WriteWaitShown waiting(dm);
    PostOutcome outcome;
    if (leagueResultColumn(round).isEmpty()) {
        outcome.error = QStringLiteral("There is no league round %1.").arg(round);
        return outcome;
    }
    const QString sql = QStringLiteral("UPDATE LGSCORE SET %1 = ? WHERE LEAGUE = ? AND PLYERID = ? AND T0_TM = ?")
                            .arg(leagueResultColumn(round));
    const auto write = [&](int team, int score) {
        const auto changed = dm.execCounted(sql, {score, leagueId, TEAM_PLYERID, team}, &outcome.error);
        if (!changed)
            return false;
        if (*changed == 0)
            outcome.missingTeams << team;
        return true;
    };
    for (const TLeagObj& node : nodes) {
        if (!write(node.t0_tm, node.t0_score))
            return outcome;
        if (node.matchplay && !node.bye && !write(node.t2_tm, node.t2_score))
            return outcome;
    }
    if (commit && !dm.commitRetaining(&outcome.error))
        return outcome;
    outcome.stored = true;
    return outcome;
}

// The round columns follow T0_TM in the SELECT list, so value(r) is round r's result. The name
// query reads NET = 0 rows only, and its mapping accepts T0_CP 1 and 10 to 12 but not 2 to 4.
std::optional<std::vector<SeasonTeam>> readSeasonTeams(TDM& dm, int leagueId, QString* error)
{
    QStringList columns;
    for (int r = 1; r <= kLeagueRoundCount; ++r)
        columns << leagueResultColumn(r);
    std::map<int, SeasonTeam> teams;
    const bool teamsRead = dm.forEachRow(
        QStringLiteral("SELECT T0_TM, %1 FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = ? AND T0_TM IS NOT NULL")
            .arg(columns.join(QStringLiteral(", "))),
        {leagueId, TEAM_PLYERID},
        [&](const QSqlRecord& record) {
            // A later row with the same team code overwrites the rounds read before it.
            SeasonTeam& team = teams[record.value(0).toInt()];
            team.team = record.value(0).toInt();
            for (int r = 1; r <= kLeagueRoundCount; ++r)
                team.rounds[static_cast<std::size_t>(r - 1)] = optionalInt(record.value(r));
            return true;
        },
        error);
    if (!teamsRead)
        return std::nullopt;
    const bool namesRead = dm.forEachRow(
        QStringLiteral("SELECT T0_TM, T0_CP, ZNAME FROM LGSCORE WHERE LEAGUE = ? AND NET = 0 AND PLYERID <> ?"),
        {leagueId, TEAM_PLYERID},
        [&](const QSqlRecord& record) {
            const auto found = teams.find(record.value(0).toInt());
            const int cp = record.value(1).toInt();
            const int position = cp == 1 ? 0 : (cp >= 10 && cp <= 12 ? cp - 9 : -1);
            if (found != teams.end() && position >= 0)
                found->second.names[static_cast<std::size_t>(position)] = record.value(2).toString();
            return true;
        },
        error);
    if (!namesRead)
        return std::nullopt;
    std::vector<SeasonTeam> out;
    for (auto& entry : teams)
        out.push_back(std::move(entry.second));
    return out;
}

// When a team code appears in several nodes, the last node's name wins. The second team's name is
// taken only from match-play nodes that are not byes.
std::map<int, QString> teamNames(const std::vector<LeagueNode>& nodes)
{
    std::map<int, QString> names;
    for (const LeagueNode& node : nodes) {
        names[node.obj.t0_tm] = node.nameOne;
        if (node.obj.matchplay && !node.obj.bye)
            names[node.obj.t2_tm] = node.nameTwo;
    }
    return names;
}

// Words the post result in one of three ways: failure, stored with missing season rows, or success
// (re-posted when the round was already posted). A missing team is named by its trimmed name, or
// "team code N" when it has none. For example, one missing team reads "the team of X: its points",
// and two read "the teams of X, Y: their points".
QString postMessage(int round, bool wasPosted, const PostOutcome& outcome, const std::map<int, QString>& names)
{
    if (!outcome.stored)
        return QStringLiteral("League match results for round %1 could not be stored: %2").arg(round).arg(outcome.error);
    if (!outcome.missingTeams.isEmpty()) {
        QStringList teams;
        for (int team : outcome.missingTeams) {
            const auto found = names.find(team);
            teams << (found != names.end() && !found->second.trimmed().isEmpty()
                          ? found->second.trimmed()
                          : QStringLiteral("team code %1").arg(team));
        }
        const bool one = teams.size() == 1;
        return QStringLiteral("League match results for round %1 were stored, but the league has no season row for "
                              "the team%2 of %3: %4 points were not posted.")
            .arg(round)
            .arg(one ? QString() : QStringLiteral("s"))
            .arg(teams.join(QStringLiteral(", ")))
            .arg(one ? QStringLiteral("its") : QStringLiteral("their"));
    }
    return QStringLiteral("League match results for round %1 successfully %2")
        .arg(round)
        .arg(wasPosted ? QStringLiteral("re-posted!") : QStringLiteral("posted!"));
}

} // namespace pinvale::results
