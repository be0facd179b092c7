#pragma once

#include <QColor>

namespace pinvale {

// Colours are stored as Windows colour values: blue × 65536 + green × 256 + red.

// The colour of a stored value; an invalid colour for a value outside 0 .. 0xFFFFFF (a Windows system colour or
// damaged data), so that the caller keeps its own.
QColor fromWindowsColour(int value);

// The stored value of a colour (its alpha is not kept).
int toWindowsColour(const QColor& colour);

// The named Windows colours that the screen designs use beside the basic ones (Qt::blue, Qt::red, Qt::white).
inline const QColor kNavy{0, 0, 128};
inline const QColor kOlive{128, 128, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kMedGray{160, 160, 164};

} // namespace pinvale
