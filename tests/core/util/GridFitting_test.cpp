/*
 * Tests SpreadColumnWidths as plain arithmetic, then FitDBGridCols and FitStringGridCols on real
 * QTableWidget grids whose columns gridWithColumns sets. The last keepLast columns are never
 * changed, and the others share out the free space that GridColumnSpace gives.
 */
#include "core/util/GridFitting.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTableWidget>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(SpreadColumnWidths, Cases)
{
    struct Case
    {
        const char* name;
        std::vector<int> widths;
        int keepLast;
        int available;
        std::vector<int> expected;
    };
    // With 230 available and 200 used, the 30 free pixels give 10 to each column, and 232 leaves
    // the 2 over unused. Shrinking 31 over 3 columns takes 11 each. Kept columns count neither as
    // used nor against the available width, so 150 used with 170 available adds 10 to each.
    // Shrinking 90 over {10, 100} takes 45 each, and the first column stops at 0.
    const Case cases[] = {
        {"already filling exactly: nothing changes", {100, 50, 50}, 0, 200, {100, 50, 50}},
        {"free width shared evenly", {100, 50, 50}, 0, 230, {110, 60, 60}},
        {"free width rounds down", {100, 50, 50}, 0, 232, {110, 60, 60}},
        {"too wide: shrink evenly", {100, 50, 50}, 0, 170, {90, 40, 40}},
        {"too wide with remainder: one pixel more", {100, 50, 50}, 0, 169, {89, 39, 39}},
        {"last columns kept", {100, 50, 2}, 1, 170, {110, 60, 2}},
        {"kept columns do not count as used", {100, 50, 500}, 1, 150, {100, 50, 500}},
        {"nothing left to change", {100, 50}, 2, 400, {100, 50}},
        {"more kept than there are", {100, 50}, 3, 400, {100, 50}},
        {"never below zero", {10, 100}, 0, 20, {0, 55}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadColumnWidths(c.widths, c.keepLast, c.available), c.expected) << c.name;
}

namespace {

std::unique_ptr<QTableWidget> gridWithColumns(const std::vector<int>& widths)
{
    // Stretching the last section is turned off so the header cannot widen the kept column, and a
    // minimum of 1 lets a column be 2 wide.
    auto grid = std::make_unique<QTableWidget>(3, static_cast<int>(widths.size()));
    grid->resize(400, 200);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    for (size_t i = 0; i < widths.size(); ++i)
        grid->setColumnWidth(static_cast<int>(i), widths[i]);
    return grid;
}

// Sums the widths of the first count columns.
int columnsWidth(const QTableView& grid, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += grid.columnWidth(i);
    return sum;
}

} // namespace

TEST(FitDBGridCols, ColumnsFillTheGridAndTheLastKeepTheirWidth)
{
    auto grid = gridWithColumns({60, 60, 60, 2});
    // The space left for columns is less than the 400-wide widget, since frame and headers take
    // part of it.
    const int space = GridColumnSpace(*grid);
    ASSERT_GT(space, 200);
    ASSERT_LT(space, 400);
    FitDBGridCols(grid.get(), 1);
    EXPECT_EQ(grid->columnWidth(3), 2);
    EXPECT_LE(space - columnsWidth(*grid, 4), 2); // what the even division leaves over
    // Both columns started at 60 and get the same share, so they stay equal.
    EXPECT_EQ(grid->columnWidth(0), grid->columnWidth(1));

    // A grid already fitted stays as it is.
    const int before = grid->columnWidth(0);
    // A second fit finds no free space and changes nothing.
    FitDBGridCols(grid.get(), 1);
    EXPECT_EQ(grid->columnWidth(0), before);
}

TEST(FitDBGridCols, RowHeaderAndFrameLeaveLessSpace)
{
    auto grid = gridWithColumns({50, 50});
    grid->verticalHeader()->show();
    const int withHeader = GridColumnSpace(*grid);
    grid->verticalHeader()->hide();
    const int withoutHeader = GridColumnSpace(*grid);
    EXPECT_GT(withoutHeader, withHeader);
    grid->setFrameShape(QFrame::NoFrame);
    EXPECT_GT(GridColumnSpace(*grid), withoutHeader);
}

TEST(FitStringGridCols, SetsRowsFourPixelsTallerThanTheCharacters)
{
    auto grid = gridWithColumns({50, 50, 50});
    grid->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    FitStringGridCols(grid.get(), 0);
    // The row height becomes the font's pixel size plus 4.
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), QFontInfo(grid->font()).pixelSize() + 4);
    EXPECT_LE(GridColumnSpace(*grid) - columnsWidth(*grid, 3), 2);
}

TEST(FitStringGridCols, LeavesEverythingWhenAllColumnsAreKept)
{
    auto grid = gridWithColumns({50, 50});
    grid->setFont(QFont(QStringLiteral("Liberation Sans"), 20));
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    // Keeping both columns leaves nothing to fit, and the row height is not changed either.
    FitStringGridCols(grid.get(), 2);
    EXPECT_EQ(grid->columnWidth(0), 50);
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), rowHeight);
}
