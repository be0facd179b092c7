/*
 * Formats the strings of a large-type page from raw values: titles, handicap indexes, place and
 * score pieces split out of a place text, and the stroke index line. Each function depends only on
 * its arguments. TQRLeaderBDFrm passes the output of signedPlaceText to placeColumn and
 * scoreColumn.
 */
#include "output/pictures/LeaderBoardTexts.h"

#include "core/util/Money.h"
#include "scoring/results/Ranking.h"

namespace pinvale::output {

QString leaderBoardTitle(const QString& tournamentName, const QString& gameName, int tourn_no, int rndsfin,
                         int num_rnds)
{
    QString title = tournamentName + QStringLiteral(" - ") + gameName;
    if (tourn_no >= 0 && tourn_no <= 8 && rndsfin < num_rnds)
        title += QStringLiteral(" (thru RD %1 of %2)").arg(rndsfin).arg(num_rnds);
    return title;
}

QString indexText(int dexXten)
{
    return dexXten == 0 ? QString() : TenthsToStr(dexXten);
}

MoneyCellParts splitMoneyCell(const QString& cell)
{
    const qsizetype dot = cell.indexOf(u'.');
    if (dot < 0)
        return {QString(), cell};
    // Example: in "12.   Bob" the dot is at 2, so the place is left(4), "12. ", and the name
    // starts at index 6, "Bob".
    QString name = cell.mid(dot + 4);
    qsizetype blanks = 0;
    while (blanks < name.size() && name[blanks].isSpace())
        ++blanks;
    return {cell.left(dot + 2), name.mid(blanks)};
}

QString signedPlaceText(const QString& placestr, int sign, int total)
{
    if (sign >= 0 || total >= results::DNF_MARK)
        return placestr;
    const qsizetype open = placestr.indexOf(u'(');
    if (open < 0)
        return placestr;
    const int shown = -total;
    // Example: "3 (72)" with total -2 gives "3 (+2)"; with total 5 it gives "3 (-5)".
    return placestr.left(open) + u'(' + (shown > 0 ? QStringLiteral("+") : QString()) + QString::number(shown) + u')';
}

QString placeColumn(const QString& placeText)
{
    const qsizetype open = placeText.indexOf(u'(');
    // Example: "3 (72)" keeps "3 ", which is padded on the left to "   3 ".
    return QStringLiteral("%1").arg(open < 0 ? placeText : placeText.left(open), 5);
}

QString scoreColumn(const QString& placeText)
{
    const qsizetype open = placeText.indexOf(u'(');
    if (open < 0)
        return {};
    const qsizetype close = placeText.indexOf(u')', open + 1);
    // Without a ")", everything after the "(" is taken.
    return placeText.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

QString strokeIndexLine(const std::array<int, 18>& indexes, int strthole, int endhole)
{
    QString line;
    // Holes are clamped to 1..18, so the array index stays in range.
    for (int hole = std::max(1, strthole); hole <= std::min(18, endhole); ++hole) {
        const int index = indexes[std::size_t(hole - 1)];
        if (hole == 8)
            line += u' ';
        line += (index < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(index);
        // Example: holes 1 to 9 get "  .." after holes 3 and 6 but not after 9, because 9 is the
        // end hole.
        if (hole % 3 == 0 && hole != endhole)
            line += QStringLiteral("  ..");
    }
    return line;
}

} // namespace pinvale::output
