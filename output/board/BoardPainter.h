#pragma once

#include "output/board/BoardPage.h"

#include <QFont>

#include <array>

class QPainter;

// Paints the visible rows of a board page: the whole grid is as tall as its rows, and `offset` pixels of it have
// moved up out of view. Only rows that reach into the view are painted, so a frame costs the same on a long page.
namespace pinvale::board {

inline constexpr int kGridLine = 2;
inline constexpr int kGridTop = 3;

struct BoardPaint
{
    const BoardPage* page = nullptr;
    BoardColours colours;
    QFont font;
    std::array<int, 3> widths{};
    int rowHeight = 0;
    int offset = 0;
    bool paging = false;
    int grow = 0;
};

void paintBoard(QPainter& painter, const BoardPaint& paint, int viewWidth, int viewHeight);

} // namespace pinvale::board
