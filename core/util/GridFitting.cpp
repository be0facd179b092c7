/*
 * Fits table columns to the visible width: widths are read from the horizontal header, adjusted by
 * SpreadColumnWidths against GridColumnSpace, and written back only where they changed.
 */
#include "core/util/GridFitting.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <numeric>

namespace pinvale {

std::vector<int> SpreadColumnWidths(std::vector<int> widths, int keepLast, int available)
{
    // k is the number of columns that may change; a keepLast at or above the column count returns
    // the widths as given.
    const int k = static_cast<int>(widths.size()) - keepLast;
    if (k <= 0)
        return widths;
    const int used = std::accumulate(widths.begin(), widths.begin() + k, 0);
    int change = 0;
    if (used < available) {
        // Growth rounds down, so up to k-1 pixels stay unused; shrinking rounds up, so the total
        // ends at or under available unless the zero floor stops a column. Example: widths 100,
        // 100, 100 with keepLast 1 and available 150: used 200, excess 50, change -25, giving 75,
        // 75, 100.
        change = (available - used) / k;
    } else if (used > available) {
        const int excess = used - available;
        change = -(excess / k + (excess % k != 0 ? 1 : 0));
    }
    for (int i = 0; i < k; ++i)
        widths[i] = std::max(0, widths[i] + change);
    return widths;
}

int GridColumnSpace(const QTableView& grid)
{
    // The scroll bar's extent is subtracted whether or not the bar is shown, so the columns still
    // fit when a vertical scroll bar appears.
    int space = grid.width() - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid) -
                2 * grid.frameWidth();
    if (!grid.verticalHeader()->isHidden())
        space -= grid.verticalHeader()->sizeHint().width();
    return space;
}

namespace {

void fitColumns(QTableView* grid, int keepLast)
{
    QHeaderView* header = grid->horizontalHeader();
    std::vector<int> widths(static_cast<size_t>(header->count()));
    for (int i = 0; i < header->count(); ++i)
        widths[static_cast<size_t>(i)] = header->sectionSize(i);
    const std::vector<int> fitted = SpreadColumnWidths(widths, keepLast, GridColumnSpace(*grid));
    for (int i = 0; i < header->count(); ++i) {
        if (fitted[static_cast<size_t>(i)] != widths[static_cast<size_t>(i)])
            header->resizeSection(i, fitted[static_cast<size_t>(i)]);
    }
}

} // namespace

void FitDBGridCols(QTableView* grid, int keepLast)
{
    fitColumns(grid, keepLast);
}

void FitStringGridCols(QTableView* grid, int keepLast)
{
    // With every column kept, neither the columns nor the row heights are touched.
    if (grid->horizontalHeader()->count() == keepLast)
        return;
    fitColumns(grid, keepLast);
    const int rowHeight = QFontInfo(grid->font()).pixelSize() + 4;
    QHeaderView* rows = grid->verticalHeader();
    // The minimum is lowered when needed, so that the header accepts the smaller default height.
    rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), rowHeight));
    rows->setDefaultSectionSize(rowHeight);
}

} // namespace pinvale
