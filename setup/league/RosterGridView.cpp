/*
 * A single-selection, read-only table view that turns a left-button drag of a filled player cell
 * into the dropped signal. A press records the cell and point only when the cell carries a member
 * id. A move of kDragDistance or more (Manhattan length) starts the drag. The release then emits
 * dropped, or goes to QTableView when no drag began.
 */
#include "setup/league/RosterGridView.h"

#include "setup/league/RosterModel.h"

#include <QMouseEvent>

namespace pinvale {
namespace {

constexpr int kDragDistance = 5;

} // namespace

RosterGridView::RosterGridView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::optional<GridCell> RosterGridView::currentCell() const
{
    const QModelIndex current = currentIndex();
    // Column 0 holds the division labels, so it never counts as a cell.
    if (!current.isValid() || current.column() < 1)
        return std::nullopt;
    return GridCell{current.row(), current.column()};
}

void RosterGridView::setCurrentCell(const GridCell& cell)
{
    if (model())
        setCurrentIndex(model()->index(cell.row, cell.column));
}

std::optional<GridCell> RosterGridView::cellAt(const QPoint& at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || index.column() < 1)
        return std::nullopt;
    return GridCell{index.row(), index.column()};
}

void RosterGridView::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first so the current index still follows every press; the drag state is
    // reset after it.
    QTableView::mousePressEvent(event);
    m_dragging = false;
    m_pressed.reset();
    if (event->button() != Qt::LeftButton)
        return;
    const auto cell = cellAt(event->position().toPoint());
    if (cell && model() && model()->index(cell->row, cell->column).data(RosterModel::IdRole).isValid()) {
        m_pressed = cell;
        m_pressedAt = event->position().toPoint();
    }
}

void RosterGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    if (!m_dragging && (event->position().toPoint() - m_pressedAt).manhattanLength() >= kDragDistance) {
        m_dragging = true;
        viewport()->setCursor(Qt::DragMoveCursor);
    }
}

void RosterGridView::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is captured and cleared before the signal, so mouse events during the handler find
    // no drag under way.
    const bool dropping = m_dragging && m_pressed;
    const auto from = m_pressed;
    m_dragging = false;
    m_pressed.reset();
    viewport()->unsetCursor();
    if (!dropping) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    emit dropped(*from, cellAt(event->position().toPoint()));
}

} // namespace pinvale

#include "moc_RosterGridView.cpp"
