/*
 * Pure helpers the printouts call over the entry rows: a flight's name from its letter, the stroke
 * mark printed on a hole, the lowest handicap on a card, and the crossover start text of a shotgun
 * label. Each takes the rows and an index rather than a cursor.
 */
#include "teesheet/PrintServices.h"

#include <algorithm>
#include <climits>

namespace pinvale::teesheet {

QString getflightname(const std::array<QString, 16>& names, const QString& letter)
{
    // Only a single letter A..P maps; its offset from 'A' (0..15) indexes the sixteen names.
    if (letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('P'))
        return {};
    return names[std::size_t(letter.at(0).unicode() - 'A')];
}

QString strokeMark(int rowHdcp, int holeIndex, int lowHDCP, int halves)
{
    // Worked cases: with halves 1, d = 20 gives 2 strokes on indices 1..2 and 1 on the rest, and
    // half is never set. With halves 2, d = 7 gives half, s = 3 and 1 stroke on indices 1..3,
    // while index 4 gets the "h".
    const int c = halves == 2 ? 2 : 1;
    const int n = 18 / c;
    const int d = rowHdcp - lowHDCP;
    const bool half = d % c == 1;
    const int s = d / c;
    int strokes = (s - 1) / n;
    if (((s - 1) % n) + 1 >= holeIndex)
        ++strokes;
    QString text;
    if (strokes != 0 && holeIndex != 0)
        text = QString::number(strokes);
    if (half && holeIndex != 0 && holeIndex == (s % 9) + 1)
        text += QLatin1Char('h');
    return text;
}

int lowhdcp_percard(const std::vector<EntryRow>& rows, std::size_t current, int ppcard)
{
    if (current >= rows.size())
        return 0;
    int low = rows[current].hdcp;
    // A ppcard below 1 still reads the current row.
    for (std::size_t k = current; k < rows.size() && k < current + std::size_t(std::max(ppcard, 1)); ++k)
        low = std::min(low, rows[k].hdcp);
    return low;
}

int lowABC_percard(const std::vector<EntryRow>& rows, std::size_t current, int position)
{
    if (current >= rows.size())
        return 0;
    // Only players of the asked position count: the current row may be another position's player.
    int low = INT_MAX;
    for (std::size_t k = current; k < rows.size() && k < current + 4; ++k)
        if (rows[k].t0_cp == position)
            low = std::min(low, rows[k].hdcp);
    return low == INT_MAX ? rows[current].hdcp : low;
}

CrossoverText MassageCourseName(const QString& course, const QString& hole, bool small, const CrossoverRules& rules)
{
    const int dash = course.indexOf(QLatin1Char('-'));
    const int slash = course.indexOf(QLatin1Char('/'));
    if (rules.nineHoleRounds || !rules.shotgun || !rules.backNineStars || (dash < 0 && slash < 0))
        return {course, false};
    // When both separators occur, the later one splits; a '*' in the label takes the part after
    // it, so "North/South" with "*3-A" gives "Start on South".
    const int cut = std::max(dash, slash);
    const QString part = hole.contains(QLatin1Char('*')) ? course.mid(cut + 1) : course.left(cut);
    return {(small ? QStringLiteral("St9:") : QStringLiteral("Start on ")) + part, true};
}

} // namespace pinvale::teesheet
