#pragma once

#include <functional>

class QFont;
class QString;

// Fitting a text's font size between a smallest and a largest size to a width (titles and report headers).
namespace pinvale {

struct FontFit
{
    int size = 0;       // the chosen size
    double width = 0;   // the width at that size, but no more than the target width
};

// Tries sizes from minSize up and stops at the first whose width reaches or passes the target, or at maxSize;
// when that size is too wide it steps back one size (not below minSize). `widthAt(size)` measures the text in any
// unit (screen pixels, report design pixels). Screens and reports fit their labels with this one rule.
FontFit FitFontSize(int minSize, int maxSize, double targetWidth, const std::function<double(int size)>& widthAt);

// Fits the point size of `font` so that `text` fits `targetWidth`; sets the size on `font` and returns it with
// the text's width. The report header helpers use this.
FontFit FitFontToWidth(QFont& font, const QString& text, int minSize, int maxSize, int targetWidth);


} // namespace pinvale
