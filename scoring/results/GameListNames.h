#pragma once

#include <QString>

#include <array>

class QFontMetrics;

// A game's name in the game list, split so that a narrow list still tells games apart: the part that names the
// game (its GM_NAME) may shorten, the parts that tell its variants apart — front or back nine, round, through
// round, gross or net, flight — always show.
namespace pinvale::results {

struct GameNameParts
{
    QString head;   // "(Frnt) " or "(Back) ", and "Ind GRS" / "Ind NET" of the individual games
    QString body;   // the game's own name
    QString tail;   // " R2" or " thru R2"
    QString flight; // the flight's name, shown as " (" + flight + ")"

    QString flightPart() const { return flight.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(flight); }
    QString whole() const { return head + body + tail + flightPart(); }
};

// The parts of `name`, the stored name of the row of `code`; `flightNames` are the tournament's names of flights
// A..P (a flight part the names no longer match is taken from the name's last parenthesis).
GameNameParts gameNameParts(int code, const QString& name, const std::array<QString, 16>& flightNames);

// The name as it fits `width` pixels in `metrics`: whole when it fits, else with the game's own name shortened in
// its middle; when the other parts alone do not fit, the game's own name gives way to "…" and the flight's name is
// shortened in its middle too; only when even that does not fit is the whole name shortened in its middle.
QString fittedGameName(const GameNameParts& parts, const QFontMetrics& metrics, int width);

} // namespace pinvale::results
