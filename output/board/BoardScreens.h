#pragma once

namespace pinvale::board {

// The Leader Board area of the main window and the results form's "Scrolling Leader Board" command.
void registerLeaderBoardScreens();

} // namespace pinvale::board
