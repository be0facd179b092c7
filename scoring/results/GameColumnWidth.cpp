#include "scoring/results/GameColumnWidth.h"

#include <algorithm>
#include <cmath>

namespace pinvale::results {

int pagesLeastWidth(std::span<const CaptionRoom> captions, int pagesWidth)
{
    // Each control edge's rounding may take a pixel from its width.
    constexpr int kRounding = 2;
    int least = 0;
    for (const CaptionRoom& caption : captions) {
        if (caption.width <= 0) // a control with no width has not been laid out: it tells nothing
            continue;
        const double needed = double(caption.need + kRounding) * pagesWidth / caption.width;
        least = std::max(least, static_cast<int>(std::ceil(needed)));
    }
    return least;
}

int gameColumnWidth(int formWidth, int listWanted, int pagesLeast, const GameColumnDesign& design)
{
    const int share = static_cast<int>(std::lround(double(design.column) * formWidth / design.form));
    const int most = std::max(share, formWidth - pagesLeast);
    // The column stretches the list with it; each of the list's edges is rounded on its own, so a pixel is added
    // to the edges' scaled distance for the list to be at least as wide as wanted.
    const int wanted = static_cast<int>(std::ceil(double(listWanted + 1) * design.column / design.listWidth));
    return std::clamp(wanted, share, most);
}

} // namespace pinvale::results
