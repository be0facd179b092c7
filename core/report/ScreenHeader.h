#pragma once

#include "core/report/HeaderLines.h"

class QLabel;

namespace pinvale::report {

// The screen form of the header pair (leader board): both labels take " " + line + " " of the sponsor pair (flag
// set) or the club pair, each only when its line is not empty. An empty label is hidden; a filled one has its font
// fitted between 10 and 46 points to the width and is centred in it.
void SetScreenHeader(bool useSponsor, QLabel& first, QLabel& second, const HeaderLines& lines, int width);

// Fits the font of a label whose width follows its text between two sizes to the width; the label ends no wider
// than the width.
void fitLabelFontToWidth(QLabel& label, int minSize, int maxSize, int width);

} // namespace pinvale::report
