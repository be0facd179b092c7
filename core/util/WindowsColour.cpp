/*
 * Converts between QColor and the packed value with red in the low byte: 0x0080FF is red 255,
 * green 128, blue 0.
 */
#include "core/util/WindowsColour.h"

namespace pinvale {

QColor fromWindowsColour(int value)
{
    if (value < 0 || value > 0xFFFFFF)
        return {};
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int toWindowsColour(const QColor& colour)
{
    return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

} // namespace pinvale
