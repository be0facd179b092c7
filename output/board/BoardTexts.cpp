/*
 * Pads place and tenths texts with leading blanks to line them up, and reads an empty total as the
 * not-finished mark.
 */
#include "output/board/BoardTexts.h"

#include "scoring/results/Ranking.h"

namespace pinvale::board {

QString PadRankText(int n, const QString& text)
{
    if (n >= 101)
        return text;
    return (n < 11 ? QStringLiteral("    ") : QStringLiteral("  ")) + text;
}

QString PadTenthsText(int n, const QString& text)
{
    if (n >= 1001)
        return text;
    return (n < 100 ? QStringLiteral("    ") : QStringLiteral("  ")) + text;
}

int getscore(const QVariant& field)
{
    return field.isNull() ? results::DNF_MARK : field.toInt();
}

} // namespace pinvale::board
