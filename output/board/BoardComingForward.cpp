/*
 * Activates and raises when no other window has the keyboard; otherwise never activates, and
 * raises only on a separate screen.
 */
#include "output/board/BoardComingForward.h"

namespace pinvale::board {

ComingForward boardComingForward(bool otherWindowActive, bool sameScreen)
{
    if (otherWindowActive)
        return {!sameScreen, false};
    return {true, true};
}

} // namespace pinvale::board
