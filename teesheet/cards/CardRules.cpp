/*
 * Holds the pure rules a score card layout applies to its rows and options. These cover card
 * numbering, start holes, stroke indexes, low handicaps, which holes show marks or dashes, name
 * splitting, header texts, tee colour and team handicap. The functions share no state. Callers
 * combine them per card: cardLows is decided once per card, then each row's marks come from
 * strokeIndexes and CardLows::lowFor.
 */
#include "teesheet/cards/CardRules.h"

#include "core/util/NameFormat.h"
#include "core/util/TimeOfDay.h"
#include "core/util/WindowsColour.h"
#include "teesheet/PrintServices.h"

#include <QRegularExpression>

#include <algorithm>

namespace pinvale::teesheet {

namespace {

// Team positions A..E as SCORES numbers them.
constexpr std::array<int, 5> kPositions{1, 10, 11, 12, 13};

// Maps a team position (1, 10, 11, 12 or 13) to its index 0 to 4 in kPositions, or to -1 for any
// other value. For example, 11 maps to 2.
int positionSlot(int position)
{
    const auto found = std::find(kPositions.begin(), kPositions.end(), position);
    return found == kPositions.end() ? -1 : int(found - kPositions.begin());
}

// Reads the first run of digits anywhere in the text, not only at its start, so "A12" gives 12.
// Text with no digits gives 0.
int leadingNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    return match.hasMatch() ? match.captured().toInt() : 0;
}

} // namespace

// The divisor is raised to at least 1, so a zero team size cannot divide by zero. For example, row
// 8 with divisor 4 from globstartidx 1 is card 3.
int cardNumber(int firstRow, int divisor, int globstartidx)
{
    return firstRow / std::max(1, divisor) + globstartidx;
}

const PairingTeam* startNode(const std::vector<PairingTeam>& nodes, int number)
{
    for (const PairingTeam& node : nodes)
        if (node.record.index == number)
            return &node;
    return nullptr;
}

// For "*3-A", the text after the star is "3-A", which is cut at the dash to "3". That gives 3,
// raised to 12 because of the star. A starred hole above 9, such as "*12", is not raised.
int startHoleOfLabel(const QString& label, bool shotgun)
{
    if (!shotgun)
        return leadingNumber(label);
    const int star = label.indexOf(u'*');
    QString number = star >= 0 ? label.mid(star + 1) : label;
    const int dash = number.indexOf(u'-');
    if (dash >= 0)
        number = number.left(dash);
    const int hole = leadingNumber(number);
    return star >= 0 && hole >= 1 && hole <= 9 ? hole + 9 : hole;
}

std::array<int, 18> strokeIndexes(const std::array<int, 18>& cap, int startHole, const StrokeIndexRules& rules)
{
    // In eighteen-hole play outside a round robin, the course's CAP values are returned unchanged.
    if (!rules.roundRobin && rules.ninehole == 0)
        return cap;
    // ninehole overrides the start hole, and the round-robin front/back rule then snaps the start
    // to 1 or 10.
    int start = std::clamp(startHole, 1, 18);
    if (rules.ninehole == 1)
        start = 1;
    else if (rules.ninehole == 2)
        start = 10;
    if (rules.roundRobin && rules.rrFrontBack)
        start = start < 10 ? 1 : 10;
    std::array<int, 9> holes{};
    for (int k = 0; k < 9; ++k)
        holes[std::size_t(k)] = (start - 1 + k) % 18; // slots 19-27 wrap to holes 1-9
    // Holes outside the nine played keep an index of 0.
    std::array<int, 18> index{};
    for (int hole : holes) {
        const int own = cap[std::size_t(hole)];
        // A hole's rank is 1 plus the number of holes among the nine with a strictly smaller CAP.
        // For example, CAPs of 3, 7, 7 and 15 rank 1, 2, 2 and 4.
        if (rules.halves == 2) {
            const auto smaller = std::count_if(holes.begin(), holes.end(),
                                               [&](int other) { return cap[std::size_t(other)] < own; });
            index[std::size_t(hole)] = 1 + int(smaller);
        } else {
            index[std::size_t(hole)] = own;
        }
    }
    return index;
}

// An unknown position plays off the card low. A listed position whose low was never decided plays
// off 0.
int CardLows::lowFor(int position) const
{
    if (!perPosition)
        return lowcap;
    const int slot = positionSlot(position);
    return slot < 0 ? lowcap : byPosition[std::size_t(slot)].value_or(0);
}

CardLows cardLows(const std::vector<EntryRow>& rows, std::size_t first, int count, const LowRules& rules)
{
    CardLows lows;
    // A first row past the end gives default lows, which means full strokes and whole strokes.
    if (first >= rows.size())
        return lows;
    // Position lows on a two-player card fall back to the card-wide low.
    if (rules.offCardLow || (rules.offLowPositions && count == 2)) {
        lows.lowcap = lowhdcp_percard(rows, first, count);
    } else if (rules.offLowPositions) {
        // The positions whose lows the card takes follow its first row's position.
        std::vector<int> taken;
        // Each starting position takes its own low and the next position's. For a first row at 11,
        // the second position is 1 when teams have three players; any other first position takes
        // no lows.
        switch (rows[first].t0_cp) {
        case 1: taken = {1, 10}; break;
        case 10: taken = {10, 11}; break;
        case 11: taken = {11, rules.playersPerTeam == 3 ? 1 : 12}; break;
        case 12: taken = {12, 13}; break;
        case 13: taken = {13, 1}; break;
        default: break;
        }
        for (int position : taken)
            lows.byPosition[std::size_t(positionSlot(position))] = lowABC_percard(rows, first, position);
        // Per-position lows apply only to four-row cards. On other card sizes, lowFor returns
        // lowcap, which stays 0 on this branch.
        lows.perPosition = count == 4;
    }
    // Half strokes apply only when strokes are given off a low in nine-hole or round-robin play.
    if ((rules.offCardLow || rules.offLowPositions) && rules.nineOrRoundRobin && rules.halfStrokes)
        lows.halves = 2;
    return lows;
}

std::array<bool, 18> marksShown(const MarkRules& rules, int slot)
{
    std::array<bool, 18> shown{};
    if (!rules.individualStrokes)
        return shown;
    // In nine-hole rounds, only the nine named by the round's Back Nine box can show marks.
    const bool front = !rules.nineHoleRounds || !rules.backNineRound;
    const bool back = !rules.nineHoleRounds || rules.backNineRound;
    // The first row, captains-only cards, and the third row of a two-teams-of-two card show marks
    // only on holes where all balls count. Other rows also show marks on every hole in a per-hole
    // format.
    const bool flagOnly = slot == 1 || rules.captainsOnly || (rules.twoTeamsOfTwo && slot == 3);
    for (std::size_t h = 0; h < 18; ++h) {
        if (!(h < 9 ? front : back))
            continue;
        shown[h] = rules.allBallsCount[h] || (!flagOnly && rules.perHoleFormat);
    }
    return shown;
}

std::array<bool, 18> dashesShown(const MarkRules& rules, int slot)
{
    std::array<bool, 18> dashes{};
    // Unlike marksShown, dashes are not limited to the nine being played.
    if (!rules.individualStrokes || !rules.perHoleFormat || slot == 1)
        return dashes;
    for (std::size_t h = 0; h < 18; ++h)
        dashes[h] = !rules.allBallsCount[h];
    return dashes;
}

NameLines nameLines(const QString& zname)
{
    const QString name = zname.trimmed();
    NameLines lines;
    QString firstNames, lastName;
    // With a comma, the comma stays on the first line. For example, "Park, Ann M" gives "Park,"
    // and "Ann M", with initials "A.P.". Without a comma, the last blank splits the name, so "Ann
    // Park" gives "Ann" and "Park". A single word gives one line and one initial.
    const qsizetype comma = NameComma(name);
    if (comma >= 0) {
        lines.first = name.left(comma + 1);
        lines.second = name.mid(comma + 1).trimmed();
        lines.handicapOnSecond = true;
        firstNames = lines.second;
        lastName = name.left(comma).trimmed();
    } else if (const int blank = name.lastIndexOf(u' '); blank >= 0) {
        lines.first = name.left(blank).trimmed();
        lines.second = name.mid(blank + 1);
        firstNames = lines.first;
        lastName = lines.second;
    } else {
        lines.first = name;
        lastName = name;
    }
    if (!firstNames.isEmpty())
        lines.initials += firstNames.at(0) + QStringLiteral(".");
    if (!lastName.isEmpty())
        lines.initials += lastName.at(0) + QStringLiteral(".");
    return lines;
}

QString roundLabel(bool roundRobin, int rrRound, bool leaguePlay, int leagueRound, int round)
{
    // The round-robin round is used only when it is above 0; otherwise the league round or the
    // plain round is used.
    const int shown = roundRobin && rrRound > 0 ? rrRound : leaguePlay ? leagueRound : round;
    return QStringLiteral("Round %1").arg(shown);
}

QString startText(int dtimehole, const QTime& time, const QString& label)
{
    const QString clock = timeOfDayText(time);
    switch (dtimehole) {
    case 3: return clock + QStringLiteral(" / ") + label;
    case 2: return label;
    case 1: return clock;
    // Any value of dtimehole other than 1, 2 or 3 gives no start text.
    default: return {};
    }
}

QColor teeColour(const std::optional<int>& stored)
{
    const QColor colour = stored ? fromWindowsColour(*stored) : QColor();
    // A colour that is missing or does not convert to a valid colour falls back to white.
    return colour.isValid() ? colour : QColor(Qt::white);
}

int teamHandicap(int sum, int count, int percent)
{
    if (count <= 0)
        return 0;
    // Each step truncates. For example, with sum 37, count 4 and percent 90: 370 / 4 = 92, 92 × 90
    // / 100 = 82 tenths, so the result is 8. A negative average truncates toward zero and is then
    // clamped to 0.
    const int tenths = sum * 10 / count * percent / 100;
    return std::max(0, tenths / 10);
}

} // namespace pinvale::teesheet
