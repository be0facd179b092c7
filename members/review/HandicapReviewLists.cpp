/*
 * Reads the review's handicap lists and player lists through TDM, returning an empty optional
 * whenever a query fails. readLeagueItems gathers each LEAGUE row with its formula and then
 * appends the tournament list, whose formula comes from the settings registry row. readPlayerItems
 * picks the active players, narrowed to a league's roster unless the list covers every member.
 * playerToShow decides which member stays shown once a player list is rebuilt.
 */
#include "members/review/HandicapReviewLists.h"
#include "core/util/OptionalValues.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale {

namespace {

// The item is taken by value and returned with kl, ht and lt replaced. Each formula column is
// passed as an optional, so a null column reaches HandicapFormula::from as absent rather than as
// zero.
TInFLeagueObj withFormula(TInFLeagueObj item, const QSqlRecord& row)
{
    const HandicapFormula f = HandicapFormula::from(optionalInt(row.value(QStringLiteral("KEEP_LAST"))),
                                                    optionalInt(row.value(QStringLiteral("HI_THROW"))),
                                                    optionalInt(row.value(QStringLiteral("LO_THROW"))));
    item.kl = f.keepLast;
    item.ht = f.hiThrow;
    item.lt = f.loThrow;
    return item;
}

// Active-member filter on alias P: a DELETED of zero or null both count as active.
const QString kActive = QStringLiteral("(P.DELETED = 0 OR P.DELETED IS NULL)");

} // namespace

std::optional<std::vector<TInFLeagueObj>> readLeagueItems(TDM& dm, QString* error)
{
    std::vector<TInFLeagueObj> items;
    const bool ok = dm.forEachRow(
        QStringLiteral("SELECT ID, NAME, KEEP_LAST, HI_THROW, LO_THROW, MFORMAT FROM LEAGUE"), {},
        [&items](const QSqlRecord& row) {
            TInFLeagueObj item;
            item.name = row.value(QStringLiteral("NAME")).toString().trimmed();
            item.id = row.value(QStringLiteral("ID")).toInt();
            item.mf = row.value(QStringLiteral("MFORMAT")).toInt();
            items.push_back(withFormula(item, row));
            return true;
        },
        error);
    // A failed league query drops any rows already gathered.
    if (!ok)
        return std::nullopt;
    // Only the settings row with FACILID 1 supplies the tournament formula.
    const auto registry = dm.rows(
        QStringLiteral("SELECT KEEP_LAST, HI_THROW, LO_THROW FROM REGISTRY WHERE FACILID = 1"), {}, error);
    if (!registry)
        return std::nullopt;
    TInFLeagueObj tournament;
    tournament.name = QStringLiteral("Tournament");
    // With no settings row the tournament list keeps the struct defaults (keep 20, 12 highs
    // removed, 0 lows) and id -1, which makes everyMember true.
    items.push_back(registry->isEmpty() ? tournament : withFormula(tournament, registry->front()));
    return items;
}

namespace {

TPlyrObj playerOf(const QSqlRecord& row)
{
    // A null HDCP becomes a member without an index rather than 0.0.
    const QVariant dex = row.value(QStringLiteral("HDCP"));
    return {row.value(QStringLiteral("PNAME")).toString().trimmed(), row.value(QStringLiteral("ID")).toInt(),
            dex.isNull() ? std::nullopt : std::optional<double>(dex.toDouble())};
}

} // namespace

std::optional<TPlyrObj> readPlayer(TDM& dm, int id, QString* error)
{
    const auto found = dm.rows(QStringLiteral("SELECT ID, PNAME, HDCP FROM PLAYERS WHERE ID = ?"), {id}, error);
    // An unknown id gives an empty result just as a failed query does.
    if (!found || found->isEmpty())
        return std::nullopt;
    return playerOf(found->front());
}

std::optional<std::vector<TPlyrObj>> readPlayerItems(TDM& dm, const TInFLeagueObj& list, QString* error)
{
    QString sql = QStringLiteral("SELECT P.ID, P.PNAME, P.HDCP FROM PLAYERS P WHERE ") + kActive;
    QVariantList values;
    // Only a specific, non-open league restricts the list, to players with at least one LGSCORE
    // row in it; the league id is then the only bound value.
    if (!list.everyMember()) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM LGSCORE L WHERE L.LEAGUE = ? AND L.PLYERID = P.ID)");
        values << list.id;
    }
    sql += QStringLiteral(" ORDER BY P.PNAME");
    std::vector<TPlyrObj> players;
    const bool ok = dm.forEachRow(sql, values, [&players](const QSqlRecord& row) {
        players.push_back(playerOf(row));
        return true;
    }, error);
    if (!ok)
        return std::nullopt;
    return players;
}

std::optional<int> playerToShow(const std::vector<TPlyrObj>& players, int current)
{
    if (players.empty())
        return std::nullopt;
    // Example: pids 4, 7 and 9 with current 7 gives 7; with current 5 it gives 4, the first entry.
    for (const TPlyrObj& p : players)
        if (p.pid == current)
            return current;
    return players.front().pid;
}

} // namespace pinvale
