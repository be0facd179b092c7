/*
 * Holds the row arithmetic of the skins grids and the text of their cells: a heading row, then
 * blocks of 19 rows, a title row plus 18 holes, one block per course group.
 */
#include "output/skins/SkinsGridPlan.h"

namespace pinvale::output {

namespace {

bool digitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

int skinsGridRows(int courseGroups, bool spanning)
{
    if (spanning || courseGroups <= 1)
        return kRowsPerGroup + 1;
    return kRowsPerGroup * courseGroups + 1;
}

int skinsRowOf(int group, int hole)
{
    // Group 1 hole 0 is row 1; group 2 hole 18 is 19 + 1 + 18 = 38.
    return kRowsPerGroup * (group - 1) + 1 + hole;
}

std::optional<SkinsGridPlace> skinsPlaceOfRow(int row, int rowCount)
{
    if (row < 1 || row >= rowCount)
        return std::nullopt;
    // The inverse of skinsRowOf: row 25 gives group 24 / 19 + 1 = 2 and hole 24 % 19 = 5.
    return SkinsGridPlace{(row - 1) / kRowsPerGroup + 1, (row - 1) % kRowsPerGroup};
}

int tieGroupOfRow(int row, int rowCount)
{
    // A single-block grid of 20 rows or fewer has no per-group ties, so 0; title rows also give 0.
    if (rowCount <= kRowsPerGroup + 1)
        return 0;
    const auto place = skinsPlaceOfRow(row, rowCount);
    return place && place->hole >= 1 && place->hole <= 18 ? place->group : 0;
}

QString skinsHoleText(int hole, const QString& par)
{
    return QString::number(hole) + (hole <= 9 ? QStringLiteral("......") : QStringLiteral("....")) + par;
}

QString skinCellText(const SkinHole& hole)
{
    if (hole.won)
        return hole.name;
    if (!hole.score)
        return {};
    return QString::number(hole.count);
}

QString skinScoreText(const SkinHole& hole)
{
    return hole.score ? QString::number(*hole.score) : QString();
}

bool isTieCell(const QString& text)
{
    // Accepts "0" to "5"; text of three digits or more and empty text are refused.
    return digitsOnly(text) && text.size() <= 2 && text.toInt() < 6;
}

QString flightLetter(int position)
{
    if (position < 1 || position > 16)
        return {};
    // Position 3 gives "C".
    return QString(QChar(u'A' + (position - 1)));
}

} // namespace pinvale::output
