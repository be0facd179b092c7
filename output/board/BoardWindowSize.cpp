/*
 * The final expandedTo keeps the design size even when the free screen area is smaller.
 */
#include "output/board/BoardWindowSize.h"

namespace pinvale::board {

QSize boardOpeningSize(QSize mainWindow, QSize available)
{
    QSize size = mainWindow.expandedTo(kBoardDesignSize);
    if (available.isValid())
        size = size.boundedTo(available);
    return size.expandedTo(kBoardDesignSize);
}

} // namespace pinvale::board
