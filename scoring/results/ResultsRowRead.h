#pragma once

#include "core/database/Domain.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// The reading of one game row of RESULTS (a tournament's row of one game code), for every reader of such a row:
// the catalogue's game rows and the skins and junk settings alike.
namespace pinvale::results {

// A read that may find no row: `missing` is set when the row does not exist, `error` when the read failed.
template <typename T>
struct RowRead
{
    std::optional<T> value;
    bool missing = false;
    QString error;
};

// The columns of `selectList` of the tournament's RESULTS row of game `code`.
RowRead<QSqlRecord> readResultsRecord(TDM& dm, const TournamentKey& key, int code, const QString& selectList);

// The same row turned into a value by `from` (a function of the record).
template <typename T, typename From>
RowRead<T> readResultsRow(TDM& dm, const TournamentKey& key, int code, const QString& selectList, From from)
{
    RowRead<QSqlRecord> record = readResultsRecord(dm, key, code, selectList);
    RowRead<T> read{std::nullopt, record.missing, std::move(record.error)};
    if (record.value)
        read.value = from(*record.value);
    return read;
}

} // namespace pinvale::results
