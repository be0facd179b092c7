/*
 * Builds and runs the read of the score rows one ranked game needs, turning a request into a
 * `RankingInput`. `scoreRowQuery` picks the ranked total column, the card-off keys and the
 * player-to-team join from the decoded game code. `ScoreRowSource::read` runs that select, then
 * `readRoundTotals` and `readRemoved`, all into the same input. The first failing read ends the
 * chain with an empty result. Empty or zero values are sorted out as rows arrive: null columns
 * become empty optionals, zero holes count as unplayed, and a cut value without the cut mark
 * counts as no total.
 */
#include "scoring/results/ScoreRowSource.h"

#include "core/database/TDM.h"
#include "scoring/results/GameCode.h"

#include <QSqlRecord>

#include <map>

namespace pinvale::results {
namespace {

// The card-off of a nine: its total, its last six and last three holes, then hole by hole from its last hole.
QStringList nineKeys(const QString& row, bool back, bool parRelative, QStringList& holes)
{
    // Example: back nine, strokes, row "A." gives A.H_IN, A.H_IN_6, A.H_IN_3, then the columns of
    // holes 18 down to 10. That is twelve keys, and the nine hole keys are also appended to
    // `holes`.
    const QString nine = back ? QStringLiteral("IN") : QStringLiteral("OUT");
    const QString prefix = parRelative ? QStringLiteral("RP_") : QStringLiteral("H_");
    QStringList keys{row + prefix + nine, row + prefix + nine + QStringLiteral("_6"),
                     row + prefix + nine + QStringLiteral("_3")};
    const int first = back ? 10 : 1;
    // Holes run from the nine's last hole down to its first, so later holes break ties first.
    for (int hole = first + 8; hole >= first; --hole) {
        keys << row + holeColumn(hole);
        holes << keys.back();
    }
    return keys;
}

// The back nine, its last six and three, then holes 18 down to 1.
QStringList roundKeys(const QString& row, bool parRelative, QStringList& holes)
{
    // The back nine's three totals and holes 18 to 10, followed by holes 9 to 1: 21 keys, 18 of
    // them holes.
    QStringList keys = nineKeys(row, true, parRelative, holes);
    for (int hole = 9; hole >= 1; --hole) {
        keys << row + holeColumn(hole);
        holes << keys.back();
    }
    return keys;
}

// A null column stays empty rather than reading as 0.
std::optional<int> intOrEmpty(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

} // namespace

std::optional<ScoreRowQuery> scoreRowQuery(const ScoreRowRequest& request)
{
    const GameCode game = decodeGameCode(request.code);
    // Settings rows and rounds outside the tournament's range are not ranked, so no query is
    // built.
    if (game.isSettingsRow() || !isRound(request.round))
        return std::nullopt;

    ScoreRowQuery query;
    const bool team = game.isTeamGame();
    // Team games take their totals and card-off from the team row (B), individual games from the
    // player row (A).
    const QString row = team ? QStringLiteral("B.") : QStringLiteral("A.");
    const bool rp = request.parRelative;
    // Individual games join each player to his main-event team and use the main event's columns.
    const int w = team ? game.game : kMainEvent;

    // The ranked total, in strokes or against par.
    const auto totalColumn = [&](bool againstPar) {
        // Choice order: a front or back nine wins, then team games over several rounds use the
        // standing columns, then individual through-round games use the main event's cumulative
        // columns. Anything else ranks the round's own total.
        if (game.nine == Nine::Front)
            return team ? row + (againstPar ? parFrontStandingColumn(w) : frontStandingColumn(w))
                        : row + (againstPar ? QStringLiteral("RP_OUT") : QStringLiteral("H_OUT"));
        if (game.nine == Nine::Back)
            return team ? row + (againstPar ? parBackStandingColumn(w) : backStandingColumn(w))
                        : row + (againstPar ? QStringLiteral("RP_IN") : QStringLiteral("H_IN"));
        if (team && !game.singleRound)
            return row + (againstPar ? parStandingColumn(w) : standingColumn(w));
        if (!team && game.throughRound)
            return row + (againstPar ? parCumulativeColumn(kMainEvent) : cumulativeColumn(kMainEvent));
        return row + (againstPar ? QStringLiteral("RP_TOT") : QStringLiteral("H_TOT"));
    };
    query.total = totalColumn(rp);
    // Without `bothKinds`, `otherTotal` stays empty, and `read` uses that emptiness to skip the
    // extra column.
    if (request.bothKinds)
        query.otherTotal = totalColumn(!rp);
    // A whole-round game on a nine-hole front-nine round breaks ties over the front nine only.
    if (game.nine != Nine::Whole)
        query.cardOff = nineKeys(row, game.nine == Nine::Back, rp, query.holeKeys);
    else
        query.cardOff = request.frontNineRound ? nineKeys(row, false, rp, query.holeKeys)
                                               : roundKeys(row, rp, query.holeKeys);

    const QString teamCol = teamColumn(w);
    // The position of each column matters: `read` reads 0 to 5 by index, the total at 6, the
    // card-off keys from 7, and the other total last.
    QStringList select{QStringLiteral("A.PLYERID"), QStringLiteral("A.ZNAME"), QStringLiteral("A.HDCP"),
                       QStringLiteral("A.CH_TOT"), QStringLiteral("A.") + teamCol,
                       QStringLiteral("A.") + positionColumn(w), query.total};
    select << query.cardOff;
    if (!query.otherTotal.isEmpty())
        select << query.otherTotal;

    // Player ids are positive: asking for ids above the team row's lets the key index find the round's rows.
    QString sql = QStringLiteral("SELECT %1 FROM SCORES A JOIN SCORES B ON B.PLYFLD = A.PLYFLD AND B.PLYFLDNO = "
                                 "A.PLYFLDNO AND B.RNDNO = A.RNDNO AND B.PLYERID = %2 AND B.%3 = A.%3 "
                                 "WHERE A.PLYFLD = ? AND A.PLYFLDNO = ? AND A.RNDNO = ? AND A.NET = ? "
                                 "AND A.PLYERID > %2 AND A.%3 IS NOT NULL")
                      .arg(select.join(QStringLiteral(", ")))
                      .arg(TEAM_PLYERID)
                      .arg(teamCol);
    // These bind in the same order as the placeholders for A's field, field number, round and net
    // flag. The flight letter follows last.
    query.values = {request.key.plyfld, request.key.plyfldno, request.round, game.net ? 1 : 0};
    // Individual games also need the player's flag for the game's kind: SK_R5 for net, SK_R3 for
    // gross.
    if (game.isIndividual())
        sql += game.net ? QStringLiteral(" AND A.SK_R5 = 1") : QStringLiteral(" AND A.SK_R3 = 1");
    // A flighted game keeps only rows whose team row is in that flight.
    if (const auto letter = game.flightLetter()) {
        sql += QStringLiteral(" AND B.THE_FLIGHT = ?");
        query.values << QString(*letter);
    }
    query.sql = sql;
    return query;
}

std::optional<RankingInput> ScoreRowSource::read(const ScoreRowRequest& request, QString* error) const
{
    RankingInput input;
    const auto query = scoreRowQuery(request);
    // A code that is not ranked yields an empty input, not a failure.
    if (!query)
        return input;
    const bool team = decodeGameCode(request.code).isTeamGame();
    // Worked out once per read, so each row knows which card-off values are holes.
    const int keyCount = static_cast<int>(query->cardOff.size());
    std::vector<bool> isHole;
    for (const QString& key : query->cardOff)
        isHole.push_back(query->holeKeys.contains(key));

    const bool ok = m_dm.forEachRow(query->sql, query->values, [&](const QSqlRecord& r) {
        RankingRow row;
        row.playerId = r.value(0).toInt();
        row.name = r.value(1).toString();
        row.handicap = intOrEmpty(r.value(2));
        row.chTot = r.value(3).toInt();
        // In individual games each player is his own entry, and position stays 0.
        row.team = team ? r.value(4).toInt() : row.playerId;
        row.position = team ? r.value(5).toInt() : 0;
        row.total = intOrEmpty(r.value(6));
        // A player withdrawn from this round on has no total in it, as one who did not finish: only the cut's mark
        // (CH_TOT 1) reads as a missed cut.
        if (row.total == CUT_MARK && row.chTot != 1)
            row.total.reset();
        row.cardOff.reserve(static_cast<std::size_t>(keyCount));
        for (int k = 0; k < keyCount; ++k) {
            std::optional<int> key = intOrEmpty(r.value(7 + k));
            // A hole stored as 0 is unplayed; totals and nine splits keep a 0.
            if (isHole[static_cast<std::size_t>(k)] && key == 0)
                key.reset();
            row.cardOff.push_back(key);
        }
        if (!query->otherTotal.isEmpty()) {
            // The other total follows the card-off keys and gets the same cut-mark rule as the
            // total.
            row.otherTotal = intOrEmpty(r.value(7 + keyCount));
            if (row.otherTotal == CUT_MARK && row.chTot != 1)
                row.otherTotal.reset();
        }
        input.rows.push_back(std::move(row));
        return true;
    }, error);
    // The three reads run in order and stop at the first failure, so a partial input is never
    // returned.
    if (!ok || !readRoundTotals(request, input, error) || !readRemoved(request, input, error))
        return std::nullopt;
    return input;
}

bool ScoreRowSource::readRoundTotals(const ScoreRowRequest& request, RankingInput& input, QString* error) const
{
    // Every round's totals for each entry, keyed by team number in team games and by player id
    // otherwise.
    const GameCode game = decodeGameCode(request.code);
    QString sql;
    QVariantList values = request.key.bindValues();
    if (game.isTeamGame()) {
        sql = QStringLiteral("SELECT %1, RNDNO, H_TOT, RP_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                             "AND PLYERID = %2 AND %1 IS NOT NULL")
                  .arg(teamColumn(game.game))
                  .arg(TEAM_PLYERID);
    } else {
        sql = QStringLiteral("SELECT PLYERID, RNDNO, H_TOT, RP_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                             "AND NET = ? AND PLYERID > %1")
                  .arg(TEAM_PLYERID);
        // Only individual reads bind the net flag, after the two key values.
        values << (game.net ? 1 : 0);
    }
    std::map<int, RoundTotals> totals, others;
    const bool ok = m_dm.forEachRow(sql, values, [&](const QSqlRecord& r) {
        const int round = r.value(1).toInt();
        // Rows of rounds outside the valid range are ignored.
        if (!isRound(round))
            return true;
        const std::size_t at = static_cast<std::size_t>(round - 1);
        // Column 3 (RP_TOT) when par-relative, else column 2 (H_TOT). Round r fills slot r−1.
        totals[r.value(0).toInt()][at] = intOrEmpty(r.value(request.parRelative ? 3 : 2));
        if (request.bothKinds)
            others[r.value(0).toInt()][at] = intOrEmpty(r.value(request.parRelative ? 2 : 3));
        return true;
    }, error);
    // The map has already ordered entries by key. These lists are filled even when the read
    // failed, but then `read` discards them.
    input.roundTotals.assign(totals.begin(), totals.end());
    input.otherRoundTotals.assign(others.begin(), others.end());
    return ok;
}

// The players stored as removed from this game, matched by their code in TOURN_NO.
bool ScoreRowSource::readRemoved(const ScoreRowRequest& request, RankingInput& input, QString* error) const
{
    QVariantList values = request.key.bindValues();
    values << request.code;
    return m_dm.forEachRow(
        QStringLiteral("SELECT PLYERID FROM REMOVED WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ? "
                       "AND PLYERID IS NOT NULL"),
        values,
        [&](const QSqlRecord& r) {
            input.removed.push_back(r.value(0).toInt());
            return true;
        },
        error);
}

} // namespace pinvale::results
