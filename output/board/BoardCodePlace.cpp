/*
 * Places the square code in the page's bottom right corner, scaled by whole pixels per module, and
 * returns the right-hand column the rows keep clear.
 */
#include "output/board/BoardCodePlace.h"

#include <algorithm>

namespace pinvale::board {

CodePlace boardCodePlace(QSize page, int codeSide)
{
    CodePlace place;
    if (codeSide <= 0 || page.isEmpty())
        return place;
    const int room = std::min(page.height() / 4, kCodeLargest);
    // A 1000-pixel-high page gives room 240, so a 33-module code gets scale 7, side 231 and column
    // 255.
    place.scale = std::max(2, room / codeSide);
    const int side = codeSide * place.scale;
    place.code = QRect(page.width() - side - kCodeMargin, page.height() - side - kCodeMargin, side, side);
    place.column = side + 2 * kCodeMargin;
    return place;
}

} // namespace pinvale::board
