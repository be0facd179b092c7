/*
 * Picks a font size by stepping one size at a time through a caller's width measure;
 * FitFontToWidth supplies that measure from Qt font metrics.
 */
#include "core/util/FontFitting.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace pinvale {

FontFit FitFontSize(int minSize, int maxSize, double targetWidth, const std::function<double(int size)>& widthAt)
{
    // A maxSize below minSize is raised to it. Example: min 8, max 12, widths 90, 100, 110 at 8,
    // 9, 10 against a target of 105: the loop stops at 10 (110), steps back to 9 and returns width
    // 100.
    maxSize = std::max(maxSize, minSize);
    int size = minSize;
    double width = widthAt(size);
    while (width < targetWidth && size < maxSize)
        width = widthAt(++size);
    if (width > targetWidth && size > minSize)
        width = widthAt(--size);
    return {size, std::min(width, targetWidth)};
}

FontFit FitFontToWidth(QFont& font, const QString& text, int minSize, int maxSize, int targetWidth)
{
    // Measured on a copy, so that `font` changes only once, to the chosen size.
    QFont trial = font;
    const FontFit fit = FitFontSize(minSize, maxSize, targetWidth, [&](int size) {
        trial.setPointSize(size);
        return double(QFontMetrics(trial).horizontalAdvance(text));
    });
    font.setPointSize(fit.size);
    return fit;
}

} // namespace pinvale
