#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Money is kept as whole cents in 64-bit integers; these turn cents into text and back.
namespace pinvale {

// Whole units, ".", two digits of cents: 1205 -> "12.05", 7 -> "0.07", -1205 -> "-12.05".
QString CentsToStr(qint64 cents);

// Reads a decimal amount exactly (no binary floating point) and returns it in cents, any fraction of a cent
// dropped toward zero: "12.539" -> 1253, "-0.019" -> -1, "500" -> 50000. Accepts an optional sign and either "."
// or the locale's decimal separator, with blanks around; anything else (empty text, letters, thousands
// separators, exponents, out of range) gives no value.
std::optional<qint64> StrToCents(QStringView text);

// For callers that still hold an amount as a double: x + 0.001 when the truncated x * 1000 ends in the digit 9,
// so that 12.529999... is cut to 12.53 and not 12.52. Negative amounts are never raised.
double FixFloatNines(double x);

// Tenths as text: 125 -> "12.5", 7 -> "0.7", -5 -> "-0.5".
QString TenthsToStr(qint64 tenths);

} // namespace pinvale
