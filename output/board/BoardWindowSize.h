#pragma once

#include <QSize>

namespace pinvale::board {

// The leader board window's design size, also its minimum.
inline constexpr QSize kBoardDesignSize{1022, 680};

// The size the board opens at: the main window's, as the user has sized it, within the screen's free area, and
// never below the design size.
QSize boardOpeningSize(QSize mainWindow, QSize available);

} // namespace pinvale::board
