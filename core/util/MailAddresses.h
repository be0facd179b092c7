#pragma once

#include <QString>
#include <QStringList>

namespace pinvale {

// One e-mail address as the mail routine accepts it: printable ASCII without blanks, line breaks, angle brackets,
// quotes, commas or semicolons, and exactly one "@" with text on both sides.
bool IsAcceptableMailAddress(const QString& address);

struct MailAddressList
{
    QStringList accepted; // in the given order, each once
    QStringList rejected; // as given (trimmed)
};

// Splits an address text on ";" (callers end every address with one), trims each part, drops empty parts and
// checks every address.
MailAddressList SplitMailAddresses(const QString& text);

} // namespace pinvale
