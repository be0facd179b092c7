#include "core/util/TerminationSignals.h"

#include "core/util/RunStep.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace pinvale {
namespace {

// The state the handler shares with the rest; plain values only, as a handler may touch nothing else.
volatile sig_atomic_t eventWriteEnd = -1; // read by the event loop's notifier
volatile sig_atomic_t watchWriteEnd = -1; // read by the watchdog thread
volatile sig_atomic_t firstSignal = 0;

int eventPipe[2] = {-1, -1};
int watchPipe[2] = {-1, -1};
struct sigaction previous[std::size(TerminationSignals::kSignals)] = {};
bool installed = false;
bool handlersSet = false;
bool watchdogStarted = false; // its thread then owns the read end of the watchdog's pipe
sigset_t maskBefore;           // the installing thread's mask before the signals were blocked
std::thread receiver;          // takes the signals with sigwait
std::atomic<bool> receiverStops{false};
std::atomic<int> settledExitCode{-1}; // the run's exit code once its work is done

extern "C" void onTerminationSignal(int number)
{
    const int savedErrno = errno;
    if (firstSignal == 0)
        firstSignal = number;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Nothing to do when a pipe is full: a request is already waiting to be read.
    [[maybe_unused]] ssize_t written = ::write(eventWriteEnd, &byte, 1);
    written = ::write(watchWriteEnd, &byte, 1);
    errno = savedErrno;
}

bool setHandlers(bool keepPrevious)
{
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool set = true;
    for (std::size_t i = 0; i < std::size(TerminationSignals::kSignals); ++i)
        set = ::sigaction(TerminationSignals::kSignals[i], &action, keepPrevious ? &previous[i] : nullptr) == 0 && set;
    return set;
}

void closePipe(int (&ends)[2])
{
    for (int& end : ends) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int number : TerminationSignals::kSignals)
        sigaddset(&set, number);
    return set;
}

// The signals stay blocked in every thread (threads inherit the mask of the one that starts them, and this runs
// before any other thread exists); this one thread takes them with sigwait. So no handler a library sets can ever
// run for them, wherever the signal lands, and the program's own handling does the same work as the handler.
void receive()
{
    const sigset_t set = terminationSet();
    while (true) {
        int number = 0;
        if (::sigwait(&set, &number) != 0)
            continue;
        if (receiverStops)
            return;
        onTerminationSignal(number);
    }
}

extern "C" void unblockInChild()
{
    // A program started from here must not inherit signals it cannot receive.
    const sigset_t set = terminationSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace

bool TerminationSignals::installEarly()
{
    if (installed)
        return handlersSet;
    // The watchdog's pipe blocks on reading (its thread waits there); the handler's side never blocks.
    if (::pipe2(eventPipe, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(watchPipe, O_CLOEXEC) != 0) {
        closePipe(eventPipe);
        closePipe(watchPipe);
        return false;
    }
    ::fcntl(watchPipe[1], F_SETFL, ::fcntl(watchPipe[1], F_GETFL) | O_NONBLOCK);
    eventWriteEnd = eventPipe[1];
    watchWriteEnd = watchPipe[1];
    firstSignal = 0;
    installed = true;
    runstep::markMainThread();
    handlersSet = setHandlers(true);
    const sigset_t set = terminationSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &maskBefore);
    static const bool childHandled = ::pthread_atfork(nullptr, nullptr, unblockInChild) == 0;
    (void)childHandled;
    receiverStops = false;
    receiver = std::thread(receive);
    return handlersSet;
}

void TerminationSignals::settleExitCode(int code)
{
    settledExitCode.store(code < 0 ? 1 : code);
}

int TerminationSignals::pending()
{
    return firstSignal;
}

void TerminationSignals::retake()
{
    if (installed)
        handlersSet = setHandlers(false);
}

void TerminationSignals::startWatchdog(std::chrono::milliseconds after)
{
    if (!installed)
        return;
    if (watchdogStarted)
        return;
    watchdogStarted = true;
    const int readEnd = watchPipe[0];
    std::thread([readEnd, after] {
        unsigned char byte = 0;
        ssize_t got = -1;
        do
            got = ::read(readEnd, &byte, 1);
        while (got < 0 && errno == EINTR);
        if (got != 1) {
            ::close(readEnd); // the handlers were taken down: the program is ending on its own
            return;
        }
        std::this_thread::sleep_for(after);
        if (const int settled = settledExitCode.load(); settled >= 0)
            ::_exit(settled);
        runstep::writeError("pinvale: not ended ");
        runstep::writeNumber(after.count());
        runstep::writeError(" ms after the termination signal; ending with exit code 1.\n");
        runstep::tellWhereItIs();
        ::_exit(1);
    }).detach();
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (!installEarly())
        return;
    m_notifier = new QSocketNotifier(eventPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

bool TerminationSignals::isActive() const
{
    return installed && handlersSet;
}

TerminationSignals::~TerminationSignals()
{
    if (!installed)
        return;
    if (receiver.joinable()) {
        receiverStops = true;
        ::pthread_kill(receiver.native_handle(), SIGTERM);
        receiver.join();
    }
    ::pthread_sigmask(SIG_SETMASK, &maskBefore, nullptr);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    eventWriteEnd = -1;
    watchWriteEnd = -1;
    delete m_notifier;
    closePipe(eventPipe);
    // A watchdog still waiting reads the end of its pipe and goes; one already counting keeps counting.
    ::close(watchPipe[1]);
    if (!watchdogStarted)
        ::close(watchPipe[0]);
    watchPipe[0] = watchPipe[1] = -1;
    watchdogStarted = false;
    installed = false;
    handlersSet = false;
    firstSignal = 0;
}

void TerminationSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(eventPipe[0], &byte, 1) == 1)
        emit received(byte);
}

TerminationSignalsHeld::TerminationSignalsHeld()
{
    const sigset_t held = terminationSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &m_previousMask);
}

TerminationSignalsHeld::~TerminationSignalsHeld()
{
    TerminationSignals::retake();
    ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

} // namespace pinvale

#include "moc_TerminationSignals.cpp"
