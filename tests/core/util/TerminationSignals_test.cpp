#include "core/util/TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

volatile sig_atomic_t foreignCalls = 0;
extern "C" void foreignHandler(int)
{
    foreignCalls = foreignCalls + 1;
}

// Waits until the signal sent to the process has been taken (by a thread of its own, so not at once).
bool taken()
{
    QElapsedTimer waited;
    waited.start();
    while (TerminationSignals::pending() == 0 && waited.elapsed() < 5000)
        QThread::msleep(5);
    return TerminationSignals::pending() != 0;
}

// Lets the event loop run until `received` holds something or five seconds have passed.
void waitFor(const QList<int>& received)
{
    QElapsedTimer waited;
    waited.start();
    while (received.isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

} // namespace

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoopAndTheOldHandlingComesBack)
{
    for (const int number : TerminationSignals::kSignals) {
        struct sigaction before = {};
        ASSERT_EQ(::sigaction(number, nullptr, &before), 0);
        {
            TerminationSignals termination;
            ASSERT_TRUE(termination.isActive());
            QList<int> received;
            QObject::connect(&termination, &TerminationSignals::received, [&](int n) { received << n; });
            // Without the handler the test program would end here.
            ASSERT_EQ(::kill(::getpid(), number), 0);
            EXPECT_TRUE(received.isEmpty()) << "it arrives through the pipe, on the event loop";
            waitFor(received);
            EXPECT_EQ(received, QList<int>{number});
        }
        struct sigaction after = {};
        ASSERT_EQ(::sigaction(number, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, before.sa_handler) << number;
    }
}

TEST(TerminationSignals, ReinstallTakesTheSignalBackFromAHandlerSetLater)
{
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        TerminationSignals termination;
        QList<int> received;
        QObject::connect(&termination, &TerminationSignals::received, [&](int n) { received << n; });
        // A library (the database client) sets its own handler after ours.
        struct sigaction foreign = {};
        foreign.sa_handler = foreignHandler;
        sigemptyset(&foreign.sa_mask);
        ASSERT_EQ(::sigaction(SIGTERM, &foreign, nullptr), 0);
        termination.reinstall();
        foreignCalls = 0;
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        waitFor(received);
        EXPECT_EQ(received, QList<int>{SIGTERM});
        EXPECT_EQ(foreignCalls, 0);
    }
    struct sigaction after = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handling found first comes back";
}

TEST(TerminationSignals, ASignalBeforeTheEventLoopIsRememberedAndArrivesLater)
{
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    // The program installs the handlers before anything else; the Qt side comes later.
    ASSERT_TRUE(TerminationSignals::installEarly());
    EXPECT_EQ(TerminationSignals::pending(), 0);
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(taken());
    EXPECT_EQ(TerminationSignals::pending(), SIGTERM);
    {
        TerminationSignals termination;
        QList<int> received;
        QObject::connect(&termination, &TerminationSignals::received, [&](int n) { received << n; });
        waitFor(received);
        EXPECT_EQ(received, QList<int>{SIGTERM});
    }
    EXPECT_EQ(TerminationSignals::pending(), 0);
    struct sigaction after = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(TerminationSignals, ASignalNeverReachesAHandlerTheClientSetsWhicheverThreadItLandsOn)
{
    // In a process of its own with one thread, as the program is at its first instruction; the threads the
    // database client starts come later.
    EXPECT_EXIT(
        {
            TerminationSignals::installEarly();
            std::thread clientThread([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
            struct sigaction foreign = {};
            foreign.sa_handler = foreignHandler;
            sigemptyset(&foreign.sa_mask);
            {
                // A connection: the client sets its handler inside the call.
                const TerminationSignalsHeld held;
                ::sigaction(SIGTERM, &foreign, nullptr);
            }
            struct sigaction now = {};
            ::sigaction(SIGTERM, nullptr, &now);
            if (now.sa_handler == foreignHandler)
                ::_exit(2); // the client's handler was left in place
            // Even with the client's handler in place (before it is taken back), the signal is ours alone.
            ::sigaction(SIGTERM, &foreign, nullptr);
            foreignCalls = 0;
            ::kill(::getpid(), SIGTERM);
            const bool ours = taken();
            clientThread.join();
            ::_exit(ours && foreignCalls == 0 && TerminationSignals::pending() == SIGTERM ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
