/*
 * Steps the font size up from the minimum and back one point if the text overshoots.
 */
#include "core/report/FontFitting.h"

namespace pinvale::report {

int fitFontSizeToWidth(int minSize, int maxSize, double targetWidth, const std::function<double(int)>& widthAt)
{
    // An inverted range collapses to the minimum.
    if (maxSize < minSize)
        maxSize = minSize;
    int size = minSize;
    double width = widthAt(size);
    while (width < targetWidth && size < maxSize) {
        ++size;
        width = widthAt(size);
    }
    // With minimum 8, target 100 and widths 90 at 10 and 105 at 11, the size stops at 11 and goes
    // back to 10.
    if (width > targetWidth && size > minSize)
        --size;
    return size;
}

} // namespace pinvale::report
