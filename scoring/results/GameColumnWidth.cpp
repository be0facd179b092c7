#include "scoring/results/GameColumnWidth.h"

#include <algorithm>
#include <cmath>

namespace pinvale::results {

int gameColumnWidth(int formWidth, int listWanted, const GameColumnDesign& design)
{
    const int share = static_cast<int>(std::lround(double(design.column) * formWidth / design.form));
    const int pagesLeast = static_cast<int>(std::ceil((formWidth - share) * kPagesKeep));
    const int most = std::max(share, formWidth - pagesLeast);
    // The column stretches the list with it; each of the list's edges is rounded on its own, so a pixel is added
    // to the edges' scaled distance for the list to be at least as wide as wanted.
    const int wanted = static_cast<int>(std::ceil(double(listWanted + 1) * design.column / design.listWidth));
    return std::clamp(wanted, share, most);
}

} // namespace pinvale::results
