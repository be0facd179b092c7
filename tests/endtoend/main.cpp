// The walks' entry: offscreen unless a screen is named (DISPLAY set and no platform chosen), so that a walk can
// be watched on an X server.
#include "tests/support/RunTests.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return pinvale::test::runSelectedTests();
}
