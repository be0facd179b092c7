#pragma once

#include "core/util/BuildSlowdown.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace pinvale {

// Ends the program on request (a termination signal) the way its Exit button does: the main window closes, and
// its close handler closes the open screens, saves the settings and commits; the backup copy follows when the
// data module goes. No one is there to answer: dialogs waiting for an answer are dismissed, and every question or
// message raised while closing takes its default answer or goes to standard error. Should the close still not be
// over by the deadline, `writeWhatItCan` runs and the process ends with exit code 1.
// A request during the start-up waits until allowClose(): the window then closes as soon as it is up.
class OrderlyEnd : public QObject
{
    Q_OBJECT
public:
    explicit OrderlyEnd(QWidget* mainWindow = nullptr, QObject* parent = nullptr);
    ~OrderlyEnd() override;

    void setWindow(QWidget* mainWindow);

    void request();
    bool requested() const { return m_requested; }
    // The start-up is over; the main window may close from now on.
    void allowClose();

    // Runs at the deadline, before the process ends (save the settings, write the backup copy).
    std::function<void()> writeWhatItCan;
    // From the request to the deadline.
    int deadlineMs = kDeadlineMs;
    static constexpr int kDeadlineMs = 8000 * kBuildSlowdown;

private:
    void step();
    void deadline();

    QPointer<QWidget> m_window;
    QTimer m_retry;
    QTimer m_deadline;
    bool m_requested = false;
    bool m_closeAllowed = false;
    bool m_closing = false;
    int m_ticksToNextClose = 0;
};

} // namespace pinvale
