#pragma once

#include <QString>

#include <optional>

// The "Starting Certificate Number" box: digits only, eight at most; the number it stands for is remembered
// between openings (`certno`, -1 for none).
namespace pinvale::output {

inline constexpr int kCertificateDigits = 8;

// Whether the box may hold this text (typed or pasted): digits only, eight at most.
bool acceptableCertificateText(const QString& text);
// The remembered number from the box's text: -1 when it is empty after trimming.
int certnoFromText(const QString& text);
// The box's text for a remembered number: empty for -1 (or any number below 0).
QString certificateText(int certno);
// The first number of a certificate run: none when the box is empty (certificates without numbers).
std::optional<qint64> startingNumber(const QString& text);

} // namespace pinvale::output
