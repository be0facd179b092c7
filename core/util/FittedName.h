#pragma once

#include <QString>

class QFontMetrics;

// A name split so that a narrow place still tells names apart: the part that names the thing may shorten, the parts
// that tell its variants apart (front or back nine, round, flight) always show.
namespace pinvale {

struct FittedNameParts
{
    QString head;   // "(Frnt) " or "(Back) ", and "Ind GRS" / "Ind NET" of the individual games
    QString body;   // the thing's own name
    QString tail;   // " R2" or " thru R2"
    QString flight; // the flight's name, shown as " (" + flight + ")"

    QString flightPart() const { return flight.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(flight); }
    QString whole() const { return head + body + tail + flightPart(); }
};

// The name as it fits `width` pixels in `metrics`: whole when it fits, else with its own name shortened in its
// middle; when the other parts alone do not fit, its own name gives way to "…" and the flight's name is shortened in
// its middle too; only when even that does not fit is the whole name shortened in its middle.
QString fittedName(const FittedNameParts& parts, const QFontMetrics& metrics, int width);

} // namespace pinvale
