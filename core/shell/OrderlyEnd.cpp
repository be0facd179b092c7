#include "core/shell/OrderlyEnd.h"

#include "core/util/Prompt.h"
#include "core/util/RunStep.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <unistd.h>

namespace pinvale {

namespace {
// How often a dialog opened after the request (by a screen that is closing, say) is looked for again.
constexpr int kRetryMs = 100;
// A close a screen refused is tried again after this many looks.
constexpr int kTicksBetweenCloses = 10;
} // namespace

OrderlyEnd::OrderlyEnd(QWidget* mainWindow, QObject* parent) : QObject(parent), m_window(mainWindow)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &OrderlyEnd::step);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &OrderlyEnd::deadline);
}

OrderlyEnd::~OrderlyEnd()
{
    if (m_requested)
        setPromptsUnattended(false);
}

void OrderlyEnd::setWindow(QWidget* mainWindow)
{
    m_window = mainWindow;
}

void OrderlyEnd::request()
{
    if (!m_requested) {
        m_requested = true;
        setPromptsUnattended(true);
        m_deadline.start(deadlineMs);
    }
    if (!m_retry.isActive())
        m_retry.start();
    step();
}

void OrderlyEnd::allowClose()
{
    m_closeAllowed = true;
    if (m_requested)
        step();
}

void OrderlyEnd::step()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Its event loop ends; the code that opened it goes on as after a Cancel.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    if (!m_closeAllowed || m_closing)
        return;
    if (m_ticksToNextClose > 0) {
        --m_ticksToNextClose;
        return;
    }
    if (!m_window) {
        QCoreApplication::quit();
        return;
    }
    m_closing = true;
    runstep::set("end: closing the main window");
    const bool closed = m_window->close();
    m_closing = false;
    if (closed) {
        m_retry.stop();
        // Also when the window never showed, or another window of the program is still up; queued, so that a
        // request made before the event loop runs ends it as soon as it starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    } else {
        // A screen refused to close (its own question was answered No, say): try again in a while.
        m_ticksToNextClose = kTicksBetweenCloses;
    }
}

void OrderlyEnd::deadline()
{
    const char* step = runstep::current();
    qWarning("The orderly end did not finish in time (it was at: %s); ending with what could be saved.",
             *step ? step : "no step named");
    if (writeWhatItCan)
        writeWhatItCan();
    ::_exit(1);
}

} // namespace pinvale

#include "moc_OrderlyEnd.cpp"
