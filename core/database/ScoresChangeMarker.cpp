#include "core/database/ScoresChangeMarker.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QStringList>

namespace pinvale {

std::optional<QString> changeMarker(TDM& dm, const TournamentKey& key, QString* error)
{
    // Every stored hole, each with a weight of its own, so that a hole typed, changed, moved to the next hole or
    // cleared moves the sums even before the card's totals are worked out (a part card has none); the row's place
    // in the field weights them again, so that a score moved to another player or round moves them too.
    QStringList holes, filled;
    for (int h = 1; h <= 18; ++h) {
        holes << QStringLiteral("COALESCE(H_%1, 0) * %2").arg(h).arg(h + 1);
        filled << QStringLiteral("IIF(H_%1 IS NULL, 0, 1)").arg(h);
    }
    const QString card = QStringLiteral("(%1 + COALESCE(H_TOT, 0))").arg(holes.join(QStringLiteral(" + ")));
    const QString sql = QStringLiteral(
        "SELECT (SELECT COUNT(*) || ':' || COALESCE(SUM(%1), 0) || ':' "
        "|| COALESCE(SUM(%1 * (MOD(PLYERID, 9973) + 7 * RNDNO + 3 * NET)), 0) || ':' "
        "|| COALESCE(SUM((%2) * (MOD(PLYERID, 9973) + 1)), 0) || ':' "
        "|| COALESCE(SUM(COALESCE(HDCP, 0) * (MOD(PLYERID, 9973) + 1)), 0) "
        "FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ?), "
        "(SELECT LIST(TOURN_NO || '/' || COALESCE(CUSTOMPAY, 0) || '/' || COALESCE(PURSE, 0) || '/' "
        "|| COALESCE(PLACES, 0) || '/' || COALESCE(BASEPAY, 0) || '/' || COALESCE(RNDS_FIN, 0), ',') "
        "FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ?), "
        "(SELECT COUNT(*) FROM REMOVED WHERE PLYFLD = ? AND PLYFLDNO = ?) FROM RDB$DATABASE")
                            .arg(card, filled.join(QStringLiteral(" + ")));
    QVariantList values = key.bindValues();
    values << key.bindValues() << key.bindValues();
    const auto rows = dm.rows(sql, values, error);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const QSqlRecord& row = rows->front();
    return row.value(0).toString() + u'|' + row.value(1).toString() + u'|' + row.value(2).toString();
}

std::optional<QDateTime> lastScoreStored(TDM& dm, const TournamentKey& key, QString* error)
{
    const auto rows = dm.rows(QStringLiteral("SELECT MAX(STORED) FROM SCORETIME WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                              key.bindValues(), error);
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QDateTime() : rows->front().value(0).toDateTime();
}

} // namespace pinvale
