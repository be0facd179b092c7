/*
 * Parses handicap text, mapping a leading plus to a negative value, and rounds indexes to tenths
 * in whole-number arithmetic so that display and use agree.
 */
#include "core/util/HandicapText.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace pinvale {

std::optional<double> readHandicapText(const QString& text)
{
    QString trimmed = text.trimmed();
    const bool plus = trimmed.startsWith(u'+');
    if (plus) {
        trimmed = trimmed.mid(1).trimmed();
        // A second sign after the plus, as in "+-1" or "++1", is refused.
        if (trimmed.startsWith(u'+') || trimmed.startsWith(u'-'))
            return std::nullopt;
    }
    if (trimmed.isEmpty())
        return std::nullopt;
    bool number = false;
    // The C locale takes only '.' as the decimal mark, so "2,1" fails whatever the user's locale.
    const double value = QLocale::c().toDouble(trimmed, &number);
    if (!number || !std::isfinite(value))
        return std::nullopt;
    // "+0" stays 0 instead of becoming -0.
    return plus && value != 0.0 ? -value : value;
}

std::optional<int> readWholeHandicapText(const QString& text)
{
    const std::optional<double> value = readHandicapText(text);
    // The 1e6 bound keeps the cast to int in range.
    if (!value || *value != std::trunc(*value) || std::abs(*value) > 1e6)
        return std::nullopt;
    return static_cast<int>(*value);
}

long long indexTenths(double index)
{
    if (!std::isfinite(index))
        return 0;
    // In ten-thousandths first, the scale the database keeps an index in, so that the binary error is gone before
    // the halves are decided.
    const long long tenThousandths = std::llround(index * 10000);
    // Halves round away from zero on the magnitude: 7.05 gives 70500 ten-thousandths and (141000 +
    // 1000) / 2000 = 71, while 7.04 gives (140800 + 1000) / 2000 = 70.
    const long long magnitude = (2 * std::llabs(tenThousandths) + 1000) / 2000;
    return tenThousandths < 0 ? -magnitude : magnitude;
}

double roundedIndex(double index)
{
    return double(indexTenths(index)) / 10.0;
}

QString indexText(std::optional<double> index)
{
    if (!index)
        return {};
    const long long tenths = indexTenths(*index);
    // The digits come from the integer tenths, not from floating formatting; -0.04 rounds to 0
    // tenths and shows "0.0" with no sign.
    const QString digits = QStringLiteral("%1.%2").arg(std::llabs(tenths) / 10).arg(std::llabs(tenths) % 10);
    return tenths < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace pinvale
