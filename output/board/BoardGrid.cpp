/*
 * A widget that holds one board page and the paint settings, and hands both to paintBoard on every
 * paint. Setting a page or a look, or resizing, refits the three column widths. Setting a page
 * also scrolls back to the top. The paint settings point at the widget's own copy of the page, so
 * that pointer is set again after each page is moved in.
 */
#include "output/board/BoardGrid.h"

#include <QFontMetrics>
#include <QPainter>

namespace pinvale::board {

BoardGrid::BoardGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_paint.page = &m_page;
}

void BoardGrid::setPage(BoardPage page)
{
    m_page = std::move(page);
    m_paint.page = &m_page;
    m_paint.offset = 0;
    fitColumns();
    update();
}

void BoardGrid::setLook(const BoardColours& colours, const QFont& font)
{
    m_paint.colours = colours;
    m_paint.font = font;
    m_paint.rowHeight = boardRowHeight(QFontMetrics(font).height());
    fitColumns();
    update();
}

void BoardGrid::setOffset(int offset)
{
    m_paint.offset = offset;
    update();
}

void BoardGrid::setPaging(bool paging, int grow)
{
    m_paint.paging = paging;
    m_paint.grow = grow;
    update();
}

int BoardGrid::rowHeight() const
{
    return m_paint.rowHeight;
}

int BoardGrid::gridHeight() const
{
    return boardGridHeight(m_paint.rowHeight, static_cast<int>(m_page.rows.size()));
}

void BoardGrid::fitColumns()
{
    // Ten pixels of the width and a grid line on each side stay out of the columns; a narrow
    // widget gives 0, never a negative width.
    const int usable = std::max(0, width() - 10);
    const std::array<int, 3> widths =
        board::fitColumns(columnWidths(usable - 2 * kGridLine, m_page.columnShares), usable - 2 * kGridLine);
    // What the place and amount texts of the page take in the board's font, with the margins the painter keeps.
    const QFontMetrics metrics(m_paint.font);
    std::array<int, 3> needed{};
    // Only the place (0) and amount (2) columns are measured, because the name column gives up the
    // room. The +6 covers the insets the painter leaves around the text.
    for (const BoardRow& row : m_page.rows)
        for (const std::size_t column : {std::size_t(0), std::size_t(2)})
            needed[column] = std::max(needed[column], metrics.horizontalAdvance(row.texts[column]) + 6);
    // The widths fitted to the share are widened where a place or amount text would otherwise be
    // cut.
    m_paint.widths = keepTextsWhole(widths, needed);
}

void BoardGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBoard(painter, m_paint, width(), height());
}

void BoardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widths depend on the width of the widget, so they are refitted after every resize.
    fitColumns();
}

void BoardGrid::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

} // namespace pinvale::board

#include "moc_BoardGrid.cpp"
