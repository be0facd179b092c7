#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace pinvale::scoring {

// The keys typed before a message of score entry is shown. A post may wait seconds on another machine's lock,
// the window system queueing every key typed meanwhile; shown over that queue, a message box would take those
// keys (a Return typed as a score would press its OK) and the card would lose them. So before a message the queue
// is emptied into a store of keys (clicks made while the screen was busy are dropped), the box takes only what is
// typed after it shows, and afterwards the stored keys go, in the order typed, to the widget with the focus.
class KeysTypedAhead : public QObject
{
public:
    // The stored keys go to `screen`'s focus widget (the one it last gave the focus), its window active or not.
    explicit KeysTypedAhead(QWidget& screen);
    ~KeysTypedAhead() override;

    // Shows a message (`show` puts the box up and returns once it is closed) with the keys queued before it
    // stored, then `refocus` (the screen gives the focus back to where the card's keys go), then the stored keys. Within a message shown by a stored key, the keys still stored wait for the outer one.
    void aroundMessage(const std::function<void()>& show, const std::function<void()>& refocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storeQueuedInput();
    void replay();

    QWidget& m_screen;
    std::deque<std::unique_ptr<QKeyEvent>> m_keys;
    bool m_storing = false;
    bool m_replaying = false;
};

} // namespace pinvale::scoring
