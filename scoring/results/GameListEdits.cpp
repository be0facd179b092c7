/*
 * Proxy over the game list's rows. It makes Pay and Purse editable and Select checkable, and
 * shortens game names to the column's width. Edits are not written here: they are passed on as
 * `edited` with the database column name. setRows() supplies the rows whose TOURN_NO codes the
 * name fitting reads, and fitNames() sets the font and width it fits to.
 */
#include "scoring/results/GameListEdits.h"

#include "core/database/RowModel.h"
#include "scoring/results/GameListNames.h"

#include <algorithm>

namespace pinvale::results {

void GameListEdits::setRows(RowModel* rows)
{
    m_rows = rows;
    setSourceModel(rows);
}

void GameListEdits::fitNames(const QFontMetrics& metrics, int width)
{
    // When the font and width are unchanged nothing is repainted, so calling this on every layout
    // pass costs nothing.
    if (m_metrics && *m_metrics == metrics && m_nameWidth == width)
        return;
    m_metrics = metrics;
    m_nameWidth = width;
    // Only the name column's display text is refreshed. With no rows no signal is sent, since the
    // index range would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, NameColumn), index(rowCount() - 1, NameColumn), {Qt::DisplayRole});
}

int GameListEdits::widestName(const QFontMetrics& metrics) const
{
    int widest = 0;
    // Measures each name whole, from the source's unfitted text, so the result does not depend on
    // the current width. Without rows set it returns 0.
    for (int row = 0; m_rows && row < rowCount(); ++row) {
        const int code = m_rows->value(row, QStringLiteral("TOURN_NO")).toInt();
        const QString name = QIdentityProxyModel::data(index(row, NameColumn), Qt::DisplayRole).toString();
        widest = std::max(widest, metrics.horizontalAdvance(gameNameParts(code, name, m_flightNames).whole()));
    }
    return widest;
}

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
    // Any stored text in the Select column reads as checked and empty text as unchecked. The text
    // itself is hidden just below.
    if (index.column() == SelectColumn && role == Qt::CheckStateRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole).toString().isEmpty() ? Qt::Unchecked : Qt::Checked;
    if (index.column() == SelectColumn && role == Qt::DisplayRole)
        return QVariant();
    // The editor starts from the shown value.
    if ((index.column() == PayColumn || index.column() == PurseColumn) && role == Qt::EditRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    // The tooltip holds the full name whenever the shown text has been shortened.
    if (index.column() == NameColumn && role == Qt::ToolTipRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    // Names are fitted only once the rows, metrics and a positive width are known. Until then the
    // raw name shows.
    if (index.column() == NameColumn && role == Qt::DisplayRole && m_rows && m_metrics && m_nameWidth > 0) {
        const int code = m_rows->value(index.row(), QStringLiteral("TOURN_NO")).toInt();
        const QString name = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
        return fittedGameName(gameNameParts(code, name, m_flightNames), *m_metrics, m_nameWidth);
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant GameListEdits::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Captions are indexed by column 0..3. Other sections and roles fall through to the source.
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
        // Ticking reports CUSTOMPAY as 1 or 0 without touching the model. The check shown changes
        // only after the receiver writes the row and the source updates.
        emit edited(index.row(), QStringLiteral("CUSTOMPAY"), value.toInt() == Qt::Checked ? 1 : 0);
        return true;
    }
    if (role != Qt::EditRole || (index.column() != PayColumn && index.column() != PurseColumn))
        return false;
    // Entering the same text again returns true without a signal, so no write is asked for.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    // The Pay column maps to PLACES and the Purse column to PURSE.
    emit edited(index.row(), index.column() == PayColumn ? QStringLiteral("PLACES") : QStringLiteral("PURSE"), value);
    return true;
}

} // namespace pinvale::results

#include "moc_GameListEdits.cpp"
