#pragma once

#include "setup/league/TeamGrid.h"

#include <QPoint>
#include <QTableView>

#include <optional>

namespace pinvale {

// The team grid SG1: a table whose player cells can be dragged (once the mouse has moved 5 pixels with the button
// down) and dropped on another cell; the screen decides what the drop does.
class RosterGridView : public QTableView
{
    Q_OBJECT
public:
    explicit RosterGridView(QWidget* parent = nullptr);

    std::optional<GridCell> currentCell() const;
    void setCurrentCell(const GridCell& cell);

signals:
    // A player dragged from `from` was dropped on `to` (none: outside the grid's cells).
    void dropped(const GridCell& from, const std::optional<GridCell>& to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<GridCell> cellAt(const QPoint& at) const;

    std::optional<GridCell> m_pressed;
    QPoint m_pressedAt;
    bool m_dragging = false;
};

} // namespace pinvale
