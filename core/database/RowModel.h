#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

namespace pinvale {

class TDM;

// The text a grid cell shows for a stored value.
using CellFormat = std::function<QString(const QVariant&)>;

namespace cell_format {
// A date (or date and time) in a QDate pattern such as "M/d/yyyy"; no pattern: the machine's short date form.
CellFormat date(const QString& pattern = {});
// Whole cents as money ("12.05").
CellFormat cents();
// A number with a fixed count of decimals ("71.30").
CellFormat fixed(int decimals);
} // namespace cell_format

// One shown column of a grid: a column of the select, its header caption, how it is shown.
struct GridColumn
{
    QString field = {};   // as the select names it (upper case, as Firebird reports it)
    QString caption = {};
    CellFormat format = {}; // none: the value as text, a null value as an empty cell
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A read-only grid model over one select: the declared columns are shown, every column of the select (key and
// hidden ones too) can be read through value(). Rows are identified by the values of the key fields, so that a
// view keeps its row across a refresh:
//
//     const QVariantList current = model->keyOf(view->currentIndex().row());
//     model->refresh(&error);
//     view->selectRow(model->rowOfKey(current));
class RowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The stored value of a cell, unformatted.
    static constexpr int ValueRole = Qt::UserRole;

    RowModel(TDM& dm, QList<GridColumn> columns, QStringList keyFields, QObject* parent = nullptr);

    // The select with its bound values; refresh() runs it.
    void setQuery(const QString& sql, const QVariantList& values = {});
    // Reads the rows again. On failure (the database's text, or a declared field the select lacks) the model is
    // left empty.
    bool refresh(QString* error = nullptr);

    // The values of the key fields of a row; empty for a row outside the model.
    QVariantList keyOf(int row) const;
    // The row whose key equals `key`, or -1.
    int rowOfKey(const QVariantList& key) const;
    // A value of a row by the select's column name; invalid for a row or name outside the model.
    QVariant value(int row, const QString& field) const;
    // A whole row as the select gave it, for the reader that knows its columns; empty for a row outside the model.
    QSqlRecord record(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TDM& m_dm;
    QList<GridColumn> m_columns;
    QStringList m_keyFields;
    QString m_sql;
    QVariantList m_values;
    QList<QSqlRecord> m_rows;
    std::vector<int> m_columnAt; // position in the select of each shown column
    std::vector<int> m_keyAt;    // position in the select of each key field
};

} // namespace pinvale
