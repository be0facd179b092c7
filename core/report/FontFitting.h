#pragma once

#include <functional>

namespace pinvale::report {

// Fits a font size between a minimum and a maximum to a target width, the way report and screen labels whose
// width follows their text are fitted: starting at the minimum, sizes go up one point at a time until the text
// reaches or passes the target width or the maximum size is reached; when the text is then wider than the
// target, the size goes back one point, but never below the minimum.
// `widthAt(size)` gives the text's width at a size.
int fitFontSizeToWidth(int minSize, int maxSize, double targetWidth, const std::function<double(int)>& widthAt);

} // namespace pinvale::report
