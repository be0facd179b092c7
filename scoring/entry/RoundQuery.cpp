/*
 * Builds the select for a round's grid rows and the small lookups around it: order captions, the
 * orders a game offers, the one-ball formats and the to-par text. roundRowsQuery appends each
 * filter's SQL together with its bound values in the same order. This keeps the "?" placeholders
 * and the values paired.
 */
#include "scoring/entry/RoundQuery.h"

#include <QStringList>

namespace pinvale::scoring {

QString orderCaption(ScoreOrder order)
{
    switch (order) {
    case ScoreOrder::Entry:
        return QStringLiteral("Entry");
    case ScoreOrder::Standing:
        return QStringLiteral("Standing");
    case ScoreOrder::TeeTime:
        return QStringLiteral("TeeTime");
    }
    return {};
}

BoundSql roundRowsQuery(const RoundSelection& selection)
{
    // An invalid game falls back to the main event's team, position and cumulative columns.
    const int game = isGame(selection.game) ? selection.game : kMainEvent;
    const QString team = teamColumn(game);
    const QString position = positionColumn(game);
    const QString teamRow = QString::number(TEAM_PLYERID);

    QStringList holes;
    for (int h = 1; h <= kHoleCount; ++h)
        holes << holeColumn(h);

    BoundSql out;
    // Team rows get an empty THENAME and the game's cumulative as CUMTOT; net and half-net rows
    // show an indented label in place of the name.
    out.sql = QStringLiteral("SELECT PLYERID, NET, ZNAME, HDCP, %1, H_OUT, H_IN, H_TOT, RPTHRU, ADJ_SCORE, "
                             "COURSE_GRP, T0_TM, THE_FLIGHT, %2 AS GAME_TM, %3 AS GAME_CP, %4 AS RP_CUMTOT, "
                             "CASE WHEN PLYERID = %5 THEN '' WHEN NET = 1 THEN '     Net' "
                             "WHEN NET = 2 THEN '     50% Net' ELSE ZNAME END AS THENAME, "
                             "CASE WHEN PLYERID = %5 THEN %6 ELSE C0TOT END AS CUMTOT "
                             "FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? ")
                  .arg(holes.join(u','), team, position, parCumulativeColumn(game), teamRow,
                       cumulativeColumn(game));
    // The key's values and then the round fill PLYFLD, PLYFLDNO and RNDNO, in that order.
    out.values = selection.key.bindValues();
    out.values << selection.round;

    const int view = selection.view;
    // Traced by view: 0 gives NET <= 0 (gross only), 1 gives NET <= 1, 2 gives NET <> 1 (gross and
    // half net), and 3 gives NET <= 3 (all). Any other value is taken as 0.
    if (view == 2)
        out.sql += QStringLiteral("AND NET <> 1 ");
    else
        out.sql += QStringLiteral("AND NET <= %1 ").arg(view >= 0 && view <= 3 ? view : 0);
    out.sql += QStringLiteral("AND %1 IS NOT NULL AND (CX0 IS NULL OR CX0 <> 9998) ").arg(team);
    if (selection.flight >= 1 && selection.flight <= 16) {
        out.sql += QStringLiteral("AND THE_FLIGHT = ? ");
        // Flight 1 binds "A"; flight 3 binds "C".
        out.values << QString(QChar(u'A' + selection.flight - 1));
    }
    if (!selection.emptySlots.empty()) {
        // One placeholder per slot; for example, slots {4, 7} give "NOT IN (?,?)", and the values
        // follow the flight letter, if any, in that order.
        out.sql += QStringLiteral("AND T0_TM NOT IN (%1) ").arg(QStringList(qsizetype(selection.emptySlots.size()),
                                                                            QStringLiteral("?")).join(u','));
        for (int team : selection.emptySlots)
            out.values << team;
    }

    QStringList order;
    // Entry order in a secondary game has no ORGORDER term and falls through to the team and
    // position keys.
    if (selection.order == ScoreOrder::Entry && game == kMainEvent)
        order << QStringLiteral("ORGORDER");
    else if (selection.order == ScoreOrder::TeeTime)
        order << QStringLiteral("TEEORDER");
    else if (selection.order == ScoreOrder::Standing)
        order << standingColumn(game) + QStringLiteral(" NULLS LAST");
    // These keys always end the ordering, so each player's rows come together with NET 0 first;
    // BuildPictureLines relies on the gross row coming first.
    order << team << position << QStringLiteral("PLYERID") << QStringLiteral("NET");
    out.sql += QStringLiteral("ORDER BY ") + order.join(QStringLiteral(", "));
    return out;
}

OrderChoices orderChoices(int game, std::optional<ScoreOrder> previous)
{
    OrderChoices out;
    if (game == kMainEvent) {
        out.items = {ScoreOrder::Entry, ScoreOrder::Standing, ScoreOrder::TeeTime};
        // Traced: no previous order or Entry gives TeeTime, and Standing stays Standing; in a
        // secondary game Standing stays and anything else gives Entry.
        out.selected = previous && *previous == ScoreOrder::Standing ? ScoreOrder::Standing : ScoreOrder::TeeTime;
    } else {
        out.items = {ScoreOrder::Entry, ScoreOrder::Standing};
        out.selected = previous && *previous == ScoreOrder::Standing ? ScoreOrder::Standing : ScoreOrder::Entry;
    }
    return out;
}

bool isOneBallFormat(int playersPerTeam, int formatCode)
{
    // Only the last two digits count; for example, with two players, codes 10 and 110 are both
    // one-ball.
    const int c = formatCode % 100;
    switch (playersPerTeam) {
    case 2:
        return c >= 9 && c <= 12;
    case 3:
        return c >= 15 && c <= 18;
    case 4:
        return c >= 22 && c <= 25;
    case 5:
        return c >= 26 && c <= 29;
    default:
        return false;
    }
}

QString toParText(const QVariant& value)
{
    // A null or invalid value gives "", which the grid shows as an empty cell.
    if (value.isNull() || !value.isValid())
        return {};
    const int n = value.toInt();
    // 3 gives "+3", 0 gives "E" and -2 gives "-2".
    if (n > 0)
        return QStringLiteral("+%1").arg(n);
    if (n == 0)
        return QStringLiteral("E");
    return QString::number(n);
}

} // namespace pinvale::scoring
