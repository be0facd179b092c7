/*
 * Pure helpers for the team grid: they convert between grid rows and columns and stored team codes
 * and positions. They also give each division's label and colours, the column widths, and where
 * the cursor goes after an add or a removal. The callers pass whether a cell is filled, so no
 * helper reads the roster itself.
 */
#include "setup/league/TeamGrid.h"

#include <algorithm>

namespace pinvale {
namespace {

const QColor kShadedDivision(233, 232, 211);

int divisionOfRow(int row, const TeamGridShape& shape)
{
    return row / shape.tpd;
}

} // namespace

// For example, with 4 teams per division, row 6 is division 1, team 2, which gives code 12.
int teamCodeOfRow(int row, int tpd)
{
    return row / tpd * 10 + row % tpd;
}

std::optional<int> rowOfTeamCode(int teamCode, const TeamGridShape& shape)
{
    // Rejects any code whose units digit is tpd or more. Otherwise code 12 with tpd 4 gives row 1
    // × 4 + 2 = 6.
    if (teamCode < 0 || teamCode % 10 >= shape.tpd)
        return std::nullopt;
    const int row = teamCode / 10 * shape.tpd + teamCode % 10;
    if (row >= shape.rows())
        return std::nullopt;
    return row;
}

int positionOfColumn(int column)
{
    // Column 1 is position 1, and column c ≥ 2 is position c + 8. For example, column 2 gives
    // position 10.
    return column == 1 ? 1 : column + 8;
}

std::optional<int> columnOfPosition(int position, const TeamGridShape& shape)
{
    int column = 0;
    // Positions 1 to 5 and 10 to 13 are both accepted. A result past the grid's player columns
    // gives no column.
    if (position >= 1 && position <= 5)
        column = position;
    else if (position >= 10 && position <= 13)
        column = position - 8;
    if (column < 1 || column > shape.playerColumns())
        return std::nullopt;
    return column;
}

QString divisionLabel(int row, const TeamGridShape& shape)
{
    if (!shape.useDivisions || row % shape.tpd != 0)
        return {};
    const int division = divisionOfRow(row, shape);
    const QString number = QString::number(division + 1);
    // With more than two divisions, the first division is marked as starting conference 1 and
    // division divs / 2 as starting conference 2. For example, with 4 divisions, division 2 is
    // shown as C2-D3.
    if (shape.divs <= 2)
        return QStringLiteral("Div ") + number;
    if (division == 0)
        return QStringLiteral("C1-D") + number;
    if (division == shape.divs / 2)
        return QStringLiteral("C2-D") + number;
    return QStringLiteral("-----D") + number;
}

CellColours cellColours(int row, const TeamGridShape& shape)
{
    // Odd divisions are shaded with black text; even divisions and grids without divisions use
    // white with blue text.
    if (shape.useDivisions && divisionOfRow(row, shape) % 2 == 1)
        return {kShadedDivision, Qt::black};
    return {Qt::white, Qt::blue};
}

ColumnWidths columnWidths(int width, int playerColumns)
{
    const int label = width / 14;
    // At least three shares are used, so one or two player columns do not become too wide. Each
    // share loses 8 px for the column's margin.
    const int share = (width - label) / std::max(playerColumns, 3);
    return {label, share - 8};
}

RemovePlan removePlan(int distinctPositions, int position)
{
    // The flag is true when the team has two or fewer distinct positions.
    return {position, distinctPositions <= 2};
}

GridCell addTarget(const GridCell& cursor, const FilledFn& filled)
{
    // An add away from an empty first column fills column 1 instead.
    if (cursor.column > 1 && !filled({cursor.row, 1}))
        return {cursor.row, 1};
    return cursor;
}

GridCell cursorAfterAdd(const GridCell& added, const TeamGridShape& shape, const FilledFn& filled)
{
    // The cursor moves right unless that cell is filled. From the last column it drops to the next
    // row's first cell, but only if that cell exists and is empty.
    if (added.column < shape.playerColumns()) {
        const GridCell next{added.row, added.column + 1};
        return filled(next) ? added : next;
    }
    const GridCell below{added.row + 1, 1};
    return below.row < shape.rows() && !filled(below) ? below : added;
}

GridCell cursorAfterRemove(const GridCell& removed, const TeamGridShape& shape, const FilledFn& filled)
{
    // The cursor goes to the nearest filled cell to the right, if there is one. From the last
    // column it drops to the next row's first cell, but only if that cell is filled.
    if (removed.column < shape.playerColumns()) {
        for (int column = removed.column + 1; column <= shape.playerColumns(); ++column)
            if (filled({removed.row, column}))
                return {removed.row, column};
        return removed;
    }
    const GridCell below{removed.row + 1, 1};
    return below.row < shape.rows() && filled(below) ? below : removed;
}

GridCell cursorAfterTeamRemoval(int row, const TeamGridShape& shape, const FilledFn& filled)
{
    const GridCell below{row + 1, 1};
    return below.row < shape.rows() && filled(below) ? below : GridCell{row, 1};
}

int memberRowAfterAdd(int addedRow, int rowsLeft)
{
    // An empty list gives -1. Otherwise the row above the added one is chosen, kept in range; for
    // example, added row 0 gives 0.
    if (rowsLeft <= 0)
        return -1;
    return std::clamp(addedRow - 1, 0, rowsLeft - 1);
}

} // namespace pinvale
