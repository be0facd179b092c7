/*
 * Reads rows of FACILITY through one shared select. Each caller gives a WHERE condition with ?
 * placeholders and its values, and gets the rows in FACILID order as FacilityRow values, with the
 * columns taken by position.
 */
#include "core/database/FacilityRecords.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale {
namespace {

QList<FacilityRow> select(TDM& dm, const QString& condition, const QVariantList& values, QString* error)
{
    QList<FacilityRow> found;
    dm.forEachRow(QStringLiteral("SELECT FACILID, NAME1, NAME2, BLIP1, BLIP2, LOGO FROM FACILITY WHERE %1 "
                                 "ORDER BY FACILID").arg(condition),
                  values,
                  [&found](const QSqlRecord& row) {
                      // The columns are read by position, so this order must follow the SELECT
                      // list: 0 FACILID, 1 NAME1, 2 NAME2, 3 BLIP1, 4 BLIP2, 5 LOGO.
                      found.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toString(),
                                    row.value(3).toString(), row.value(4).toString(), row.value(5).toByteArray()});
                      return true;
                  },
                  error);
    return found;
}

} // namespace

std::optional<FacilityRow> readFacilityRow(TDM& dm, int id, QString* error)
{
    // A missing row and a failed read both give nothing here; only `error` tells them apart.
    const QList<FacilityRow> found = select(dm, QStringLiteral("FACILID = ?"), {id}, error);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<FacilityRow> readSponsorRows(TDM& dm, QString* error)
{
    // The sponsors are every FACILID above the club's 1, so FACILID 2 and up, and the club row is
    // never among them.
    return select(dm, QStringLiteral("FACILID > ?"), {kClubFacilityId}, error);
}

} // namespace pinvale
