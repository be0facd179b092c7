#include "core/util/WaitingSignLabel.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WaitingSign.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

#include <memory>

namespace pinvale {
namespace {

QWidget* windowInUse(QWidget* owner)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return owner->window();
}

QLabel* showSign(QWidget* window)
{
    auto* sign = new QLabel(QStringLiteral(" ") + QString::fromUtf8(kWaitingText) + QStringLiteral(" "), window);
    sign->setObjectName(QStringLiteral("WaitLabel"));
    sign->setFont(arial(12, true));
    setTextColour(sign, Qt::red);
    sign->setAutoFillBackground(true); // over whatever the corner shows
    sign->adjustSize();
    sign->move(4, std::max(0, window->height() - sign->height() - 4));
    sign->show();
    sign->raise();
    sign->repaint();
    return sign;
}

} // namespace

void installWaitingSign(QWidget* owner)
{
    auto shown = std::make_shared<QPointer<QLabel>>();
    RegisterWaitingSign(owner, [owner, shown](bool waiting) {
        if (waiting) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            *shown = showSign(windowInUse(owner));
            // Painted before the write starts: while it waits the screen cannot paint, and the display keeps what
            // it shows. The cursor and the sign reach the display; the keys typed stay queued, in their order.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return;
        }
        delete shown->data();
        QGuiApplication::restoreOverrideCursor();
    });
}

} // namespace pinvale
