/*
 * Selects and reads the entries of one round and orders them for the pairing tree. EntryQuery::sql
 * builds the select from the key, the round, an optional print range, the captains-only flag and
 * the order choice. EntryQuery::values supplies the bound values in the same placeholder order, so
 * the two must change together. readEntries turns each result row into an EntryRow and blanks
 * withdrawn places, and setAsideWithdrawnTeams and arrangeByPriorRound then reshape the rows that
 * were read.
 */
#include "teesheet/EntryQuery.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <set>

namespace pinvale::teesheet {

// Number 6 is never returned; a value outside the enum falls back to 1, the tee order.
int buildOrderNumber(EntryOrder order)
{
    switch (order) {
    case EntryOrder::Original:
    case EntryOrder::SecondaryEvent: return 0;
    case EntryOrder::TeeOrder: return 1;
    case EntryOrder::PriorTeeTimes:
    case EntryOrder::PriorTeeTimesReverse: return 2;
    case EntryOrder::PriorStandings:
    case EntryOrder::Flighted:
    case EntryOrder::FlightedPriorStandings: return 3;
    case EntryOrder::Handicap: return 4;
    case EntryOrder::Name: return 5;
    case EntryOrder::MatchPlay: return 7;
    }
    return 1;
}

bool readsPriorRound(EntryOrder order)
{
    return order == EntryOrder::PriorTeeTimes || order == EntryOrder::PriorTeeTimesReverse
           || order == EntryOrder::PriorStandings || order == EntryOrder::FlightedPriorStandings;
}

// Only PriorStandings, Flighted, FlightedPriorStandings, Handicap and Name read `descending`; the
// other choices always sort the same way.
QString orderByText(const OrderChoice& c)
{
    const bool d = c.descending;
    switch (c.order) {
    case EntryOrder::Original: return QStringLiteral("orgorder,t0_tm,t0_cp");
    case EntryOrder::SecondaryEvent:
        // Game 0 is refused here, unlike in PriorStandings, which checks isGame alone.
        if (c.game < 1 || !isGame(c.game))
            return {};
        // Entries without a team in the game (or without a standing, below) go last in either direction.
        return QStringLiteral("%1 NULLS LAST,%2 NULLS LAST,t0_tm,t0_cp")
            .arg(teamColumn(c.game), positionColumn(c.game));
    case EntryOrder::TeeOrder:
    case EntryOrder::PriorTeeTimes: return QStringLiteral("teeorder,t0_tm,t0_cp");
    case EntryOrder::PriorTeeTimesReverse: return QStringLiteral("teeorder DESC,t0_tm ASC,t0_cp ASC");
    case EntryOrder::PriorStandings: {
        if (!isGame(c.game))
            return {};
        const QString cx = standingColumn(c.game), tm = teamColumn(c.game), cp = positionColumn(c.game);
        // Descending reverses only the standing: blank standings still go last, and team and
        // position stay ascending.
        return d ? QStringLiteral("%1 DESC NULLS LAST,%2 ASC,%3 ASC").arg(cx, tm, cp)
                 : QStringLiteral("%1 NULLS LAST,%2,%3").arg(cx, tm, cp);
    }
    case EntryOrder::Flighted:
        return d ? QStringLiteral("the_flight DESC,t0_tm ASC,t0_cp ASC") : QStringLiteral("the_flight,t0_tm,t0_cp ASC");
    case EntryOrder::FlightedPriorStandings:
        return d ? QStringLiteral("the_flight ASC,cx0 DESC NULLS LAST,t0_tm ASC,t0_cp ASC")
                 : QStringLiteral("the_flight,cx0 NULLS LAST,t0_tm,t0_cp");
    case EntryOrder::Handicap:
        return d ? QStringLiteral("sk_r4 DESC,t0_tm ASC,t0_cp ASC") : QStringLiteral("sk_r4,t0_tm,t0_cp");
    case EntryOrder::Name: return d ? QStringLiteral("zname DESC") : QStringLiteral("zname ASC");
    case EntryOrder::MatchPlay: return QStringLiteral("matchord,t0_cp ASC,teeorder,t0_tm ASC");
    }
    return {};
}

QString EntryQuery::sql() const
{
    QString text = QStringLiteral("select matchord,zname,net,rndno,hdcp,t0_cp,t0_tm,teeorder,course_grp,the_flight,"
                                  "walker,capdex,cx0 from SCORES where (plyfld = ?) and (plyfldno = ?) and ");
    // Each bound that is set adds a placeholder between plyfldno and rndno; values() appends them
    // in the same order, from before to.
    if (range) {
        const QString column = range->matchOrder ? QStringLiteral("matchord") : QStringLiteral("teeorder");
        if (range->from)
            text += QStringLiteral("(%1 >= ?) and ").arg(column);
        if (range->to)
            text += QStringLiteral("(%1 <= ?) and ").arg(column);
    }
    text += QStringLiteral("(net = 1) and (rndno = ?) and ");
    if (captainsOnly)
        text += QStringLiteral("(t0_cp=1) and ");
    // Teams that missed the cut are left out; a withdrawn player's place stays (see EntryRow::withdrawn).
    text += QStringLiteral("t0_tm IS NOT NULL and (cx0 IS NULL or cx0<>%1 or %2) order by ")
                .arg(CUT_MARK)
                .arg(withdrawnCondition());
    const QString orderBy = orderByText(order);
    // An empty ORDER BY, from a game out of range, falls back to tee order so that the select
    // stays valid.
    text += orderBy.isEmpty() ? QStringLiteral("teeorder,t0_tm,t0_cp") : orderBy;
    return text;
}

QVariantList EntryQuery::values() const
{
    // The key's values must fill the plyfld and plyfldno placeholders, which come first in the
    // select.
    QVariantList values = key.bindValues();
    if (range) {
        if (range->from)
            values << *range->from;
        if (range->to)
            values << *range->to;
    }
    values << round;
    return values;
}

// A team plays when at least one of its rows is not withdrawn. Example, one row per team, with
// teams 1 playing, 2 withdrawn, 3 playing and 4 withdrawn: without a redraw `from` is 3, rows 1–3
// stay and [4] is returned; with a redraw `from` stays 0, rows 1 and 3 stay and [2, 4] is
// returned.
std::vector<int> setAsideWithdrawnTeams(std::vector<EntryRow>& rows, bool redraw)
{
    std::set<int> playing;
    for (const EntryRow& row : rows)
        if (!row.withdrawn)
            playing.insert(row.t0_tm);
    // Without a redraw only the withdrawn teams after the last playing row are set aside.
    std::size_t from = 0;
    if (!redraw)
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (playing.contains(rows[k].t0_tm))
                from = k + 1;
    std::vector<int> setAside;
    std::vector<EntryRow> kept(rows.begin(), rows.begin() + std::ptrdiff_t(from));
    for (std::size_t k = from; k < rows.size(); ++k) {
        if (playing.contains(rows[k].t0_tm)) {
            kept.push_back(rows[k]);
            continue;
        }
        // A team with several rows is listed once, at its first set-aside row.
        if (std::ranges::find(setAside, rows[k].t0_tm) == setAside.end())
            setAside.push_back(rows[k].t0_tm);
    }
    rows = std::move(kept);
    return setAside;
}

std::optional<std::vector<EntryRow>> readEntries(TDM& dm, const EntryQuery& query, QString* error)
{
    std::vector<EntryRow> entries;
    const bool ok = dm.forEachRow(
        query.sql(), query.values(),
        [&entries](const QSqlRecord& r) {
            EntryRow row;
            row.matchord = r.value(0).toInt();
            row.zname = r.value(1).toString().trimmed();
            row.rndno = r.value(3).toInt();
            row.hdcpEmpty = r.value(4).isNull();
            row.hdcp = r.value(4).toInt();
            row.t0_cp = r.value(5).toInt();
            row.t0_tm = r.value(6).toInt();
            // A NULL tee order becomes ORDER_UNSET, which PairingTree::build checks on the last
            // row to mark the rows as unordered.
            row.teeorder = r.value(7).isNull() ? ORDER_UNSET : r.value(7).toInt();
            row.course_grp = r.value(8).toInt();
            row.the_flight = r.value(9).toString().trimmed();
            row.walker = r.value(10).toInt();
            row.capdex = r.value(11).toDouble();
            // A row whose cx0 equals CUT_MARK passes the select only through withdrawnCondition,
            // so here it is read as a withdrawn place.
            row.withdrawn = r.value(12).toInt() == CUT_MARK;
            if (row.withdrawn) { // an empty place: no name, handicap or strokes to print
                row.zname.clear();
                row.hdcpEmpty = true;
                row.hdcp = 0;
                row.capdex = 0;
            }
            entries.push_back(std::move(row));
            return true;
        },
        error);
    // After a failed select no rows are returned, not even those read before the failure; `error`
    // is handed to forEachRow.
    if (!ok)
        return std::nullopt;
    return entries;
}

// A rank is a first appearance: a team's rank is the number of distinct teams seen before it, so a
// team's later rows do not move it. Teams absent from `prior` share the rank priorRank.size() and
// fall back on their shown rank. Example: prior teams 5, 3 and shown 3, 7, 5 give the keys 3
// (1,0), 7 (2,1) and 5 (0,2), so the result is 5, 3, 7.
std::vector<EntryRow> arrangeByPriorRound(const std::vector<EntryRow>& shown, const std::vector<EntryRow>& prior)
{
    std::map<int, int> priorRank;
    for (const EntryRow& row : prior)
        priorRank.emplace(row.t0_tm, int(priorRank.size()));
    std::map<int, int> shownRank;
    for (const EntryRow& row : shown)
        shownRank.emplace(row.t0_tm, int(shownRank.size()));
    const int unranked = int(priorRank.size());
    auto rankOf = [&](int team) {
        const auto found = priorRank.find(team);
        return std::pair{found == priorRank.end() ? unranked : found->second, shownRank.at(team)};
    };
    std::vector<EntryRow> arranged = shown;
    // All rows of a team share one key and no two teams share one, so the stable sort gathers each
    // team's rows in their shown order.
    std::stable_sort(arranged.begin(), arranged.end(),
                     [&](const EntryRow& a, const EntryRow& b) { return rankOf(a.t0_tm) < rankOf(b.t0_tm); });
    return arranged;
}

} // namespace pinvale::teesheet
