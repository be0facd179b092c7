/*
 * Turns the score grid's rows into the text lines of the hole-by-hole pictures. BuildPictureLines
 * walks the rows once. It starts a line at each gross row, taking the short name from
 * create_initials and the handicap, and completes it from the row of the kind netChoice picked,
 * using holeText and totalText over the span shownHoles gives. pictureGameName gives the pictures'
 * title, and no function keeps state between calls.
 */
#include "scoring/entry/PictureLines.h"

#include "core/util/NameFormat.h"

namespace pinvale::scoring {
// Traced: "Smith, John" splits at the comma into "Smith" and "John", giving "J. Smith". "John
// Smith" splits at the last blank the same way. "John van Smith" gives "J. Smith", because only
// the word after the last blank is the last name. "Smith" stays "Smith", and an empty name gives
// "".
QString create_initials(const QString& fullname)
{
    const QString name = fullname.trimmed();
    QString last;
    QString first;
    if (const qsizetype comma = NameComma(name); comma >= 0) {
        last = name.left(comma);
        // Blanks after the comma are skipped, so that "Smith,John" keeps its first letter.
        first = name.mid(comma + 1).trimmed();
    } else if (const int blank = name.lastIndexOf(u' '); blank >= 0) {
        last = name.mid(blank + 1);
        first = name.left(blank).trimmed();
    } else {
        last = name;
    }
    // Only the first character of the first-name part is kept; with no first name there is neither
    // initial nor ". ".
    const QString initial = first.isEmpty() ? QString() : first.left(1) + QStringLiteral(". ");
    return initial + last.trimmed();
}

HoleSpan shownHoles(bool nineHoleRounds, bool backNine)
{
    if (!nineHoleRounds)
        return {1, 18};
    return backNine ? HoleSpan{10, 18} : HoleSpan{1, 9};
}

int netChoice(bool netScores, bool halfNet)
{
    // Half net is tested first, so it wins over net when both are set.
    return halfNet ? 2 : netScores ? 1 : 0;
}

QString pictureGameName(int thenet, int gameRounds, const QString& tabCaption)
{
    // Any value other than 1 or 2 is taken as gross.
    QString name = thenet == 2 ? QStringLiteral("50% Net") : thenet == 1 ? QStringLiteral("Net")
                                                                         : QStringLiteral("Gross Scores");
    // A one-round game keeps the bare name; for example, two rounds and caption "Round 2" give
    // "Net-Round 2".
    if (gameRounds > 1)
        name += u'-' + tabCaption;
    return name;
}

QString holeText(const Card& holes, const HoleSpan& span)
{
    QString text;
    for (int h = span.strthole; h <= span.endhole; ++h) {
        // Hole h sits at index h - 1, so the span must lie within 1..18.
        const std::optional<int> score = holes[static_cast<std::size_t>(h - 1)];
        // Traced: a 4 becomes "   4" and a 12 becomes " 12"; an empty hole gets the three blanks
        // and optionalText's text.
        text += !score || *score < 10 ? QStringLiteral("   ") : QStringLiteral(" ");
        text += optionalText(score);
        // For span 1..9 the separator follows holes 3 and 6; for span 10..18 it follows holes 12
        // and 15, never the last shown hole.
        if (h % 3 == 0 && h != span.endhole)
            text += QStringLiteral("  ..");
    }
    return text;
}

QString totalText(std::optional<int> total)
{
    // Traced: 85 gives "  85" and 102 gives " 102".
    return (!total || *total < 100 ? QStringLiteral("  ") : QStringLiteral(" ")) + optionalText(total);
}

std::vector<JPGOBj> BuildPictureLines(const std::vector<GridRow>& rows, int thenet, const HoleSpan& span)
{
    std::vector<JPGOBj> lines;
    // The line lives outside the loop, so the name and handicap set on a gross row are still there
    // when the row of the chosen kind arrives after it.
    JPGOBj line;
    for (const GridRow& row : rows) {
        if (row.team)
            continue;
        if (row.kind == 0) {
            // Each gross row starts a new line, dropping whatever the previous player's rows left
            // in it.
            line = JPGOBj{};
            line.place = create_initials(row.zname);
            line.hdcp = optionalText(row.hdcp);
        }
        // With thenet 0 the gross row itself is the one completed and pushed; with 1 or 2 the
        // gross row only starts the line.
        if (row.kind != thenet)
            continue;
        if (row.kind == 2)
            line.hdcp = optionalText(row.hdcp);
        line.name = holeText(row.holes, span);
        line.scre = totalText(row.total);
        lines.push_back(line);
    }
    return lines;
}

} // namespace pinvale::scoring
