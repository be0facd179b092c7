#include "tests/support/StepTimeLimit.h"

#include <execinfo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace pinvale::test {
namespace {

std::mutex screenMutex;
std::string screenNote;

// The fallback when no debugger can be had: the thread that runs the tests writes its own stack, as far as the
// C library can name it, from a signal handler.
constexpr int kStackSignal = SIGUSR2;
volatile sig_atomic_t stackWritten = 0;

void writeOwnStack(int)
{
    void* frames[128];
    const int count = backtrace(frames, 128);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    stackWritten = 1;
}

// The debugger's stack of the thread that runs the tests (the process's first, which the debugger selects on
// attaching), with file and line. False when no debugger ran.
bool debuggerStack()
{
    const std::string pid = std::to_string(getpid());
    std::vector<std::string> args = {"timeout", "120", "gdb", "--batch", "--nx", "-p", pid,
                                     "-ex", "set print frame-arguments none", "-ex", "bt"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The debugger gets no preloaded library of the test process's.
    std::vector<char*> env;
    for (char** var = environ; *var; ++var)
        if (std::strncmp(*var, "LD_PRELOAD=", 11) != 0)
            env.push_back(*var);
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its output goes to standard error with the rest of the report.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

StepTimeLimit::StepTimeLimit(std::chrono::seconds limit) : m_limit(limit), m_testThread(pthread_self())
{
    // The C library's unwinder is loaded now, not first in a signal handler.
    void* frame[1];
    backtrace(frame, 1);
    struct sigaction action = {};
    action.sa_handler = writeOwnStack;
    sigemptyset(&action.sa_mask);
    sigaction(kStackSignal, &action, nullptr);
    m_clock = std::thread([this] { keepTime(); });
}

StepTimeLimit::~StepTimeLimit()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_clock.join();
}

void StepTimeLimit::OnTestStart(const ::testing::TestInfo& test)
{
    {
        const std::lock_guard lock(m_mutex);
        m_test = std::string(test.test_suite_name()) + "." + test.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

void StepTimeLimit::OnTestEnd(const ::testing::TestInfo&)
{
    {
        const std::lock_guard lock(m_mutex);
        m_test.clear();
    }
    m_changed.notify_all();
}

void StepTimeLimit::noteScreen(std::string text)
{
    const std::lock_guard lock(screenMutex);
    screenNote = std::move(text);
}

void StepTimeLimit::keepTime()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_test.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const std::string test = m_test;
        if (m_changed.wait_until(lock, m_deadline, [&] { return m_stopping || m_test != test; }))
            continue;
        if (std::chrono::steady_clock::now() >= m_deadline)
            endHungStep();
    }
}

void StepTimeLimit::endHungStep()
{
    std::string screen;
    {
        const std::lock_guard lock(screenMutex);
        screen = screenNote;
    }
    // What the test printed so far first: a process that is ended loses what it had not written.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "\n%s did not finish within its time limit of %lld s; the test program ends here.\n"
                 "On the screen: %s\nThe stack of the thread that runs the tests:\n",
                 m_test.c_str(), static_cast<long long>(m_limit.count()),
                 screen.empty() ? "no dialog or message box" : screen.c_str());
    std::fflush(stderr);
    if (!debuggerStack()) {
        pthread_kill(m_testThread, kStackSignal);
        for (int waited = 0; !stackWritten && waited < 100; ++waited)
            usleep(50'000);
    }
    std::fprintf(stderr, "%s: FAILED (time limit)\n", m_test.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace pinvale::test
