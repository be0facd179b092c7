#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace pinvale {

// Ends the program on request (a termination signal) the way its Exit button does: the main window closes, and
// its close handler closes the open screens, saves the settings and commits; the backup copy follows when the
// data module goes. Dialogs waiting for an answer are dismissed first, since no one is there to answer them.
// A request during the start-up waits until allowClose(): the window then closes as soon as it is up.
class OrderlyEnd : public QObject
{
    Q_OBJECT
public:
    explicit OrderlyEnd(QWidget& mainWindow, QObject* parent = nullptr);

    void request();
    bool requested() const { return m_requested; }
    // The start-up is over; the main window may close from now on.
    void allowClose();

private:
    void step();

    QWidget& m_window;
    QTimer m_retry;
    bool m_requested = false;
    bool m_closeAllowed = false;
    bool m_closing = false;
};

} // namespace pinvale
