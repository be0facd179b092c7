#pragma once

class QWidget;

namespace pinvale {

// Shows the waiting sign of a write (core/util/WaitingSign.h) for as long as `owner` lives: the busy cursor, and
// the red "Waiting for another computer…" over the bottom left corner of the window the user works in (the open
// modal dialog, else the active window, else the owner's window). The sign reaches the display before the write
// starts; keys typed during the wait stay queued, in their order, for the control they were typed to.
void installWaitingSign(QWidget* owner);

} // namespace pinvale
