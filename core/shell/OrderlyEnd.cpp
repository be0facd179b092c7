#include "core/shell/OrderlyEnd.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace pinvale {

namespace {
// How often a dialog opened after the request (by a screen that is closing, say) is looked for again.
constexpr int kRetryMs = 100;
} // namespace

OrderlyEnd::OrderlyEnd(QWidget& mainWindow, QObject* parent) : QObject(parent), m_window(mainWindow)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &OrderlyEnd::step);
}

void OrderlyEnd::request()
{
    m_requested = true;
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
    m_closing = true;
    m_window.close();
}

} // namespace pinvale
