#include "core/util/TimeOfDay.h"

namespace pinvale {

QString timeOfDayText(const QTime& time)
{
    if (!time.isValid())
        return {};
    // Qt's "h" counts 0 to 23 unless an AM/PM marker is part of the pattern, so the hour is worked out here.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2").arg(hour).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace pinvale
