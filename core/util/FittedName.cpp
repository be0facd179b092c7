/*
 * Shortens a split name to a pixel width in steps, keeping its head, tail and flight visible for
 * as long as any room is left for the body.
 */
#include "core/util/FittedName.h"

#include <QFontMetrics>

namespace pinvale {

QString fittedName(const FittedNameParts& parts, const QFontMetrics& metrics, int width)
{
    const QString whole = parts.whole();
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const QString ellipsis(QChar(0x2026));
    const int fixed = metrics.horizontalAdvance(parts.head + parts.tail + parts.flightPart());
    // The body is shortened only when at least an ellipsis's width remains after the fixed parts;
    // elidedText may still return empty, and then the ellipsis stands in.
    if (!parts.body.isEmpty() && width - fixed >= metrics.horizontalAdvance(ellipsis)) {
        QString body = metrics.elidedText(parts.body, Qt::ElideMiddle, width - fixed);
        if (body.isEmpty())
            body = ellipsis;
        return parts.head + body + parts.tail + parts.flightPart();
    }
    const QString body = parts.body.isEmpty() ? QString() : ellipsis;
    if (!parts.flight.isEmpty()) {
        // The name is measured with empty parentheses, so that room is what the flight's own name
        // can take.
        const QString around = parts.head + body + parts.tail + QStringLiteral(" ()");
        const int room = width - metrics.horizontalAdvance(around);
        // A flight shortened to its ellipsis alone no longer names it: then its first letters do.
        QString flight = metrics.elidedText(parts.flight, Qt::ElideMiddle, room);
        if (flight.isEmpty() || flight == ellipsis)
            flight = metrics.elidedText(parts.flight, Qt::ElideRight, room);
        if (!flight.isEmpty() && flight != ellipsis)
            return parts.head + body + parts.tail + QStringLiteral(" (%1)").arg(flight);
    }
    // As a last resort the whole text is elided in its middle, which may hide the head, the tail
    // or the flight.
    return metrics.elidedText(whole, Qt::ElideMiddle, width);
}

} // namespace pinvale
