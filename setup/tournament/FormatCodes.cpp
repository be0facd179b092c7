/*
 * Maps a team size and a format-list index to and from the single stored format code, and works
 * out which controls an editor format row shows. The static format lists per team size fix every
 * index. The points and quota index sets and the first team-score index are hardcoded positions in
 * those lists, so inserting or reordering a list item shifts them all. CalcFmt and rowFormatCode
 * build a code from a row's combos. decodeFormatCode reverses that and then runs DecidePoints,
 * whose shown and ticked flags feed DecideTeamHdcpPanel and quotaBaseShown.
 */
#include "setup/tournament/FormatCodes.h"

#include <algorithm>
#include <initializer_list>

namespace pinvale {

namespace {

// Only team sizes 1..5 have a format list; any other size gets list 0, index -1, code -1 or false
// in the functions below.
bool validTeamSize(int playersPerTeam)
{
    return playersPerTeam >= kMinTeamSize && playersPerTeam <= kMaxTeamSize;
}

bool contains(std::initializer_list<int> indexes, int index)
{
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

// Points (P) and quota (Q) indexes per team size 1..5.
bool isPointsIndex(int playersPerTeam, int index)
{
    // Each set lists, for its team size, the "Net Points" item of every ball count and of the team
    // score; the quota set is the item right after each one, the "Gross Points" item. An index of
    // -1 or a size outside 1..5 matches nothing, so it reads as Plain.
    switch (playersPerTeam) {
    case 1: return index == 2;
    case 2: return contains({2, 7, 11}, index);
    case 3: return contains({2, 7, 13, 17}, index);
    case 4: return contains({2, 7, 13, 20, 24}, index);
    case 5: return contains({3, 9, 16, 24, 28}, index);
    default: return false;
    }
}

bool isQuotaIndex(int playersPerTeam, int index)
{
    switch (playersPerTeam) {
    case 1: return index == 3;
    case 2: return contains({3, 8, 12}, index);
    case 3: return contains({3, 8, 14, 18}, index);
    case 4: return contains({3, 8, 14, 21, 25}, index);
    case 5: return contains({4, 10, 17, 25, 29}, index);
    default: return false;
    }
}

// Index of "Team Score Gross", the first of the four team-score formats; -1 with one player.
int firstTeamScoreIndex(int playersPerTeam)
{
    // The team-score block is the four items just before "Custom", so this is always the Custom
    // index minus 4: two players give 9 against Custom at 13.
    switch (playersPerTeam) {
    case 2: return 9;
    case 3: return 15;
    case 4: return 22;
    case 5: return 26;
    default: return -1;
    }
}

} // namespace

const QStringList& formatList(int playersPerTeam)
{
    // Slot 0 is the empty list served for an invalid size and slots 1..5 are the team sizes, which
    // is why the array holds kMaxTeamSize + 1 lists.
    static const QStringList lists[kMaxTeamSize + 1] = {
        {},
        {"Gross", "Net", "Net Points", "Gross Points/Quota", "Custom"},
        {"1 Ball Gross", "1 Ball Net", "1 Ball Net Points", "1 Ball Gross Points/Quota", "2 Ball Gross",
         "2 Ball Net", "2 Ball (1 Gross/1 Net)", "2 Ball Net Points", "2 Ball Gross Points/Quota",
         "Team Score Gross", "Team Score Net", "Team Score Net Points", "Team Score Grs Points/Quota", "Custom"},
        {"1 Ball Gross", "1 Ball Net", "1 Ball Net Points", "1 Ball Gross Points/Quota", "2 Ball Gross",
         "2 Ball Net", "2 Ball (1 Gross/1 Net)", "2 Ball Net Points", "2 Ball Gross Points/Quota", "3 Ball Gross",
         "3 Ball Net", "3 Ball (2 Gross/1 Net)", "3 Ball (1 Gross/2 Net)", "3 Ball Net Points",
         "3 Ball Gross Points/Quota", "Team Score Gross", "Team Score Net", "Team Score Net Points",
         "Team Score Grs Points/Quota", "Custom"},
        {"1 Ball Gross", "1 Ball Net", "1 Ball Net Points", "1 Ball Gross Points/Quota", "2 Ball Gross",
         "2 Ball Net", "2 Ball (1 Gross/1 Net)", "2 Ball Net Points", "2 Ball Gross Points/Quota", "3 Ball Gross",
         "3 Ball Net", "3 Ball (2 Gross/1 Net)", "3 Ball (1 Gross/2 Net)", "3 Ball Net Points",
         "3 Ball Gross Points/Quota", "4 Ball Gross", "4 Ball Net", "4 Ball (3 Gross/1 Net)",
         "4 Ball (2 Gross/2 Net)", "4 Ball (1 Gross/3 Net)", "4 Ball Net Points", "4 Ball Gross Points/Quota",
         "Team Score Gross", "Team Score Net", "Team Score Net Points", "Team Score Grs Points/Quota", "Custom"},
        {"2 Ball Gross", "2 Ball Net", "2 Ball (1 Gross/1 Net)", "2 Ball Net Points", "2 Ball Gross Points/Quota",
         "3 Ball Gross", "3 Ball Net", "3 Ball (2 Gross/1 Net)", "3 Ball (1 Gross/2 Net)", "3 Ball Net Points",
         "3 Ball Gross Points/Quota", "4 Ball Gross", "4 Ball Net", "4 Ball (3 Gross/1 Net)",
         "4 Ball (2 Gross/2 Net)", "4 Ball (1 Gross/3 Net)", "4 Ball Net Points", "4 Ball Gross Points/Quota",
         "5 Ball Gross", "5 Ball Net", "5 Ball (4 Gross/1 Net)", "5 Ball (3 Gross/2 Net)",
         "5 Ball (2 Gross/3 Net)", "5 Ball (1 Gross/4 Net)", "5 Ball Net Points", "5 Ball Gross Points",
         "Team Score Gross", "Team Score Net", "Team Score Net Points", "Team Score Grs Points/Quota", "Custom"},
    };
    return lists[validTeamSize(playersPerTeam) ? playersPerTeam : 0];
}

FormatKind formatKind(int playersPerTeam, int formatIndex)
{
    if (isPointsIndex(playersPerTeam, formatIndex))
        return FormatKind::Points;
    if (isQuotaIndex(playersPerTeam, formatIndex))
        return FormatKind::Quota;
    return FormatKind::Plain;
}

bool isPointsOrQuota(int playersPerTeam, int formatIndex)
{
    return formatKind(playersPerTeam, formatIndex) != FormatKind::Plain;
}

bool isTeamScoreFormat(int playersPerTeam, int formatIndex)
{
    const int first = firstTeamScoreIndex(playersPerTeam);
    // The four team-score formats sit at first..first+3, for two players 9..12.
    return first >= 0 && formatIndex >= first && formatIndex <= first + 3;
}

bool needsTeamHandicap(int playersPerTeam, int formatIndex)
{
    const int first = firstTeamScoreIndex(playersPerTeam);
    if (first < 0)
        return false;
    // first+1 and first+2 are "Team Score Net" and "Team Score Net Points". Custom counts only for
    // sizes 2..5, because one player returns false before this line.
    return formatIndex == first + 1 || formatIndex == first + 2 || formatIndex == customFormatIndex(playersPerTeam);
}

int customFormatIndex(int playersPerTeam)
{
    // Relies on "Custom" being the last item of each list: 14 items for two players give 13.
    return validTeamSize(playersPerTeam) ? int(formatList(playersPerTeam).size()) - 1 : -1;
}

int customFormatCode(int playersPerTeam)
{
    // Two players: 2000 + 13 = 2013, a code with no points option.
    return validTeamSize(playersPerTeam) ? 1000 * playersPerTeam + customFormatIndex(playersPerTeam) : -1;
}

bool isTeamScoreHoleCode(int playersPerTeam, int holeCode)
{
    // Per-hole codes past the individual formats of the team size are team-score holes.
    const int first = firstTeamScoreIndex(playersPerTeam);
    // For three players the first team-score index is 15, so 3016 is a team-score hole and 3012 is
    // not. A negative code leaves a negative remainder and never counts.
    return first >= 0 && holeCode % 100 >= first;
}

const QStringList& pointsSchemes()
{
    static const QStringList schemes{"  0, -1,-2,-4,-8, -12", "+1, -1,-2,-4,-8, -12", "+2,+1,-2,-4,-8,-12",
                                     "       Custom"};
    return schemes;
}

const QStringList& quotaBaseItems()
{
    static const QStringList items{"0", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40"};
    return items;
}

int quotaBaseIndex(std::optional<int> stored)
{
    // Only the ten bases 31..40 have an item of their own, so 35 becomes item 5. NULL, 0 or any
    // other number selects item 0.
    if (!stored || *stored < 31 || *stored > 40)
        return 0;
    return *stored - 30;
}

int quotaBaseValue(int itemIndex)
{
    // The inverse of quotaBaseIndex over the eleven items: item 5 gives 35, while item 0 or an
    // index out of range gives 0.
    if (itemIndex < 1 || itemIndex >= quotaBaseItems().size())
        return 0;
    return 30 + itemIndex;
}

int CalcFmt(int np, int fmt, int pnts, bool qta)
{
    // Accepts only 1000, 2000 .. 5000; 2500 or 6000 return -1 before any format is looked up.
    if (np % 1000 != 0 || !validTeamSize(np / 1000))
        return -1;
    const int playersPerTeam = np / 1000;
    // A Plain format keeps pnts and qta out of the code, and fmt = -1 yields 1000 x size - 1, the
    // no-format code. For two players, fmt 8 (quota) with scheme 2 and the box ticked gives 2000 +
    // 8 + 200 + 400 = 2608; unticked it gives 2208.
    const int code = np + fmt;
    switch (formatKind(playersPerTeam, fmt)) {
    case FormatKind::Points: return code + 100 * pnts;
    case FormatKind::Quota: return code + 100 * pnts + (qta ? 400 : 0);
    case FormatKind::Plain: break;
    }
    return code;
}

int rowFormatCode(int playersPerTeam, const FormatRowState& row)
{
    // pointsIndex -1 (no scheme chosen) becomes pnts 0, so the code then carries no points option.
    return CalcFmt(1000 * playersPerTeam, row.formatIndex, row.pointsIndex + 1, row.quotaTicked);
}

FormatRowState DecidePoints(int playersPerTeam, FormatRowState row, int dbde, bool offerQuota)
{
    const FormatKind kind = formatKind(playersPerTeam, row.formatIndex);
    // Plain also covers formatIndex -1. Clearing the points and quota state here means
    // rowFormatCode stores no option for such a row.
    if (kind == FormatKind::Plain) {
        row.pointsShown = false;
        row.pointsIndex = -1;
        row.quotaShown = false;
        row.quotaTicked = false;
        return row;
    }
    row.pointsShown = true;
    // A newly shown points combo starts on the first scheme; a scheme already chosen is kept.
    if (row.pointsIndex < 0)
        row.pointsIndex = 0;
    const bool quota = kind == FormatKind::Quota && offerQuota;
    row.quotaShown = quota;
    // Options 5..8 are the quota variants, so the stored option decides the tick. The 1 passed
    // when the user picks a format leaves the box unticked.
    row.quotaTicked = quota && dbde >= 5;
    return row;
}

DecodedFormat decodeFormatCode(std::optional<int> code, int playersPerTeam)
{
    DecodedFormat decoded;
    if (!code)
        return decoded;
    const int c = *code;
    const int index = c % 100;
    // The remainder 99 of a no-format code (1999 for two players) lies past every list and gives
    // -1.
    decoded.row.formatIndex = index >= 0 && index < formatList(playersPerTeam).size() ? index : -1;
    // Integer division truncates: 2608 for two players gives 6, and 1999 gives 0 because -1 / 100
    // is 0.
    decoded.option = (c - 1000 * playersPerTeam) / 100;
    decoded.row = DecidePoints(playersPerTeam, decoded.row, decoded.option, true);
    if (decoded.row.pointsShown) {
        // Schemes 5..8 are schemes 1..4 played as quota; a code without a scheme leaves the combo empty.
        int scheme = (c % 1000) / 100 - 1;
        if (scheme >= kPointsSchemeCount)
            scheme -= kPointsSchemeCount;
        decoded.row.pointsIndex = scheme >= 0 && scheme < kPointsSchemeCount ? scheme : -1;
    }
    return decoded;
}

bool DecideTeamHdcpPanel(int playersPerTeam, const std::array<FormatRowState, kFormatRowCount>& rows)
{
    // Row 6 takes no part in the team-format test.
    for (int row = 0; row < kFormatRowCount - 1; ++row)
        if (needsTeamHandicap(playersPerTeam, rows[row].formatIndex))
            return true;
    // With one player needsTeamHandicap is always false, so the panel stays hidden. From two
    // players up, a shown and ticked quota box in any of the six rows shows it, and unlike the
    // loop above this test includes row 6.
    if (playersPerTeam < 2)
        return false;
    return std::any_of(rows.begin(), rows.end(), [](const FormatRowState& row) {
        return row.pointsShown && row.quotaShown && row.quotaTicked;
    });
}

bool quotaBaseShown(const std::array<FormatRowState, kFormatRowCount>& rows)
{
    // There is no team-size test here, so a single player's ticked quota box shows the quota base
    // even though the team handicap panel stays hidden.
    return std::any_of(rows.begin(), rows.end(),
                       [](const FormatRowState& row) { return row.quotaShown && row.quotaTicked; });
}

QString quotaInfoText()
{
    // Fixed wording; nothing in it depends on the stored quota base or team size.
    return QStringLiteral(
        "Quota format awards points for gross scores per hole but gives you half your handicap added to your front "
        "nine points and half added to your back nine points. Remember points are issued as negative numbers "
        "allowing different formats to co-exist within a tournament. Half the positive quota base is added to front "
        "and half added to back for scores to hover more closely around zero.");
}

} // namespace pinvale
