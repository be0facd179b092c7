/*
 * Row colouring, column widths and row heights for board pages, each a pure function of its
 * arguments. rowColours picks a base pair by page kind and then applies two overrides in order.
 * Red text marks a row without a total, and both colours turn to the window colour for rows hidden
 * while paging.
 */
#include "output/board/BoardPage.h"

#include <algorithm>

namespace pinvale::board {

RowColours rowColours(const BoardPage& page, int row, const BoardColours& colours, bool paging, int grow)
{
    const RowColours main{colours.panel, colours.font};
    const RowColours alternate{colours.altPanel, colours.altFont};
    RowColours chosen = main;
    // A row outside the page has no cells, so only the page-kind rules apply to it.
    const BoardRow* cells = row >= 0 && row < static_cast<int>(page.rows.size()) ? &page.rows[row] : nullptr;
    if (page.kind == PageKind::Game) {
        const int p = std::max(1, page.groupRows);
        // Bands of p rows alternate, and the first is main: with groupRows 3, rows 0–2 are main,
        // 3–5 alternate and 6–8 main again.
        chosen = ((row + p) / p) % 2 == 0 ? alternate : main;
    } else if (cells && cells->texts[0].startsWith(QLatin1Char('R'))) {
        chosen = alternate;
    } else if (page.kind == PageKind::MoneyWinners) {
        chosen = {kMoneyBackground, kMoneyText};
    } else if (page.kind == PageKind::LeagueNight && page.leaguerows > 0) {
        // Each match of leaguerows rows alternates, and the first match is main.
        chosen = (row / page.leaguerows) % 2 == 1 ? alternate : main;
    }
    // A row without a total is red wherever it stands.
    if (cells && cells->dnf)
        chosen.text = kDnfText;
    // Hiding comes last, so it also covers the red text of a row without a total.
    if (paging && row >= grow)
        chosen = {kHiddenRowColour, kHiddenRowColour};
    return chosen;
}

std::array<int, 3> columnWidths(int width, int shares)
{
    // Widths are taken in twelfths, and integer division can leave pixels over: width 100 with one
    // share gives 16, 66 and 16, which add up to 98.
    if (shares == 2)
        return {width / 12, width * 9 / 12, width * 2 / 12};
    return {width * 2 / 12, width * 8 / 12, width * 2 / 12};
}

std::array<int, 3> keepTextsWhole(std::array<int, 3> widths, const std::array<int, 3>& needed)
{
    // The name column never drops below a third of the total. With widths 20, 70 and 20 the floor
    // is 36, so at most 34 pixels move out of it.
    const int floor = (widths[0] + widths[1] + widths[2]) / 3;
    for (const std::size_t column : {std::size_t(0), std::size_t(2)}) {
        // Column 0 is served first, so column 2 gets only what is left above the floor.
        const int lacking = std::min(needed[column] - widths[column], widths[1] - floor);
        if (lacking <= 0)
            continue;
        widths[column] += lacking;
        widths[1] -= lacking;
    }
    return widths;
}

std::array<int, 3> fitColumns(std::array<int, 3> widths, int usableWidth)
{
    const int sum = widths[0] + widths[1] + widths[2];
    if (sum < usableWidth) {
        // A shortfall is rounded down per column: 16, 66 and 16 against 100 get a share of 0 and
        // stay as they are.
        const int share = (usableWidth - sum) / 3;
        for (int& width : widths)
            width += share;
    } else if (sum > usableWidth) {
        const int excess = sum - usableWidth;
        // An excess is rounded up per column, so the result can come out up to two pixels under
        // usableWidth.
        const int share = excess / 3 + (excess % 3 ? 1 : 0);
        for (int& width : widths)
            width -= share;
    }
    return widths;
}

int boardRowHeight(int fontPixelHeight)
{
    return 15 + fontPixelHeight;
}

int boardGridHeight(int rowHeight, int rows)
{
    return (rowHeight + 2) * rows + 10;
}

int boardBoxHeight(int rowHeight, int rows)
{
    return (rowHeight + 2) * rows + 30;
}

BoardRow textRow(const QString& c0, const QString& c1, const QString& c2, RowKind kind)
{
    BoardRow row;
    row.texts = {c0, c1, c2};
    row.kind = kind;
    return row;
}

} // namespace pinvale::board
