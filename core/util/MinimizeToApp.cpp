/*
 * When a screen is minimised on its own, puts it back and minimises the other visible parentless
 * top-level windows.
 */
#include "core/util/MinimizeToApp.h"

#include <QApplication>
#include <QWidget>

namespace pinvale {

void MinimizeToApp(QWidget* screen)
{
    if (!screen || !(screen->windowState() & Qt::WindowMinimized))
        return;
    // Only the minimised flag is cleared, so a maximised screen stays maximised.
    screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != screen && window->isVisible() && !window->parentWidget())
            window->showMinimized();
    }
}

} // namespace pinvale
