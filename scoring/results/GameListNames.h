#pragma once

#include "core/util/FittedName.h"

#include <QString>

#include <array>

// A game's name in the game list, split so that a narrow list still tells games apart: the part that names the
// game (its GM_NAME) may shorten, the parts that tell its variants apart — front or back nine, round, through
// round, gross or net, flight — always show.
namespace pinvale::results {

// The parts of a game's name as the shared fitting splits names (core/util/FittedName.h).
using GameNameParts = FittedNameParts;

// The parts of `name`, the stored name of the row of `code`; `flightNames` are the tournament's names of flights
// A..P (a flight part the names no longer match is taken from the name's last parenthesis).
GameNameParts gameNameParts(int code, const QString& name, const std::array<QString, 16>& flightNames);

// The name as it fits `width` pixels in `metrics` (fittedName).
inline QString fittedGameName(const GameNameParts& parts, const QFontMetrics& metrics, int width)
{
    return fittedName(parts, metrics, width);
}

} // namespace pinvale::results
