#include "core/util/Money.h"
#include "core/util/NumberText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace pinvale {

namespace {

// Splits a signed amount into sign and magnitude without overflowing on the smallest value.
quint64 magnitudeOf(qint64 value)
{
    return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

} // namespace

QString CentsToStr(qint64 cents)
{
    const quint64 magnitude = magnitudeOf(cents);
    QString text = QString::number(magnitude / 100) + u'.' +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? u'-' + text : text;
}

QString TenthsToStr(qint64 tenths)
{
    const quint64 magnitude = magnitudeOf(tenths);
    QString text = QString::number(magnitude / 10) + u'.' + QString::number(magnitude % 10);
    return tenths < 0 ? u'-' + text : text;
}

std::optional<qint64> StrToCents(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Cents are accumulated in an unsigned value and checked against the signed limit at every step.
    constexpr quint64 limit = static_cast<quint64>(std::numeric_limits<qint64>::max());
    quint64 units = 0;
    int digits = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i, ++digits) {
        units = units * 10 + static_cast<quint64>(text[i].unicode() - u'0');
        if (units > limit / 100)
            return std::nullopt;
    }

    // Cents are the first two decimals; further decimals are checked but dropped (toward zero).
    quint64 fraction = 0;
    const QString localePoint = QLocale().decimalPoint();
    if (i < text.size() && (text[i] == u'.' || (localePoint.size() == 1 && text[i] == localePoint[0]))) {
        ++i;
        int place = 0;
        for (; i < text.size() && IsAsciiDigit(text[i]); ++i, ++place, ++digits) {
            if (place < 2)
                fraction = fraction * 10 + static_cast<quint64>(text[i].unicode() - u'0');
        }
        if (place == 1)
            fraction *= 10;
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;

    const quint64 cents = units * 100 + fraction;
    if (cents > limit)
        return std::nullopt;
    return negative ? -static_cast<qint64>(cents) : static_cast<qint64>(cents);
}

double FixFloatNines(double x)
{
    const double thousandths = std::trunc(x * 1000.0);
    return std::fmod(thousandths, 10.0) == 9.0 ? x + 0.001 : x;
}

} // namespace pinvale
