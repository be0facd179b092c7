/*
 * Formats an entry's round total, place and money for results listings, and leaves the DNF and cut
 * score marks blank.
 */
#include "output/printing/ListingText.h"

#include "core/util/Money.h"
#include "scoring/results/Ranking.h"

namespace pinvale::output {

bool isScoreMark(int total)
{
    return total == results::DNF_MARK || total == results::CUT_MARK;
}

QString roundTotalText(int total, int sign, bool parRelative)
{
    if (isScoreMark(total))
        return {};
    const int value = total * sign;
    // Example: total 3 with sign -1 gives value -3, printed as "-3" left-aligned in 7. A
    // par-relative total of 2 gives "+2". A value of 0 under sign -1 without par relative prints
    // "0".
    if (sign == -1 || parRelative) {
        if (parRelative && value == 0)
            return QStringLiteral("  E");
        return (value > 0 ? QStringLiteral("+") : QString()) + QStringLiteral("%1").arg(value, -7);
    }
    return QStringLiteral("%1").arg(value, 7);
}

QString placeText(const QString& placestr, int total, int sign)
{
    QString text = placestr;
    const qsizetype open = text.indexOf(u'(');
    // Example: "3(72)" with total 72 and sign -1 becomes "3(-72)" and is then right-aligned in 9.
    if (sign == -1 && !isScoreMark(total) && open >= 0) {
        const int negated = -total;
        text = text.left(open) + u'(' + (negated > 0 ? QStringLiteral("+") : QString()) + QString::number(negated)
               + u')';
    }
    return QStringLiteral("%1").arg(text, 9);
}

QString moneyText(qint64 cents)
{
    // Zero and negative amounts both print as empty text.
    return cents > 0 ? CentsToStr(cents) : QString();
}

} // namespace pinvale::output
