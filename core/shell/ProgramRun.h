#pragma once

#include "core/shell/OrderlyEnd.h"
#include "core/shell/PinvaleApplication.h"
#include "core/shell/SingleInstance.h"
#include "core/util/BuildSlowdown.h"
#include "core/util/TerminationSignals.h"

#include <chrono>
#include <memory>
#include <optional>

namespace pinvale {

class SplashForm;
class TMainForm;
class ScreenContext;

// The program's run from its first instruction to its exit code. The termination signals are the program's before
// Qt or the database client is loaded; a second start tells what runs already; an unusable pinvale.ini stops the
// start before anything is made; the splash shows before the database is opened (or made, from the template
// beside the program when there is a current one); a signal during the start stops it as soon as it can stop
// cleanly, and a signal later ends the run in order, within the watchdog's time.
//
//     ProgramRun run(argc, argv);
//     register the areas' screens
//     if (const auto ended = run.start()) return *ended;
//     make the windows the areas share
//     return run.exec();
class ProgramRun
{
public:
    ProgramRun(int& argc, char** argv);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The start up to the main window, not yet shown. The exit code when the run ends here (a second start, an
    // unusable pinvale.ini, no login, a termination signal).
    std::optional<int> start();

    // Shows the main window (unless a termination signal came) and runs the event loop to the end; then closes
    // the database, writing the day's backup copy. The exit code: 1 when that copy could not be written.
    int exec();

    TMainForm& mainForm() { return *m_mainForm; }
    QWidget* mainWindow() const;
    // What every screen and program service gets from the main window.
    ScreenContext& context();
    OrderlyEnd& ending() { return m_ending; }

    // The process ends with exit code 1 this long after a termination signal, whatever it is doing then.
    static constexpr std::chrono::milliseconds kWatchdog{10000 * kBuildSlowdown};
    // When this environment variable is set, the run tells on standard error where it is, for tests and timings:
    // "pinvale: signals taken" once a termination signal no longer ends it on the spot, "pinvale: login dialog
    // shown" as the "Database Login" dialog opens, "pinvale: message: " and the text of each message of the
    // main window as it shows, and "pinvale: main window shown" once the window is up.
    static constexpr const char* kAnnounceVariable = "PINVALE_ANNOUNCE";

private:
    struct EarlySignals
    {
        EarlySignals();
    };

    int tellSecondStart();
    std::optional<int> startRun();
    int settled(int code);

    EarlySignals m_early; // first: before the application object and anything it loads
    PinvaleApplication m_app;
    TerminationSignals m_termination;
    OrderlyEnd m_ending;
    SingleInstance m_instance;
    std::unique_ptr<SplashForm> m_splash;
    std::unique_ptr<TMainForm> m_mainForm;
    std::optional<int> m_exitCode; // the run's, once start() or exec() returned it
};

} // namespace pinvale
