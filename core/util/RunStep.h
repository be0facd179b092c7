#pragma once

#include <chrono>

namespace pinvale {

// What the program is doing at this moment, in a few words ("start: logging in to the database", "closing the
// database: writing the backup copy"), for the message of an end that could not wait for it: the watchdog after a
// termination signal, the orderly end's deadline and a tool's time limit name the step they cut off, and where the
// main thread was held. The texts are string literals; any thread may read the current one at any time.
namespace runstep {

// The step from now on.
void set(const char* step);
// The current step; "" before the first.
const char* current();

// A step for the length of a scope; the step before it is current again afterwards.
class Scope
{
public:
    explicit Scope(const char* step);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const char* m_before;
};

// The calling thread is the one whose place tellWhereItIs() gives. Called once, early, on the main thread.
void markMainThread();

// Says on standard error the current step, what the kernel says the main thread waits in ("0" while it runs or
// waits for a processor) and the main thread's call stack (a frame per line, the module and offset where no name is
// exported: addr2line resolves them). For another thread than the main one, while the main thread may be held
// anywhere: it writes with plain system calls only.
void tellWhereItIs();

// From another thread: ends the process with exit code 1 once `bound` has passed, saying first on standard error
// "<who>: not done within <bound> s" and where it was (tellWhereItIs()). For a tool that must never wait for ever.
void endAfter(std::chrono::seconds bound, const char* who);

// Plain writes to standard error, safe while another thread holds the stream's or the heap's lock.
void writeError(const char* text);
void writeNumber(long long number);

} // namespace runstep
} // namespace pinvale
