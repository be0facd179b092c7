#pragma once

#include <functional>

class QObject;

// The sign that a write waits for another machine: on a database several machines share, a row another machine is
// changing holds a write for up to the lock timeout, and the screen cannot paint meanwhile. So every write that
// may wait shows the sign before it starts (the busy cursor and "Waiting for another computer…") and takes it
// away after, the same way on every screen. The program's windows register how the sign is shown; the writes
// only open a scope.
namespace pinvale {

inline constexpr const char* kWaitingText = "Waiting for another computer…";

// The hook is used only while `owner` lives; registering again replaces it, a null owner removes it.
void RegisterWaitingSign(QObject* owner, std::function<void(bool waiting)> show);

// Shows the sign for the scope when `shown` (a write on a shared server database); a scope inside another shows
// nothing more, so that a change made of several writes shows the sign once, from its first write to its commit.
class WaitingSignScope
{
public:
    explicit WaitingSignScope(bool shown);
    ~WaitingSignScope();
    WaitingSignScope(const WaitingSignScope&) = delete;
    WaitingSignScope& operator=(const WaitingSignScope&) = delete;

private:
    bool m_counted = false; // this scope is one of those open
    bool m_shown = false;   // ... and the outermost, which showed the sign
};

} // namespace pinvale
