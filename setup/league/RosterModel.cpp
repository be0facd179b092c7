/*
 * Holds the team grid as a flat vector of optional players, one slot per team row and player
 * column, behind a QAbstractTableModel. reshape empties it to a TeamGridShape, place fills it from
 * stored roster entries, and setPlayer and clearRow change single cells. Every access goes through
 * slot, which maps a cell to its index and rejects any cell outside the shape. Column 0 has no
 * slot: data gives it only the division label, while player columns get their row's colours.
 */
#include "setup/league/RosterModel.h"

#include <QBrush>

#include <algorithm>

namespace pinvale {

RosterModel::RosterModel(QObject* parent) : QAbstractTableModel(parent) {}

void RosterModel::reshape(const TeamGridShape& shape)
{
    beginResetModel();
    m_shape = shape;
    // Every slot is emptied, so place must follow for the stored roster to show.
    m_cells.assign(static_cast<size_t>(shape.rows() * shape.playerColumns()), std::nullopt);
    endResetModel();
}

std::vector<RosterEntry> RosterModel::place(const std::vector<RosterEntry>& entries)
{
    std::vector<RosterEntry> unplaced;
    for (const RosterEntry& entry : entries) {
        // An entry with no row or column in this shape, or whose cell is already taken, goes back
        // to the caller; the first entry for a cell keeps it.
        const auto row = rowOfTeamCode(entry.teamCode, m_shape);
        const auto column = columnOfPosition(entry.position, m_shape);
        std::optional<Player>* cell = row && column ? slot({*row, *column}) : nullptr;
        if (!cell || cell->has_value()) {
            unplaced.push_back(entry);
            continue;
        }
        *cell = Player{entry.plyerid, entry.zname, entry.position};
    }
    // One dataChanged covers the whole grid rather than one per entry; with no entries nothing is
    // signalled.
    if (!entries.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return unplaced;
}

std::optional<RosterModel::Player>* RosterModel::slot(const GridCell& cell)
{
    // Player columns run 1..playerColumns; with 4 players per team, cell (2, 3) maps to index
    // 2*4+3-1 = 10.
    if (cell.row < 0 || cell.row >= m_shape.rows() || cell.column < 1 || cell.column > m_shape.playerColumns())
        return nullptr;
    return &m_cells[static_cast<size_t>(cell.row * m_shape.playerColumns() + cell.column - 1)];
}

const std::optional<RosterModel::Player>* RosterModel::slot(const GridCell& cell) const
{
    return const_cast<RosterModel*>(this)->slot(cell);
}

std::optional<RosterModel::Player> RosterModel::player(const GridCell& cell) const
{
    const auto* found = slot(cell);
    return found ? *found : std::nullopt;
}

FilledFn RosterModel::filledFn() const
{
    return [this](const GridCell& cell) { return filled(cell); };
}

void RosterModel::setPlayer(const GridCell& cell, std::optional<Player> player)
{
    // Cells outside the shape are ignored and signal nothing.
    if (auto* found = slot(cell)) {
        *found = std::move(player);
        const QModelIndex at = index(cell.row, cell.column);
        emit dataChanged(at, at);
    }
}

void RosterModel::clearRow(int row)
{
    for (int column = 1; column <= m_shape.playerColumns(); ++column)
        setPlayer({row, column}, std::nullopt);
}

bool RosterModel::isEmpty() const
{
    return std::ranges::none_of(m_cells, [](const auto& cell) { return cell.has_value(); });
}

bool RosterModel::hasPlayersFrom(int firstRow) const
{
    // A negative firstRow counts from row 0.
    for (int row = std::max(firstRow, 0); row < m_shape.rows(); ++row)
        for (int column = 1; column <= m_shape.playerColumns(); ++column)
            if (filled({row, column}))
                return true;
    return false;
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shape.rows();
}

int RosterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shape.playerColumns() + 1;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(divisionLabel(index.row(), m_shape)) : QVariant();
    const GridCell cell{index.row(), index.column()};
    const auto shown = player(cell);
    switch (role) {
    case Qt::DisplayRole:
        return shown ? QVariant(shown->name) : QVariant();
    case IdRole:
        return shown ? QVariant(shown->plyerid) : QVariant();
    case PositionRole:
        return shown ? QVariant(shown->position) : QVariant();
    case Qt::BackgroundRole:
        return QBrush(cellColours(index.row(), m_shape).background);
    case Qt::ForegroundRole:
        return QBrush(cellColours(index.row(), m_shape).text);
    default:
        return {};
    }
}

Qt::ItemFlags RosterModel::flags(const QModelIndex& index) const
{
    // Division cells are enabled but never selectable.
    if (!index.isValid() || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pinvale

#include "moc_RosterModel.cpp"
