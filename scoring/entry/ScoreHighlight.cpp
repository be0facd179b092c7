/*
 * Decides the colours and captions of the score grid with functions that keep no state between
 * calls. scoreCellColour is the main entry point. It returns the row kind's plain colour unless
 * highlighting is on, the row is the deepest kind shown, the cell holds a value and the hole is
 * 1..18. In skins mode it asks the lookup for the winning score over a range of course groups.
 * Otherwise it classifies the difference to the par of the cell's group and colours only the types
 * that are ticked. The file also scales the grid's fonts and row height and pads the highlight
 * list's counts.
 */
#include "scoring/entry/ScoreHighlight.h"

#include <algorithm>

namespace pinvale::scoring {
namespace {

// The upper end of the course-group range searched for a skin when tees are spanned: groups 1
// through 5.
constexpr int kMixedGroup = 5;

QColor typeColour(int d)
{
    // -4 and -3 share one colour and -2 has its own, although scoreType puts all three under
    // Eagle; every difference not listed, including 2 and more, takes the last colour.
    if (d == -4 || d == -3)
        return {255, 85, 170};
    if (d == -2)
        return {255, 138, 255};
    if (d == -1)
        return {102, 255, 255};
    if (d == 0)
        return {213, 252, 122};
    if (d == 1)
        return {255, 255, 183};
    return {255, 216, 176};
}

bool typeTicked(ScoreType type, const HighlightOptions& o)
{
    switch (type) {
    case ScoreType::Eagle:
        return o.eagles;
    case ScoreType::Birdie:
        return o.birdies;
    case ScoreType::Par:
        return o.pars;
    case ScoreType::Bogey:
        return o.bogeys;
    case ScoreType::Double:
        return o.doubles;
    }
    return false;
}

// With tees spanned every group shares one colour; otherwise each group has its own, and group 0
// or below matches group 1 while group 4 and above share the last.
QColor skinColour(bool spanning, int group)
{
    if (spanning || group <= 1)
        return {235, 67, 84};
    if (group == 2)
        return {255, 85, 170};
    if (group == 3)
        return {232, 151, 230};
    return {150, 169, 233};
}

} // namespace

int deepestKind(const HighlightOptions& options)
{
    // When both boxes are ticked, half net wins: the highlights go to kind 2.
    if (options.halfNet)
        return 2;
    return options.netScores ? 1 : 0;
}

QColor plainRowColour(int kind)
{
    if (kind == 1)
        return {233, 232, 211};
    if (kind == 2)
        return {245, 254, 226};
    return Qt::white;
}

std::optional<ScoreType> scoreType(int d)
{
    // Differences outside -4..19 get no type, so such a cell keeps its plain colour: a score of 25
    // on a par 4 (21) is not marked.
    if (d >= -4 && d <= -2)
        return ScoreType::Eagle;
    if (d == -1)
        return ScoreType::Birdie;
    if (d == 0)
        return ScoreType::Par;
    if (d == 1)
        return ScoreType::Bogey;
    if (d >= 2 && d <= 19)
        return ScoreType::Double;
    return std::nullopt;
}

QColor scoreCellColour(int kind, int hole, int group, std::optional<int> value, const ParTables& pars,
                       const HighlightOptions& options, const SkinLookup& skins)
{
    const QColor plain = plainRowColour(kind);
    if (!options.hiLite || kind != deepestKind(options) || !value || hole < 1 || hole > 18)
        return plain;
    if (options.skins) {
        // A skins view with no lookup set cannot know the winner, so its cells stay plain.
        if (!skins)
            return plain;
        // Without spanning, the range is just the cell's own group: group 3 searches 3..3; with
        // spanning it searches groups 1..5.
        const int from = options.spanTees ? 1 : group;
        const int to = options.spanTees ? kMixedGroup : group;
        const std::optional<int> winning = skins(kind, hole, from, to);
        // A cell is coloured when its value equals the winning score, so on a row of the deepest
        // kind only the winner's cell lights up for that hole.
        return winning && *winning == *value ? skinColour(options.spanTees, group) : plain;
    }
    // Groups are clamped onto the four par tables: group 0 reads table 1 and group 5 reads table
    // 4.
    const int table = std::clamp(group, 1, 4) - 1;
    // Example: a 3 on hole 7 whose par in the group's table is 4 gives d = -1, a Birdie, which is
    // coloured only while birdies are ticked.
    const int d = *value - pars[static_cast<std::size_t>(table)][static_cast<std::size_t>(hole - 1)];
    const auto type = scoreType(d);
    if (!type || !typeTicked(*type, options))
        return plain;
    return typeColour(d);
}

ScoreGridMetrics scoreGridMetrics(double scale)
{
    // At the design size: 12-pixel cells under 11-pixel bold headings, in rows 18 high.
    constexpr int kCellPixels = 12;
    constexpr int kHeadingPixels = 11;
    constexpr int kRowHeight = 18;
    // The scale is floored at 0.5, so 0.3 still gives cells of 6 pixels, headings of 6 and rows 9
    // high; a scale of 1.5 gives 18, 17 and 27.
    const double s = std::max(scale, 0.5);
    return {qRound(kCellPixels * s), qRound(kHeadingPixels * s), qRound(kRowHeight * s)};
}

void ScoreCounts::add(ScoreType type)
{
    switch (type) {
    case ScoreType::Eagle:
        ++eagles;
        break;
    case ScoreType::Birdie:
        ++birdies;
        break;
    case ScoreType::Par:
        ++pars;
        break;
    case ScoreType::Bogey:
        ++bogeys;
        break;
    case ScoreType::Double:
        ++doubles;
        break;
    }
}

QString countCaption(const QString& base, int count)
{
    // A count of 0 or below shows the bare base.
    if (count <= 0)
        return base;
    // The dots shrink as the digits grow, so counts up to three digits end at the same width: 5
    // gives "...5", 42 "..42", 150 ".150".
    QString dots = QStringLiteral(".");
    if (count < 100)
        dots += u'.';
    if (count < 10)
        dots += u'.';
    return base + dots + QString::number(count);
}

} // namespace pinvale::scoring
