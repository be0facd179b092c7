/*
 * Checks and converts the certificate-number box: text passes only as up to kCertificateDigits
 * ASCII digits, and it maps to an optional starting number and to and from certno.
 */
#include "output/printing/CertificateNumber.h"

#include <algorithm>

namespace pinvale::output {

bool acceptableCertificateText(const QString& text)
{
    return text.size() <= kCertificateDigits
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<qint64> startingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    // Whitespace-only, unparsable or negative text gives no number, which certnoFromText then
    // turns into -1.
    if (trimmed.isEmpty() || !ok || number < 0)
        return std::nullopt;
    return number;
}

int certnoFromText(const QString& text)
{
    const auto number = startingNumber(text);
    return number ? static_cast<int>(*number) : -1;
}

QString certificateText(int certno)
{
    return certno < 0 ? QString() : QString::number(certno);
}

} // namespace pinvale::output
