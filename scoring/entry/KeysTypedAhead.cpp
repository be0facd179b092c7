#include "scoring/entry/KeysTypedAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pinvale::scoring {

KeysTypedAhead::KeysTypedAhead(QWidget& screen) : m_screen(screen) {}

KeysTypedAhead::~KeysTypedAhead() = default;

void KeysTypedAhead::aroundMessage(const std::function<void()>& show, const std::function<void()>& refocus)
{
    storeQueuedInput();
    show();
    if (refocus)
        refocus();
    replay();
}

// The window system's queue is read to its end (a round trip to the display server first), every key in it kept
// and every click dropped; timers and paints run as usual.
void KeysTypedAhead::storeQueuedInput()
{
    m_storing = true;
    qApp->installEventFilter(this);
    QGuiApplication::sync();
    qApp->removeEventFilter(this);
    m_storing = false;
}

bool KeysTypedAhead::eventFilter(QObject*, QEvent* event)
{
    if (!m_storing)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, so that no shortcut (Alt+P: the "Post" button) fires for a key that is only stored.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Kept where it is first seen (its window), and so never passed on to be seen again.
        m_keys.emplace_back(static_cast<QKeyEvent*>(event)->clone());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void KeysTypedAhead::replay()
{
    if (m_replaying)
        return; // the outer replay goes on with the keys stored after this message's
    m_replaying = true;
    while (!m_keys.empty()) {
        const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
        m_keys.pop_front();
        // Read for each key: one may move the focus (Enter in a totals box).
        if (QWidget* target = m_screen.focusWidget())
            QCoreApplication::sendEvent(target, key.get());
    }
    m_replaying = false;
}

} // namespace pinvale::scoring
