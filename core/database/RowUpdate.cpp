/*
 * The module writes selected columns of a keyed row with a guarded UPDATE that matches only where
 * each compared column still holds its read value. When nothing matched, it counts the key to tell
 * a row changed elsewhere from a row that is gone. saveChangedColumns() runs that under a
 * WriteWaitShown guard, maps each outcome to text and calls the reload callback on conflict. The
 * other helpers compare RowValues lists position by position with NULL-aware equality to build
 * writes, name changed columns and rebuild the rows a screen shows and compares with after a
 * conflict.
 */
#include "core/database/RowUpdate.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QStringList>

namespace pinvale {
namespace {

bool isEmptyText(const QVariant& value)
{
    // NULL and "" both count as empty text.
    return value.isNull() || value.toString().isEmpty();
}

} // namespace

RowUpdateResult updateChangedColumns(TDM& dm, const QString& table, const QString& keyCondition,
                                     const QVariantList& keyValues, const std::vector<ColumnWrite>& columns,
                                     QString* error)
{
    RowUpdateResult result;
    if (columns.empty()) {
        // An empty column list runs no statement and reports Written with 0 rows.
        result.kind = RowUpdateResult::Written;
        return result;
    }
    QStringList assignments;
    QStringList unchanged;
    QVariantList values;
    QVariantList readValues;
    for (const ColumnWrite& write : columns) {
        // Every column is assigned; `compared` only controls whether it also guards the WHERE.
        assignments << write.column + QStringLiteral(" = ?");
        values << write.value;
        if (!write.compared)
            continue;
        // An empty-text guard uses no placeholder, so readValues gets nothing for this column and
        // the bindings stay aligned.
        if (write.emptyIsNull && isEmptyText(write.read)) {
            unchanged << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(write.column);
        } else {
            unchanged << write.column + QStringLiteral(" IS NOT DISTINCT FROM ?");
            readValues << write.read;
        }
    }
    // "1 = 1" keeps the statement valid when no column is compared.
    if (unchanged.isEmpty())
        unchanged << QStringLiteral("1 = 1");
    // Bindings follow placeholder order: SET, key, guards. For example, NAME read "Al" written
    // "Bo" with key "ID = ?" gives "UPDATE T SET NAME = ? WHERE ID = ? AND NAME IS NOT DISTINCT
    // FROM ?" bound to Bo, id, Al.
    const std::optional<int> changed = dm.execCounted(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4")
            .arg(table, assignments.join(QStringLiteral(", ")), keyCondition, unchanged.join(QStringLiteral(" AND "))),
        values + keyValues + readValues, error);
    // If the statement fails, kind stays Failed.
    if (!changed)
        return result;
    result.rows = *changed;
    if (*changed > 0) {
        result.kind = RowUpdateResult::Written;
        return result;
    }
    // Zero rows updated is ambiguous, so the key alone is counted to see whether the row still
    // exists.
    const QVariant stored =
        dm.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, keyCondition), keyValues, error);
    // A failed count also leaves kind Failed.
    if (!stored.isValid())
        return result;
    result.kind = stored.toInt() > 0 ? RowUpdateResult::ChangedElsewhere : RowUpdateResult::Gone;
    return result;
}

bool saveChangedColumns(TDM& dm, const ChangedColumnsSave& save, QString* error)
{
    // The wait indicator is held until the function returns.
    const WriteWaitShown waiting(dm);
    const RowUpdateResult written =
        updateChangedColumns(dm, save.table, save.keyCondition, save.keyValues, save.columns, error);
    switch (written.kind) {
    case RowUpdateResult::Written:
        return true;
    case RowUpdateResult::Failed:
        return false;
    case RowUpdateResult::Gone:
        if (error)
            *error = save.goneMessage;
        return false;
    case RowUpdateResult::ChangedElsewhere:
        break;
    }
    if (!save.reloadOnConflict) {
        if (error)
            *error = changedElsewhereMessage(QStringLiteral("row"), {});
        return false;
    }
    QString why;
    const std::optional<QString> what = save.reloadOnConflict(&why);
    // Either way the save reports false; the text is the reload's message, or the reload's own
    // failure text.
    if (error)
        *error = what ? *what : why;
    return false;
}

QString changedElsewhereMessage(const QString& noun, const QStringList& what)
{
    return QStringLiteral("Another computer changed this %1 since you opened it: %2.")
        .arg(noun, what.isEmpty() ? QStringLiteral("the row") : what.join(QStringLiteral(", ")));
}

QString changedElsewhereMessage(const QString& noun, const RowValues& read, const RowValues& stored,
                                const ColumnCaption& caption)
{
    QStringList what;
    // Columns sharing a caption are named once, in order of first appearance.
    for (const QString& column : changedColumns(read, stored))
        if (!what.contains(caption(column)))
            what << caption(column);
    return changedElsewhereMessage(noun, what);
}

bool sameColumnValue(const QVariant& a, const QVariant& b)
{
    // NULL equals only NULL, so NULL and 0 differ.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

std::vector<ColumnWrite> changedColumnWrites(const RowValues& read, const RowValues& typed, const RowValues* stored)
{
    std::vector<ColumnWrite> writes;
    // Entries pair by position only; names are not checked, and the shorter list bounds the loop.
    for (qsizetype i = 0; i < typed.size() && i < read.size(); ++i) {
        const QVariant& value = typed[i].second;
        if (sameColumnValue(value, read[i].second))
            continue;
        // A column whose stored value already equals the typing has nothing to write.
        if (stored && i < stored->size() && sameColumnValue(value, (*stored)[i].second))
            continue;
        writes.push_back({.column = typed[i].first, .read = read[i].second, .value = value});
    }
    return writes;
}

QStringList changedColumns(const RowValues& read, const RowValues& stored)
{
    QStringList columns;
    for (qsizetype i = 0; i < stored.size() && i < read.size(); ++i)
        if (!sameColumnValue(stored[i].second, read[i].second))
            columns << stored[i].first;
    return columns;
}

RowValues typingOverStored(const RowValues& read, const RowValues& typed, const RowValues& stored)
{
    // Example: with read A=1,B=2, typed A=5,B=2 and stored A=3,B=4, the result is A=5,B=4.
    RowValues kept = stored;
    for (qsizetype i = 0; i < kept.size() && i < typed.size() && i < read.size(); ++i)
        if (!sameColumnValue(typed[i].second, read[i].second))
            kept[i].second = typed[i].second;
    return kept;
}

RowValues readUnderTyping(const RowValues& read, const RowValues& typed, const RowValues& stored)
{
    // With the same example the result is A=3,B=2, so the next save guards A against its stored 3
    // and B against its read 2.
    RowValues under = read;
    for (qsizetype i = 0; i < under.size() && i < typed.size() && i < stored.size(); ++i)
        if (!sameColumnValue(typed[i].second, read[i].second))
            under[i].second = stored[i].second;
    return under;
}

} // namespace pinvale
