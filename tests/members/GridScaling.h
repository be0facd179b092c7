#pragma once

// A screen's grid looked at as the main window shows it at 1600x1000 and 1024x768: its headings keep the cells'
// font size as the window grows and shrinks.
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace pinvale::test {

// The room the main window gives its screens: the client area less the busy bar at the bottom.
inline QSize screenAreaOf(QSize window)
{
    return {window.width(), window.height() - 20};
}

// Headings in the cells' font size; headings and rows tall enough for their texts. Returns the cells' size.
inline int expectHeadingsLikeCells(const QTableView& grid, const std::string& where)
{
    const QHeaderView& headings = *grid.horizontalHeader();
    const int cells = QFontInfo(grid.font()).pixelSize();
    EXPECT_EQ(QFontInfo(headings.font()).pixelSize(), cells) << where;
    EXPECT_GE(headings.height(), QFontMetrics(headings.font()).height()) << where;
    EXPECT_GE(grid.verticalHeader()->defaultSectionSize(), grid.fontMetrics().height()) << where;
    return cells;
}

// Opens the screen at one size as the main window does (sized before it is shown), then resizes the window to the
// other size, both ways round; the grid named `gridName` is checked at every step.
template <class Screen> void expectGridHeadingsScaleWithCells(const QString& gridName)
{
    const QSize windows[] = {{1600, 1000}, {1024, 768}};
    for (int first = 0; first < 2; ++first) {
        ScreenHarness harness;
        harness.host().resize(screenAreaOf(windows[first]));
        Screen& screen = harness.open<Screen>();
        auto* grid = harness.control<QTableView>(gridName);
        ASSERT_NE(grid, nullptr);
        int cells[2] = {};
        for (int step = 0; step < 2; ++step) {
            const int at = (first + step) % 2;
            if (step > 0) {
                harness.host().resize(screenAreaOf(windows[at]));
                screen.setGeometry(harness.host().rect());
                QApplication::processEvents();
            }
            const std::string where = std::to_string(windows[at].width()) + "x" + std::to_string(windows[at].height()) +
                                      (step > 0 ? " after resizing" : "");
            cells[at] = expectHeadingsLikeCells(*grid, where);
        }
        EXPECT_GT(cells[0], cells[1]) << "the cells grow with the window";
    }
}

} // namespace pinvale::test
