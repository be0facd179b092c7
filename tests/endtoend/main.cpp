// The walks' entry: offscreen unless a screen is named (DISPLAY set and no platform chosen), so that a walk can
// be watched on an X server. The steps run inside the application's event loop, as the program's commands do: a
// modal dialog's own loop then leaves alone what the program let go of meanwhile (a screen that closed itself to
// open another), which it deletes only once the command that let go of it has returned.
#include "tests/support/RunTests.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    // A walk closes the main window and starts it again: that is no end of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    // Far beyond what the slowest step takes on a busy machine, and short of the walk's own CTest limit, so that a
    // hung step ends with its stack and the dialog that is up instead of being killed without a word.
    constexpr std::chrono::seconds kStepTimeLimit{150};
    int result = 1;
    QTimer::singleShot(0, &app, [&] {
        result = pinvale::test::runSelectedTests(kStepTimeLimit);
        QApplication::exit();
    });
    QApplication::exec();
    return result;
}
