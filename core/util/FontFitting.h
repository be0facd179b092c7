#pragma once

#include <functional>

class QFont;
class QString;
class QWidget;

// Fitting a text's font size between a smallest and a largest size to a width (titles and report headers).
namespace pinvale {

struct FontFit
{
    int size = 0;  // the chosen size
    int width = 0; // the width at that size, but no more than the target width
};

// Tries sizes from minSize up and stops at the first whose width reaches or passes the target, or at maxSize;
// when that size is too wide it steps back one size (not below minSize). `widthAt(size)` measures the text.
FontFit FitFontSize(int minSize, int maxSize, int targetWidth, const std::function<int(int size)>& widthAt);

// Fits the point size of `font` so that `text` fits `targetWidth`; sets the size on `font` and returns it with
// the text's width. The report header helpers use this.
FontFit FitFontToWidth(QFont& font, const QString& text, int minSize, int maxSize, int targetWidth);

// The same for a control whose width follows its text (a label): sets its font size, its height to its text's
// and its width to the smaller of its text's width and the target.
void FitControlFont(QWidget* control, int minSize, int maxSize, int targetWidth);

} // namespace pinvale
