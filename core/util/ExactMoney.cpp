/*
 * Implements Fraction arithmetic on 128-bit numerators and denominators, reducing every result
 * through the constructor so that memberwise equality compares values. Stored doubles become exact
 * decimals by reading their shortest fixed-point text. ConvertCents first snaps a near-whole
 * amount to its cent, then divides by 1 or 100 with truncation or half-even rounding according to
 * the currency options.
 */
#include "core/util/ExactMoney.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace pinvale {

namespace {

__int128 absolute(__int128 v)
{
    return v < 0 ? -v : v;
}

__int128 gcd(__int128 a, __int128 b)
{
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Floor division for a positive divisor.
__int128 floorDiv(__int128 n, __int128 d)
{
    // For floorDiv(-5, 2), C++ division gives -2 toward zero with a rest of -1, so q drops to -3.
    __int128 q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// Quotient toward zero and nearest with halves to even, for a positive divisor.
__int128 truncDiv(__int128 n, __int128 d)
{
    return n / d;
}

__int128 roundHalfEvenDiv(__int128 n, __int128 d)
{
    const __int128 q = floorDiv(n, d);
    // Twice the non-negative rest, compared with d, decides the side: 1250/100 gives q 12 and
    // twiceRest 100, equal to d, so the even 12 stays, while 1350/100 gives 14.
    const __int128 twiceRest = 2 * (n - q * d);
    if (twiceRest < d)
        return q;
    if (twiceRest > d)
        return q + 1;
    return (q % 2 == 0) ? q : q + 1;
}

} // namespace

Fraction::Fraction(__int128 numerator, __int128 denominator)
{
    // A zero denominator yields zero rather than failing.
    if (denominator == 0) {
        m_numerator = 0;
        m_denominator = 1;
        return;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // gcd(0, d) is d, so every zero becomes 0/1, and the reduced form lets the defaulted ==
    // compare values.
    const __int128 divisor = gcd(numerator, denominator);
    m_numerator = divisor > 1 ? numerator / divisor : numerator;
    m_denominator = divisor > 1 ? denominator / divisor : denominator;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    // Scaling each side by the other denominator over their gcd gives the least common
    // denominator: 1/6 + 1/4 has common 2, giving 2/12 + 3/12 = 5/12.
    const __int128 common = gcd(a.m_denominator, b.m_denominator);
    const __int128 bScale = a.m_denominator / common;
    const __int128 aScale = b.m_denominator / common;
    return Fraction(a.m_numerator * aScale + b.m_numerator * bScale, a.m_denominator * aScale);
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return a + Fraction(-b.m_numerator, b.m_denominator);
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    // Cross-reduce first so the products stay small.
    const __int128 g1 = gcd(a.m_numerator, b.m_denominator);
    const __int128 g2 = gcd(b.m_numerator, a.m_denominator);
    const __int128 n1 = g1 > 1 ? a.m_numerator / g1 : a.m_numerator;
    const __int128 d2 = g1 > 1 ? b.m_denominator / g1 : b.m_denominator;
    const __int128 n2 = g2 > 1 ? b.m_numerator / g2 : b.m_numerator;
    const __int128 d1 = g2 > 1 ? a.m_denominator / g2 : a.m_denominator;
    // For example, 4/9 * 3/8 has g1 = 4 and g2 = 3, which reduce it to 1/3 * 1/2 = 1/6.
    return Fraction(n1 * n2, d1 * d2);
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    if (b.m_numerator == 0)
        return Fraction();
    // The constructor moves the sign of a negative divisor to the numerator.
    return a * Fraction(b.m_denominator, b.m_numerator);
}

bool operator<(const Fraction& a, const Fraction& b)
{
    // With positive denominators, the sign of the difference alone orders the two.
    return (a - b).m_numerator < 0;
}

std::optional<Fraction> FractionOfStoredDecimal(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as the same double, in plain notation.
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return std::nullopt;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    __int128 numerator = 0;
    __int128 denominator = 1;
    bool afterPoint = false;
    bool negative = false;
    for (const char c : text) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else {
            // Beyond 30 digits the value is far outside any money column; refuse it rather than overflow.
            if (numerator > static_cast<__int128>(1) << 100 || denominator > static_cast<__int128>(1) << 100)
                return std::nullopt;
            // The text "-12.34" reads as 1234 over 100 and then takes the sign.
            numerator = numerator * 10 + (c - '0');
            if (afterPoint)
                denominator *= 10;
        }
    }
    return Fraction(negative ? -numerator : numerator, denominator);
}

CurrencyConversion currencyConversion(bool truncate, bool round)
{
    if (truncate)
        return CurrencyConversion::TruncateUnits;
    // Truncate wins when both boxes are set.
    return round ? CurrencyConversion::RoundUnits : CurrencyConversion::Cents;
}

qint64 ConvertCents(const Fraction& cents, CurrencyConversion conversion)
{
    // Snap to the nearest whole cent when within a millionth of it.
    Fraction amount = cents;
    const __int128 nearest = roundHalfEvenDiv(cents.numerator(), cents.denominator());
    const __int128 distance = absolute(cents.numerator() - nearest * cents.denominator());
    // Snapping keeps the nearest cent when the distance is at most one millionth of a cent, so
    // 1234.0000004 cents becomes 1234.
    if (distance * 1'000'000 <= cents.denominator())
        amount = Fraction(nearest);

    switch (conversion) {
    case CurrencyConversion::Cents:
        // For 10000/3 cents, Cents gives 3333 and TruncateUnits gives 33 × 100 = 3300. RoundUnits
        // also gives 3300, because twice the rest, 200, is under 300.
        return static_cast<qint64>(truncDiv(amount.numerator(), amount.denominator()));
    case CurrencyConversion::TruncateUnits:
        return static_cast<qint64>(truncDiv(amount.numerator(), amount.denominator() * 100) * 100);
    case CurrencyConversion::RoundUnits:
        return static_cast<qint64>(roundHalfEvenDiv(amount.numerator(), amount.denominator() * 100) * 100);
    }
    return 0;
}

} // namespace pinvale
