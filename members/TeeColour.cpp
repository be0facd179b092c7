#include "members/TeeColour.h"

namespace pinvale {

// Windows colour values hold blue × 65536 + green × 256 + red.
QColor teeColourOf(std::optional<int> stored)
{
    if (!stored)
        return Qt::white;
    return QColor(*stored & 0xff, (*stored >> 8) & 0xff, (*stored >> 16) & 0xff);
}

int teeColourValue(const QColor& colour)
{
    return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

} // namespace pinvale
