/*
 * Reads and writes the HOLE columns of one FORMAT row, keyed by tournament, game number and round.
 * holeColumns gives the columns and keyValues the key values, both in the order of kWhere's
 * placeholders. load returns the codes, or an empty optional when no row exists. save updates the
 * row in place and inserts only when the update touched no row, all within one write unit.
 */
#include "setup/formats/HoleFormatRepository.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>
#include <QStringList>

namespace pinvale::formats {

namespace {

QStringList holeColumns()
{
    QStringList columns;
    // Columns are in hole order, so load's value index h is hole h + 1.
    for (int h = 1; h <= kHoles; ++h)
        columns << holeFormatColumn(h);
    return columns;
}

QVariantList keyValues(const FormatRowKey& key)
{
    // This order must match kWhere's four placeholders and the insert's first four columns.
    return {key.tournament.plyfld, key.tournament.plyfldno, key.tournNo, key.round};
}

const QString kWhere = QStringLiteral(" WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ? AND RNDNO = ?");

} // namespace

bool HoleFormatRepository::load(const FormatRowKey& key, std::optional<StoredHoleCodes>* found, QString* error)
{
    const auto rows = m_dm.rows(QStringLiteral("SELECT ") + holeColumns().join(u", ") + QStringLiteral(" FROM FORMAT") +
                                    kWhere,
                                keyValues(key), error);
    if (!rows)
        return false;
    // Cleared before the empty check, so a caller's earlier value never survives a missing row.
    found->reset();
    if (rows->isEmpty())
        return true;
    StoredHoleCodes codes{};
    for (int h = 0; h < kHoles; ++h) {
        // Only the first matching row is read; a NULL column leaves that hole's optional empty.
        const QVariant value = rows->first().value(h);
        if (!value.isNull())
            codes[static_cast<std::size_t>(h)] = value.toInt();
    }
    *found = codes;
    return true;
}

bool HoleFormatRepository::save(const FormatRowKey& key, const std::array<int, kHoles>& codes, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* stepError) {
            QVariantList values;
            for (int code : codes)
                values << code;
            QStringList assignments;
            for (const QString& column : holeColumns())
                assignments << column + QStringLiteral(" = ?");
            // The hole values come first because the SET placeholders precede the WHERE ones.
            const auto updated = m_dm.execCounted(
                QStringLiteral("UPDATE FORMAT SET ") + assignments.join(u", ") + kWhere, values + keyValues(key),
                stepError);
            if (!updated)
                return false;
            // A row was updated, so no insert follows; this is what keeps a round to one row.
            if (*updated > 0)
                return true;
            QStringList marks;
            // 4 key columns plus 18 holes give 22 placeholders.
            for (int i = 0; i < 4 + kHoles; ++i)
                marks << QStringLiteral("?");
            return m_dm.exec(QStringLiteral("INSERT INTO FORMAT (PLYFLD, PLYFLDNO, TOURN_NO, RNDNO, ") +
                                 holeColumns().join(u", ") + QStringLiteral(") VALUES (") + marks.join(u", ") +
                                 QStringLiteral(")"),
                             keyValues(key) + values, stepError);
        },
        error);
}

} // namespace pinvale::formats
