#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace pinvale {

class TDM;

// One column an edit writes: the value it held when the row was read, and the value to write.
struct ColumnWrite
{
    QString column;       // a plain column name
    QVariant read;        // as read: the write happens only where the row still holds it
    QVariant value;       // what to write
    bool emptyIsNull = false; // text whose empty and NULL mean the same: either counts as read ""
    bool compared = true;     // false for a column that follows another one written (a flag kept from a code)
};

struct RowUpdateResult
{
    enum Kind {
        Written,          // every row of the key changed (see rows)
        ChangedElsewhere, // the key finds the row, but another connection changed a written column since the read
        Gone,             // the key finds no row
        Failed            // the statement failed (error holds why)
    } kind = Failed;
    int rows = 0;
};

// Writes only the given columns of the rows of the key, and only where each still holds its value as read (compared
// NULL-safely), so that an edit made on one machine neither undoes another machine's change of other columns nor
// overwrites its change of the same ones in silence. Nothing is committed; with no columns nothing is written.
RowUpdateResult updateChangedColumns(TDM& dm, const QString& table, const QString& keyCondition,
                                     const QVariantList& keyValues, const std::vector<ColumnWrite>& columns,
                                     QString* error = nullptr);

// "Another computer changed this <noun> since you opened it: <what>."
QString changedElsewhereMessage(const QString& noun, const QStringList& what);

} // namespace pinvale
