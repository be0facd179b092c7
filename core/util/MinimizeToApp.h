#pragma once

class QWidget;

namespace pinvale {

// Call from a screen's window-state change: when the screen has just been minimised on its own, it is put back
// to normal and the program's windows are minimised together instead.
void MinimizeToApp(QWidget* screen);

} // namespace pinvale
