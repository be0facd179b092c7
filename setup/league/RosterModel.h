#pragma once

#include "setup/league/RosterRepository.h"
#include "setup/league/TeamGrid.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace pinvale {

// The team grid SG1 as a model: one row per team, column 0 the division labels, columns 1 .. players per team the
// positions. A filled cell carries the member's id and position code as model data (IdRole, PositionRole).
class RosterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int PositionRole = Qt::UserRole + 1;

    struct Player
    {
        int plyerid = 0;
        QString name;
        int position = 0; // as stored
    };

    explicit RosterModel(QObject* parent = nullptr);

    // Empties the grid and gives it the rows and columns of `shape`.
    void reshape(const TeamGridShape& shape);
    const TeamGridShape& shape() const { return m_shape; }
    // Places the entries that have a cell; returns those that have none (left alone in the database).
    std::vector<RosterEntry> place(const std::vector<RosterEntry>& entries);

    std::optional<Player> player(const GridCell& cell) const;
    bool filled(const GridCell& cell) const { return player(cell).has_value(); }
    FilledFn filledFn() const;
    void setPlayer(const GridCell& cell, std::optional<Player> player);
    void clearRow(int row);
    bool isEmpty() const;
    // Whether any of the rows from `firstRow` holds a player.
    bool hasPlayersFrom(int firstRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::optional<Player>* slot(const GridCell& cell);
    const std::optional<Player>* slot(const GridCell& cell) const;

    TeamGridShape m_shape;
    std::vector<std::optional<Player>> m_cells; // row by row, player columns only
};

} // namespace pinvale
