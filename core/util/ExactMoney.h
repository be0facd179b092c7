#pragma once

#include <QtGlobal>

#include <optional>

// Exact money arithmetic for payouts, skins, junk, merged pay and the leader board. Amounts are fractions of
// cents held in 128-bit integers, so a purse split into shares is never off by a binary rounding error; only the
// final conversion to whole cents, by the tournament's currency options, drops anything.
namespace pinvale {

// An exact rational number, kept reduced with a positive denominator.
class Fraction {
public:
    constexpr Fraction() = default;
    Fraction(__int128 numerator, __int128 denominator = 1);

    __int128 numerator() const { return m_numerator; }
    __int128 denominator() const { return m_denominator; }
    bool isZero() const { return m_numerator == 0; }

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    // Division by zero gives zero: an empty pot shared by nobody pays nothing.
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b) = default;
    friend bool operator<(const Fraction& a, const Fraction& b);

    Fraction& operator+=(const Fraction& other) { return *this = *this + other; }

private:
    __int128 m_numerator = 0;
    __int128 m_denominator = 1;
};

// A stored percentage or amount (a double column) taken as the decimal its shortest text shows:
// 4.1133333333333333 is 41133333333333333/10^16, 12.34 is 1234/100. Not finite gives nothing.
std::optional<Fraction> FractionOfStoredDecimal(double value);

// The tournament's "Truncate currency" and "Round currency" boxes.
enum class CurrencyConversion {
    Cents,          // neither box: cents, the rest dropped toward zero (33.3333 -> 33.33)
    TruncateUnits,  // "Truncate currency": whole units toward zero (33.3333 -> 33.00)
    RoundUnits,     // "Round currency": nearest whole unit, halves to the even unit (12.5 -> 12.00, 13.5 -> 14.00)
};

CurrencyConversion currencyConversion(bool truncate, bool round);

// An exact amount of cents converted to whole cents. An amount within a millionth of a cent of a whole cent
// counts as that cent first, which absorbs percentages stored in binary from typed pay-outs.
qint64 ConvertCents(const Fraction& cents, CurrencyConversion conversion);

} // namespace pinvale
