#pragma once

#include <vector>

class QTableView;

// Spreads a grid's free width over its columns, so that the columns fill the grid without a horizontal scroll
// bar.
namespace pinvale {

// The first (count - keepLast) columns share the difference between `available` and their summed width:
// they grow by the difference divided by their number, or shrink by it (one pixel more when the division leaves a
// remainder). The last `keepLast` columns keep their widths; with no column left to change nothing changes.
// No column shrinks below zero.
std::vector<int> SpreadColumnWidths(std::vector<int> widths, int keepLast, int available);

// The width the grid's columns can fill: its width less a vertical scroll bar, its frame and its row header.
int GridColumnSpace(const QTableView& grid);

// Fits the columns of a data grid, leaving the last `keepLast` alone.
void FitDBGridCols(QTableView* grid, int keepLast);

// The same for a grid of texts; it then sets the rows 4 pixels taller than the font's characters (not when
// `keepLast` equals the column count).
void FitStringGridCols(QTableView* grid, int keepLast);

} // namespace pinvale
