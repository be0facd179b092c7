/*
 * Checks AdvanceEcho against a table of key sequences: after moved(), only the first Tab, Return
 * or keypad Enter is dropped, Shift keeps the pending drop, a digit ends it, Backtab is not
 * dropped, and forget() clears it.
 */
#include "core/util/AdvanceEcho.h"

#include <Qt>

#include <vector>

#include <gtest/gtest.h>

using namespace pinvale;

TEST(AdvanceEcho, OnlyTheKeyRightAfterAnAutomaticMoveIsDropped)
{
    struct Case
    {
        const char* what;
        bool moved;
        std::vector<int> keys;
        std::vector<bool> dropped;
    };
    const Case cases[] = {
        {"Tab after a move", true, {Qt::Key_Tab, Qt::Key_Tab}, {true, false}},
        {"Enter after a move", true, {Qt::Key_Return}, {true}},
        {"keypad Enter after a move", true, {Qt::Key_Enter}, {true}},
        {"Shift held for a shifted key keeps the memory", true, {Qt::Key_Shift, Qt::Key_Tab}, {false, true}},
        {"a digit typed into the new box ends it", true, {Qt::Key_5, Qt::Key_Tab}, {false, false}},
        {"Backtab goes back as asked", true, {Qt::Key_Backtab}, {false}},
        {"no move, Tab moves", false, {Qt::Key_Tab}, {false}},
    };
    // A fresh AdvanceEcho for each case, so no pending drop carries over between cases.
    for (const Case& c : cases) {
        AdvanceEcho echo;
        if (c.moved)
            echo.moved();
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(echo.dropsKey(c.keys[i]), c.dropped[i]) << c.what << ", key " << i;
    }
    // Calling forget() between the move and the key stands for a mouse click.
    AdvanceEcho clicked;
    clicked.moved();
    clicked.forget();
    EXPECT_FALSE(clicked.dropsKey(Qt::Key_Tab)) << "a click in between";
}
