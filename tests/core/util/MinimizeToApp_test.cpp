/*
 * Checks that MinimizeToApp leaves a window that is not minimised alone, and otherwise restores
 * that window and minimises the main window instead.
 */
#include "core/util/MinimizeToApp.h"

#include <QApplication>
#include <QWidget>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(MinimizeToApp, AMinimisedScreenComesBackAndTheProgramIsMinimisedInstead)
{
    QWidget mainWindow;
    QWidget screen;
    mainWindow.show();
    screen.show();
    // Events run so that both windows are really shown before their states are read.
    QApplication::processEvents();

    MinimizeToApp(&screen); // not minimised: nothing happens
    EXPECT_FALSE(mainWindow.isMinimized());

    screen.setWindowState(Qt::WindowMinimized);
    MinimizeToApp(&screen);
    EXPECT_FALSE(screen.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(mainWindow.windowState() & Qt::WindowMinimized);
}
