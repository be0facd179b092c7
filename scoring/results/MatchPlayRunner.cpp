/*
 * Runs one match bet through a prepared call and reads the two sides' hole scores of a round for
 * the match grid. RunMatchBets fills a MatchQuery from the tournament key, round, side kind and
 * both side numbers, takes the press point and investment from the bet kind, and turns the call's
 * bets into a result. readMatchGrid reads each side's SCORES row through readSide and, for players
 * off the lower handicap, replaces the higher handicap's holes with net holes for the difference.
 * Every failure is reported through one message naming both sides and the round.
 */
#include "scoring/results/MatchPlayRunner.h"

#include "core/database/TDM.h"
#include "scoring/results/LeagueRepository.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace pinvale::results {
namespace {

// The side names are trimmed before they go into the text, so padding from the list does not show
// in messages.
QString failure(const MatchSide& one, const MatchSide& two, int round, const QString& error)
{
    return QStringLiteral("The match of %1 against %2 in round %3 could not be calculated: %4")
        .arg(one.name.trimmed(), two.name.trimmed())
        .arg(round)
        .arg(error);
}

// One side's row of a round: a hole stays empty where its column is null, and the handicap is
// filled only for individual sides.
struct SideRow
{
    HoleScores holes{};
    std::optional<int> handicap;
};

// Individual sides are matched by player id and the NET flag, team sides by the side type's team
// column and the team row's PLYERID. Only a failed query returns nullopt; no matching row, or a
// side type without a team column, gives an empty SideRow, so the grid shows blanks instead of an
// error.
std::optional<SideRow> readSide(TDM& dm, const TournamentKey& key, int sideType, int round, int number,
                                QString* error)
{
    QString sql;
    QVariantList values{key.plyfld, key.plyfldno, round, number};
    if (individualSides(sideType)) {
        sql = QStringLiteral("SELECT HDCP, %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND "
                             "PLYERID = ? AND NET = ?")
                  .arg(holeList());
        // The fifth bound value is the NET flag: 1 only for kPlayersNet, 0 for every other
        // individual side type.
        values << (sideType == match_sides::kPlayersNet ? 1 : 0);
    } else {
        const QString team = teamColumn(sideType);
        if (team.isEmpty())
            return SideRow{};
        sql = QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND %2 = ? AND "
                             "PLYERID = ?")
                  .arg(holeList(), team);
        values << TEAM_PLYERID;
    }
    const auto found = dm.rows(sql, values, error);
    if (!found)
        return std::nullopt;
    SideRow side;
    if (found->isEmpty())
        return side;
    const QSqlRecord& record = found->first();
    // Hole h fills array index h - 1; a null column, such as an unplayed hole, leaves that hole
    // empty.
    for (int h = 1; h <= kHoleCount; ++h) {
        const QVariant value = record.value(holeColumn(h));
        if (!value.isNull())
            side.holes[static_cast<std::size_t>(h - 1)] = value.toInt();
    }
    if (individualSides(sideType) && !record.value(QStringLiteral("HDCP")).isNull())
        side.handicap = record.value(QStringLiteral("HDCP")).toInt();
    return side;
}

} // namespace

std::optional<BetResult> RunMatchBets(MatchCall& call, const TournamentKey& key, BetKind kind, int sideType,
                                      const MatchSide& one, const MatchSide& two, int round, MatchBets* bets,
                                      QString* error)
{
    MatchQuery query;
    query.plyfld = key.plyfld;
    query.plyfldno = key.plyfldno;
    query.round = round;
    query.sides = sideType;
    query.one = one.number;
    query.two = two.number;
    query.pressAt = pressAt(kind);
    query.invest = investment(kind);
    QString reason;
    const auto found = call(query, &reason);
    // `error` is written only when the caller passes a pointer, and `bets` receives the raw bets
    // only on request.
    if (!found) {
        if (error)
            *error = failure(one, two, round, reason);
        return std::nullopt;
    }
    if (bets)
        *bets = *found;
    return betResult(kind, *found);
}

std::optional<MatchGrid> readMatchGrid(TDM& dm, const TournamentKey& key, int sideType, int round,
                                       const MatchSide& one, const MatchSide& two, QString* error)
{
    QString reason;
    const auto sideOne = readSide(dm, key, sideType, round, one.number, &reason);
    // The second side is read only when the first succeeded, so `reason` keeps the text of
    // whichever read failed first.
    const auto sideTwo = sideOne ? readSide(dm, key, sideType, round, two.number, &reason) : std::nullopt;
    if (!sideOne || !sideTwo) {
        if (error)
            *error = failure(one, two, round, reason);
        return std::nullopt;
    }
    MatchGrid grid{sideOne->holes, sideTwo->holes, sideOne->handicap, sideTwo->handicap};
    // A missing handicap counts as 0, and equal handicaps keep both sides gross. With 12 against
    // 8, side one is higher, the difference is 4, side one's holes become its net holes for 4
    // strokes, and side two's shown handicap becomes 0.
    if (sideType == match_sides::kPlayersNetOffLow && grid.handicapOne.value_or(0) != grid.handicapTwo.value_or(0)) {
        const bool oneHigher = grid.handicapOne.value_or(0) > grid.handicapTwo.value_or(0);
        const int difference = std::abs(grid.handicapOne.value_or(0) - grid.handicapTwo.value_or(0));
        const auto net =
            returnNetHoles(dm, key, round, oneHigher ? one.number : two.number, difference, &reason);
        if (!net) {
            if (error)
                *error = failure(one, two, round, reason);
            return std::nullopt;
        }
        HoleScores& holes = oneHigher ? grid.one : grid.two;
        // A net hole equal to kReturnNetNoScore becomes an empty hole, not a score.
        for (std::size_t h = 0; h < 18; ++h)
            holes[h] = (*net)[h] == kReturnNetNoScore ? std::nullopt : std::optional<int>((*net)[h]);
        (oneHigher ? grid.handicapTwo : grid.handicapOne) = 0;
    }
    return grid;
}

} // namespace pinvale::results
