#pragma once

#include <QColor>

#include <optional>

namespace pinvale {

// The tee box colour of a COURSE row: stored as a Windows colour value, white when none was chosen.
QColor teeColourOf(std::optional<int> stored);
int teeColourValue(const QColor& colour);

} // namespace pinvale
