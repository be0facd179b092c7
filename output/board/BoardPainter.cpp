/*
 * Paints a board page into a view. It first fills the view with the hidden-row colour, then draws
 * each row from the first that reaches into view until one starts below it. Rows stand one pitch
 * (row height plus grid line) apart from kGridTop and are shifted up by the offset. In each row,
 * three cells are laid out left to right with a grid line between them, and the place column is
 * aligned right.
 */
#include "output/board/BoardPainter.h"

#include "core/util/WindowsColour.h"

#include <QPainter>

#include <algorithm>

namespace pinvale::board {

namespace {

QColor colourOf(int windowsColour)
{
    const QColor colour = fromWindowsColour(windowsColour);
    // A value that converts to no valid colour paints white.
    return colour.isValid() ? colour : QColor(Qt::white);
}

} // namespace

void paintBoard(QPainter& painter, const BoardPaint& paint, int viewWidth, int viewHeight)
{
    // This fill shows through the grid lines and below the last row.
    painter.fillRect(0, 0, viewWidth, viewHeight, colourOf(kHiddenRowColour));
    // With no page or no row height only the background is painted.
    if (!paint.page || paint.rowHeight <= 0)
        return;
    const BoardPage& page = *paint.page;
    const int pitch = paint.rowHeight + kGridLine;
    const int rows = static_cast<int>(page.rows.size());
    // With row height 30 the pitch is 32, so offset 100 starts at row (100−3)/32 = 3. That row's
    // top is 3+96−100 = −1, so it is cut by one pixel.
    const int first = std::max(0, (paint.offset - kGridTop) / pitch);
    painter.setFont(paint.font);
    for (int row = first; row < rows; ++row) {
        const int top = kGridTop + row * pitch - paint.offset;
        if (top >= viewHeight)
            break;
        const RowColours colours = rowColours(page, row, paint.colours, paint.paging, paint.grow);
        const QColor background = colourOf(colours.background);
        const QColor text = colourOf(colours.text);
        int left = 0;
        for (int column = 0; column < 3; ++column) {
            const int width = paint.widths[static_cast<std::size_t>(column)];
            const QRect cell(left, top, width, paint.rowHeight);
            painter.fillRect(cell, background);
            painter.setPen(text);
            const QString& cellText = page.rows[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
            if (column == 0)
                painter.drawText(cell.adjusted(2, 2, -3, 0), Qt::AlignRight | Qt::AlignTop, cellText);
            else
                painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cellText);
            left += width + kGridLine;
        }
    }
}

} // namespace pinvale::board
