// GoogleTest entry for every test program: a QApplication exists (widgets run offscreen), then the selected tests
// (a selection of none fails).
#include "tests/support/RunTests.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return pinvale::test::runSelectedTests();
}
