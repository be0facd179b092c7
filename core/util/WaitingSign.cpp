/*
 * Keeps one process-wide hook and a count of open scopes; only the outermost counted scope calls
 * the hook, showing the sign on entry and hiding it on exit.
 */
#include "core/util/WaitingSign.h"

#include <QObject>
#include <QPointer>

namespace pinvale {
namespace {

struct WaitingSignHook
{
    QPointer<QObject> owner;
    std::function<void(bool)> show;
    int depth = 0; // scopes open, outermost first
};

WaitingSignHook& waitingSignHook()
{
    static WaitingSignHook instance;
    return instance;
}

} // namespace

void RegisterWaitingSign(QObject* owner, std::function<void(bool waiting)> show)
{
    WaitingSignHook& s = waitingSignHook();
    s.owner = owner;
    s.show = owner ? std::move(show) : nullptr;
}

WaitingSignScope::WaitingSignScope(bool shown)
{
    WaitingSignHook& s = waitingSignHook();
    if (!shown)
        return;
    m_counted = true;
    // Only the scope that finds the count at zero may show the sign; inner scopes just add to the
    // count.
    if (s.depth++ > 0)
        return;
    m_shown = s.owner && s.show;
    if (m_shown)
        s.show(true);
}

WaitingSignScope::~WaitingSignScope()
{
    if (!m_counted)
        return;
    WaitingSignHook& s = waitingSignHook();
    // The hook is checked again because its owner may have been destroyed while the scope was
    // open.
    --s.depth;
    if (m_shown && s.owner && s.show)
        s.show(false);
}

} // namespace pinvale
