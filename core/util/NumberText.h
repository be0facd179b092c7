#pragma once

#include <QString>

#include <optional>

// Small number texts of the grids and printouts: padded numbers, hole labels and digit checks.
namespace pinvale {

// 99 -> " " + pad + " "; 10 to 98 and above 99 -> pad + number; below 10 -> pad + pad + number.
QString PadNum3(int value, const QString& pad);

// The text with two blanks put in front for every digit by which `value` is shorter than `reference`, so that
// amounts line up under the first one.
QString PadDigits(qint64 reference, qint64 value, const QString& text);

// The hole a start label names: "12-B" -> 12, "*3-A" (a back-nine start) -> 12, "7" -> 7. No value for a label
// that is not a number.
std::optional<int> HoleLabelToNum(const QString& label);

// True when every character is a digit (with decimals allowed, a digit or a point) and there is at most one
// point; the empty text passes.
bool IsNumStr(const QString& text, bool allowDecimals);

// True for the digits 0 to 9 only (QChar::isDigit also takes other scripts' digits).
bool IsAsciiDigit(QChar c);

// True when the text is not empty and every character is a digit.
bool IsDigits(const QString& text);

} // namespace pinvale
