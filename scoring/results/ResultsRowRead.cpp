/*
 * Runs one parameterised SELECT of the requested columns and sorts the result into three cases:
 * error set when the query failed, missing when no row matched, or otherwise the first record.
 */
#include "scoring/results/ResultsRowRead.h"

#include "core/database/TDM.h"

namespace pinvale::results {

RowRead<QSqlRecord> readResultsRecord(TDM& dm, const TournamentKey& key, int code, const QString& selectList)
{
    RowRead<QSqlRecord> read;
    const auto rows = dm.rows(
        QStringLiteral("SELECT %1 FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?").arg(selectList),
        key.bindValues() << code, &read.error);
    if (!rows)
        return read;
    if (rows->isEmpty())
        read.missing = true;
    else
        read.value = rows->front();
    return read;
}

} // namespace pinvale::results
