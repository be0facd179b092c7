#pragma once

#include <QString>
#include <QTime>

namespace pinvale {

// A time of day as the program shows tee times: hour on a 12-hour clock without a leading zero, minutes always
// two digits, no AM/PM marker ("1:05" for 13:05, "12:05" for 0:05). Empty for an invalid time.
QString timeOfDayText(const QTime& time);

} // namespace pinvale
