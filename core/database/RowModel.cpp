/*
 * Each cell formatter returns empty text for a NULL value and formats anything else. RowModel
 * keeps a select and its bound values from setQuery() and runs it only in refresh(). refresh()
 * matches every shown column and key field by name against the first row, and keeps the rows only
 * when every name is found. data() reads cells through those saved positions, and
 * keyOf()/rowOfKey() let a view find its row again after a refresh.
 */
#include "core/database/RowModel.h"

#include "core/database/TDM.h"
#include "core/util/Money.h"

#include <QDateTime>
#include <QLocale>

namespace pinvale {

namespace cell_format {

CellFormat date(const QString& pattern)
{
    // The pattern is captured by value, so the formatter stays valid after the caller's string is
    // gone.
    return [pattern](const QVariant& value) {
        if (value.isNull())
            return QString();
        const QDate day = value.toDate();
        // An empty pattern falls back to the system locale's short date form.
        return pattern.isEmpty() ? QLocale::system().toString(day, QLocale::ShortFormat) : day.toString(pattern);
    };
}

CellFormat cents()
{
    return [](const QVariant& value) { return value.isNull() ? QString() : CentsToStr(value.toLongLong()); };
}

CellFormat fixed(int decimals)
{
    return [decimals](const QVariant& value) {
        return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', decimals);
    };
}

} // namespace cell_format

RowModel::RowModel(TDM& dm, QList<GridColumn> columns, QStringList keyFields, QObject* parent)
    : QAbstractTableModel(parent), m_dm(dm), m_columns(std::move(columns)), m_keyFields(std::move(keyFields))
{
}

void RowModel::setQuery(const QString& sql, const QVariantList& values)
{
    m_sql = sql;
    m_values = values;
}

bool RowModel::refresh(QString* error)
{
    // The reset brackets every path, including failure, so views drop their old indexes and see
    // the model empty when nothing is kept.
    beginResetModel();
    m_rows.clear();
    m_columnAt.clear();
    m_keyAt.clear();
    QString why;
    // With no result or zero rows no positions are resolved, and refresh() succeeds only if rows()
    // left `why` empty.
    auto found = m_dm.rows(m_sql, m_values, &why);
    if (found && !found->isEmpty()) {
        // Every row of a select has the same columns: their positions are looked up once.
        const QSqlRecord& layout = found->first();
        const auto positionOf = [&layout, &why](const QString& field) {
            const int at = layout.indexOf(field);
            // Only the first missing name is reported, but every missing one still records -1.
            if (at < 0 && why.isEmpty())
                why = QStringLiteral("The grid's column %1 is not in its select.").arg(field);
            return at;
        };
        for (const GridColumn& column : m_columns)
            m_columnAt.push_back(positionOf(column.field));
        for (const QString& field : m_keyFields)
            m_keyAt.push_back(positionOf(field));
        // Rows are adopted only when every field resolved, so data() never indexes with -1.
        if (why.isEmpty())
            m_rows = std::move(*found);
    }
    // On failure the positions are dropped as well, leaving the column and key lists consistent
    // with an empty m_rows.
    if (!why.isEmpty()) {
        m_columnAt.clear();
        m_keyAt.clear();
    }
    endResetModel();
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty();
}

QVariantList RowModel::keyOf(int row) const
{
    QVariantList key;
    // An empty key also means "no row" to rowOfKey().
    if (row < 0 || row >= m_rows.size())
        return key;
    for (int at : m_keyAt)
        key << m_rows.at(row).value(at);
    return key;
}

int RowModel::rowOfKey(const QVariantList& key) const
{
    // With no key fields every keyOf() is empty, so this also keeps such a model from matching its
    // first row.
    if (key.isEmpty())
        return -1;
    // This is a linear scan; with duplicate keys the first matching row wins.
    for (int row = 0; row < m_rows.size(); ++row)
        if (keyOf(row) == key)
            return row;
    return -1;
}

QVariant RowModel::value(int row, const QString& field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).value(field);
}

QSqlRecord RowModel::record(int row) const
{
    return row < 0 || row >= m_rows.size() ? QSqlRecord() : m_rows.at(row);
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridColumn& column = m_columns.at(index.column());
    // m_columnAt holds one position per shown column whenever rows exist, so the index's column
    // maps straight onto it.
    const QVariant stored = m_rows.at(index.row()).value(m_columnAt.at(static_cast<std::size_t>(index.column())));
    switch (role) {
    case Qt::DisplayRole:
        if (column.format)
            return column.format(stored);
        return stored.isNull() ? QString() : stored.toString();
    case Qt::TextAlignmentRole:
        return static_cast<int>(column.alignment);
    case ValueRole:
        return stored;
    default:
        return {};
    }
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No ItemIsEditable: the grid is read-only.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace pinvale

#include "moc_RowModel.cpp"
