#include "scoring/results/GameListEdits.h"

#include <array>

namespace pinvale::results {

Qt::ItemFlags GameListEdits::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (index.column() == PayColumn || index.column() == PurseColumn)
        flags |= Qt::ItemIsEditable;
    else if (index.column() == SelectColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant GameListEdits::data(const QModelIndex& index, int role) const
{
    if (index.column() == SelectColumn && role == Qt::CheckStateRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole).toString().isEmpty() ? Qt::Unchecked : Qt::Checked;
    if (index.column() == SelectColumn && role == Qt::DisplayRole)
        return QVariant();
    if ((index.column() == PayColumn || index.column() == PurseColumn) && role == Qt::EditRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    return QIdentityProxyModel::data(index, role);
}

QVariant GameListEdits::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const std::array<QString, 4> captions{QStringLiteral("Event"), QStringLiteral("Pay"),
                                                 QStringLiteral("Purse"), QStringLiteral("Select")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(captions.size()))
        return captions[std::size_t(section)];
    return QIdentityProxyModel::headerData(section, orientation, role);
}

bool GameListEdits::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (index.column() == SelectColumn && role == Qt::CheckStateRole) {
        emit edited(index.row(), QStringLiteral("CUSTOMPAY"), value.toInt() == Qt::Checked ? 1 : 0);
        return true;
    }
    if (role != Qt::EditRole || (index.column() != PayColumn && index.column() != PurseColumn))
        return false;
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    emit edited(index.row(), index.column() == PayColumn ? QStringLiteral("PLACES") : QStringLiteral("PURSE"), value);
    return true;
}

} // namespace pinvale::results
