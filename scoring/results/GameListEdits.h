#pragma once

#include <QFontMetrics>
#include <QIdentityProxyModel>

#include <array>
#include <optional>

namespace pinvale {
class RowModel;
}

// The game list as the user edits it: "Pay" (PLACES) and "Purse" are typed into, "Select" (CUSTOMPAY) is ticked.
// An edit is handed on as `edited(row, column, value)` with the text as typed; the form checks and saves it and
// reloads the list, so the list itself never holds an unsaved value. Each name shows as it fits its column (the
// parts that tell games apart kept whole), with the whole name as the row's tooltip.
namespace pinvale::results {

class GameListEdits : public QIdentityProxyModel
{
    Q_OBJECT

public:
    // Columns of the list: the name, Pay, Purse, Select.
    enum Column
    {
        NameColumn,
        PayColumn,
        PurseColumn,
        SelectColumn,
    };

    using QIdentityProxyModel::QIdentityProxyModel;

    // The list's rows (RESULTS, with TOURN_NO).
    void setRows(RowModel* rows);
    // The tournament's names of flights A..P, which the names of flight games end with.
    void setFlightNames(const std::array<QString, 16>& flightNames) { m_flightNames = flightNames; }
    const std::array<QString, 16>& flightNames() const { return m_flightNames; }
    // The names fit `width` pixels of text in `metrics`; 0 shows them whole.
    void fitNames(const QFontMetrics& metrics, int width);
    // The pixels, in `metrics`, of the widest name shown whole (0 without rows).
    int widestName(const QFontMetrics& metrics) const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // "Event", "Pay", "Purse", "Select".
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void edited(int row, const QString& column, const QVariant& value);

private:
    RowModel* m_rows = nullptr;
    std::array<QString, 16> m_flightNames;
    std::optional<QFontMetrics> m_metrics;
    int m_nameWidth = 0;
};

} // namespace pinvale::results
