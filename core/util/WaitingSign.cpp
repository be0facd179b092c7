#include "core/util/WaitingSign.h"

#include <QObject>
#include <QPointer>

namespace pinvale {
namespace {

struct Sign
{
    QPointer<QObject> owner;
    std::function<void(bool)> show;
    int depth = 0; // scopes open, outermost first
};

Sign& sign()
{
    static Sign instance;
    return instance;
}

} // namespace

void RegisterWaitingSign(QObject* owner, std::function<void(bool waiting)> show)
{
    Sign& s = sign();
    s.owner = owner;
    s.show = owner ? std::move(show) : nullptr;
}

WaitingSignScope::WaitingSignScope(bool shown)
{
    Sign& s = sign();
    if (!shown)
        return;
    m_counted = true;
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
    Sign& s = sign();
    --s.depth;
    if (m_shown && s.owner && s.show)
        s.show(false);
}

} // namespace pinvale
