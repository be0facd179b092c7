#pragma once

#include <QIdentityProxyModel>

// The game list as the user edits it: "Pay" (PLACES) and "Purse" are typed into, "Select" (CUSTOMPAY) is ticked.
// An edit is handed on as `edited(row, column, value)` with the text as typed; the form checks and saves it and
// reloads the list, so the list itself never holds an unsaved value.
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

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // "Event", "Pay", "Purse", "Select".
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void edited(int row, const QString& column, const QVariant& value);
};

} // namespace pinvale::results
