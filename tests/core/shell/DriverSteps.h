#pragma once

// What the programs the shell tests start and take through the screens by the user's hands share: the line they
// tell on standard error, and the wait for a screen the last click opened.

#include "tests/support/UserActions.h"

#include <QString>
#include <QWidget>

#include <cstdio>

namespace pinvale::test {

// "pinvale: <line>" on standard error, at once.
inline void tell(const QString& line)
{
    std::fprintf(stderr, "pinvale: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The visible screen of that class over the main window, once it is up; null when none came.
template <class Screen>
Screen* openScreen(QWidget* mainWindow)
{
    for (int look = 0; look < 100; ++look) {
        for (Screen* screen : mainWindow->findChildren<Screen*>())
            if (screen->isVisible())
                return screen;
        settle();
    }
    return nullptr;
}

} // namespace pinvale::test
