#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace pinvale {

class TDM;

// A row as its columns' values, in a fixed order: the rows an edit compares hold the same columns in the same order.
using RowValues = QList<std::pair<QString, QVariant>>;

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

// A save of an edit's changed columns, and what it says when it cannot write them.
struct ChangedColumnsSave
{
    QString table;
    QString keyCondition;
    QVariantList keyValues;
    std::vector<ColumnWrite> columns;
    QString goneMessage; // the row is no longer stored
    // Another computer changed the row: reads it again (keeping it where the caller wants it) and returns the text
    // that names what changed; nothing, with `error` set, when the read fails.
    std::function<std::optional<QString>(QString* error)> reloadOnConflict;
};

// Writes the changed columns (updateChangedColumns) and turns what happened into true, or false with the text to
// show: the database's, the gone message, or the reload's. Nothing is committed.
bool saveChangedColumns(TDM& dm, const ChangedColumnsSave& save, QString* error = nullptr);

// "Another computer changed this <noun> since you opened it: <what>."
QString changedElsewhereMessage(const QString& noun, const QStringList& what);

// The same for a row read as `read` and stored now as `stored`: each field whose columns changed, named once by
// `caption` (several columns may make one field), in column order.
using ColumnCaption = std::function<QString(const QString& column)>;
QString changedElsewhereMessage(const QString& noun, const RowValues& read, const RowValues& stored,
                                const ColumnCaption& caption);

// Whether two values of a column are alike: NULL only like NULL (a NULL number is not 0), others as Qt compares them.
bool sameColumnValue(const QVariant& a, const QVariant& b);

// The writes of an edit: each column whose `typed` value differs from its `read` one, compared with `read`. With
// `stored` (the row as it stands now), a column already holding the typed value there is left out: there is nothing
// to write, and another writer's same change is no conflict.
std::vector<ColumnWrite> changedColumnWrites(const RowValues& read, const RowValues& typed,
                                             const RowValues* stored = nullptr);
// The columns whose value in `stored` differs from the one in `read`.
QStringList changedColumns(const RowValues& read, const RowValues& stored);
// The typing kept over a row another computer changed: a column typed over keeps the typing, the others take the
// stored value. Compared with `stored` afterwards, the next save writes the typing over the other computer's.
RowValues typingOverStored(const RowValues& read, const RowValues& typed, const RowValues& stored);
// What a screen that keeps showing its typing compares with after such a save: a column typed over takes the stored
// value (the next save writes the typing over it), the others keep the value as read (not written while not typed).
RowValues readUnderTyping(const RowValues& read, const RowValues& typed, const RowValues& stored);

} // namespace pinvale
