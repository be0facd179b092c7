#pragma once

#include <QObject>

#include <chrono>
#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace pinvale {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the thread that made this object. The handler itself only
// writes the signal number into a pipe, the one thing it may safely do; a socket notifier reads the pipe from the
// event loop. The handlers may be installed before any Qt object exists (installEarly(), the first thing the
// program does), so that a signal during the start is remembered instead of ending the process on the spot; the
// object made later reads what arrived. The signals are blocked in every thread but one of this class's own, which
// takes them (sigwait), so a handler that a library sets for them never runs; programs started from the process
// get them unblocked. One object at a time; its destruction puts back the handling found first.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Installs the handlers now, without Qt. False when the pipe or a handler could not be set up.
    static bool installEarly();

    // The first signal received since the handlers were installed; 0 while none came. Start-up steps that do not
    // run the event loop look here.
    static int pending();

    // Takes the signals back after a library set handlers of its own (the Firebird client, at every connection
    // it opens, sets SIGINT and SIGTERM handlers that shut every connection down, which would leave nothing to
    // save and commit at the end). Does nothing while the handlers are not installed.
    static void retake();
    void reinstall() { retake(); }

    // Ends the process with exit code 1 once `after` has passed since the first signal, whatever the program is
    // doing by then (a thread of its own waits for the signal). The orderly end has that long. Before it ends the
    // process it says on standard error what the program was doing (the step runstep::set() named last) and where
    // its main thread was: what the kernel says it waits in, and its call stack. Must be called on the main thread.
    static void startWatchdog(std::chrono::milliseconds after);

    // The run's work is done (the database closed, the day's copy written) and its exit code is `code`: a watchdog
    // that runs out from here on ends the process with that code and says nothing, since what is left (the
    // application object's teardown: fonts, the platform's plugin, the libraries) stores nothing. On a loaded
    // machine that teardown's unmapping could take the rest of the watchdog's time and turn a clean end into exit 1.
    static void settleExitCode(int code);

    // False when the pipe or a handler could not be set up (the signals then keep their previous handling).
    bool isActive() const;

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

// Holds the termination signals back while the database client runs a call that may set handlers of its own
// (opening a connection or a service, creating a database). On leaving, our handlers are taken back first and
// then a signal that came meanwhile reaches them, so the client's handlers never see one. Threads the client
// starts inside the scope keep the signals blocked, which leaves them to the program's own threads.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld();
    ~TerminationSignalsHeld();
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

private:
    sigset_t m_previousMask;
};

} // namespace pinvale
