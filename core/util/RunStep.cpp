/*
 * Keeps the program's current step in an atomic pointer that any thread can read, and lets a
 * watchdog thread report where the main thread is stuck. markMainThread must run first, on the
 * main thread. It records that thread's identities, opens a nonblocking pipe, and warms the
 * unwinder. tellWhereItIs then runs from another thread. It prints the step, reads the main
 * thread's kernel wait from /proc, and signals the main thread to print its own stack. It then
 * waits at most three seconds for the handler's byte on the pipe. Output uses only write, with
 * numbers formatted by hand in stack buffers.
 */
#include "core/util/RunStep.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace pinvale::runstep {
namespace {

// Holds pointers to string literals only. It starts as "" so current() never returns null.
std::atomic<const char*> currentStep{""};
static_assert(std::atomic<const char*>::is_always_lock_free, "read by a thread that may not wait");

pthread_t mainThread;
pid_t mainThreadId = 0;
// Index 0 is read by the waiting thread and index 1 is written by the handler. Both stay -1 until
// markMainThread opens them.
int placeDone[2] = {-1, -1}; // the main thread's handler says here that it has written its place

// How long the main thread has to write its call stack once asked.
constexpr int kPlaceWaitMs = 3000;

int placeSignal()
{
    // SIGRTMIN is a runtime value, so this is a function rather than a constant.
    return SIGRTMIN + 5;
}

// Runs on the main thread when asked: its call stack, then a byte to the thread that asked.
extern "C" void writeMainThreadPlace(int)
{
    // The interrupted main-thread code may depend on errno, which backtrace and write can change.
    const int savedErrno = errno;
    void* frames[64];
    const int count = ::backtrace(frames, int(std::size(frames)));
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    const unsigned char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(placeDone[1], &byte, 1);
    errno = savedErrno;
}

void writeMainThreadWait()
{
    char path[64] = "/proc/self/task/";
    char digits[24];
    // Digits are filled from the right. Example: thread id 1234 ends at digits+19, giving
    // "/proc/self/task/1234/wchan".
    int at = sizeof digits;
    digits[--at] = '\0';
    long long rest = mainThreadId;
    do {
        digits[--at] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && at > 0);
    std::strcat(path, digits + at);
    std::strcat(path, "/wchan");
    char wait[64] = {};
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    // One byte is left unread, so the zero-filled buffer stays terminated.
    const ssize_t got = ::read(file, wait, sizeof wait - 1);
    ::close(file);
    if (got <= 0)
        return;
    writeError("  the main thread's kernel wait: ");
    writeError(wait);
    writeError("\n");
}

} // namespace

void set(const char* step)
{
    currentStep.store(step ? step : "", std::memory_order_release);
}

const char* current()
{
    return currentStep.load(std::memory_order_acquire);
}

Scope::Scope(const char* step) : m_before(current())
{
    set(step);
}

Scope::~Scope()
{
    set(m_before);
}

void markMainThread()
{
    mainThread = ::pthread_self();
    mainThreadId = static_cast<pid_t>(::syscall(SYS_gettid));
    // A repeated call keeps the first pipe. If pipe2 fails, placeDone stays -1 and tellWhereItIs
    // prints only the step.
    if (placeDone[0] >= 0 || ::pipe2(placeDone, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The first call loads the unwinder, which allocates: done here, not in the handler.
    void* frame[1];
    ::backtrace(frame, 1);
}

void writeError(const char* text)
{
    std::size_t left = std::strlen(text);
    // Loops over partial writes and retries EINTR. Any other failure stops silently.
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}

void writeNumber(long long number)
{
    char digits[24];
    int at = sizeof digits;
    digits[--at] = '\0';
    const bool negative = number < 0;
    // Negating in unsigned arithmetic keeps LLONG_MIN exact. The loop stops at index 1 to leave
    // room for '-'. Example: -42 gives "2", "4", then "-", read as "-42".
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(number) : number;
    do {
        digits[--at] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && at > 1);
    if (negative)
        digits[--at] = '-';
    writeError(digits + at);
}

void tellWhereItIs()
{
    const char* step = current();
    writeError("  it was at: ");
    writeError(*step ? step : "(no step named)");
    writeError("\n");
    if (mainThreadId == 0 || placeDone[0] < 0)
        return;
    writeMainThreadWait();
    struct sigaction action = {};
    action.sa_handler = writeMainThreadPlace;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls the main thread was blocked in resume after the handler.
    action.sa_flags = SA_RESTART;
    if (::sigaction(placeSignal(), &action, nullptr) != 0)
        return;
    writeError("  the main thread's call stack:\n");
    if (::pthread_kill(mainThread, placeSignal()) != 0)
        return;
    // A main thread that cannot run the handler in this time (stopped, say) gives no stack.
    pollfd done = {placeDone[0], POLLIN, 0};
    ::poll(&done, 1, kPlaceWaitMs);
}

void endAfter(std::chrono::seconds bound, const char* who)
{
    // who is captured as a pointer and read after the sleep, so it must outlive the thread; a
    // string literal does.
    std::thread([bound, who] {
        std::this_thread::sleep_for(bound);
        writeError(who);
        writeError(": not done within ");
        writeNumber(bound.count());
        writeError(" s; ending with exit code 1.\n");
        // _exit ends the process without running destructors or atexit handlers, which the stuck
        // main thread might otherwise block.
        tellWhereItIs();
        ::_exit(1);
    }).detach();
}

} // namespace pinvale::runstep
