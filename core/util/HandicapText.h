#pragma once

#include <QString>

#include <optional>

namespace pinvale {

// A handicap or an index as golfers write it. A plus handicap is written "+2.1" and kept by the program as the
// negative value -2.1 (so "-2.1" reads the same); any other number reads as it stands. Every box where a handicap or
// an index is typed reads its text through here, as the member import does, so that "+2.1" never becomes 2.1.
// Nothing for a text that is no number ("", "+", "+-1", "2,1", "abc").
std::optional<double> readHandicapText(const QString& text);

// The same for a whole-number handicap: nothing also for a number with a fraction.
std::optional<int> readWholeHandicapText(const QString& text);

// An index in tenths, rounded one way wherever it is shown or used: its decimal value (7.05 as stored, though the
// binary number is a hair below), halves away from zero: 7.05 -> 71, 7.45 -> 75, -2.05 -> -21, 7.04 -> 70.
long long indexTenths(double index);
// The index so rounded, as a number: 7.05 -> 7.1.
double roundedIndex(double index);
// The index so rounded with one decimal and its sign ("7.1", "-2.1", "0.0"); empty for none.
QString indexText(std::optional<double> index);

} // namespace pinvale
