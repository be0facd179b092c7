/*
 * Checks mail addresses with a simple character and '@' rule, and splits a semicolon-separated
 * list into accepted and rejected addresses.
 */
#include "core/util/MailAddresses.h"

namespace pinvale {

bool IsAcceptableMailAddress(const QString& address)
{
    static const QString forbidden = QStringLiteral("<>\"(),;:\\[]");
    for (const QChar c : address) {
        // Spaces, control characters, non-ASCII and the listed special characters are refused;
        // exactly one '@' with text on both sides is required.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || forbidden.contains(c))
            return false;
    }
    const qsizetype at = address.indexOf(u'@');
    return at > 0 && at == address.lastIndexOf(u'@') && at < address.size() - 1;
}

MailAddressList SplitMailAddresses(const QString& text)
{
    MailAddressList list;
    for (const QString& part : text.split(u';')) {
        const QString address = part.trimmed();
        if (address.isEmpty())
            continue;
        // Duplicates are dropped ignoring case, keeping the first spelling; rejected addresses are
        // kept even when repeated.
        if (!IsAcceptableMailAddress(address))
            list.rejected << address;
        else if (!list.accepted.contains(address, Qt::CaseInsensitive))
            list.accepted << address;
    }
    return list;
}

} // namespace pinvale
