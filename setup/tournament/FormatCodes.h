#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The round formats a game may be played in and the one integer, the format code, that stores a round's choice:
// 1000 x players per team + 100 x points option + index in the format list of that team size. Every area that
// reads or writes a format code uses these tables.
namespace pinvale {

inline constexpr int kMinTeamSize = 1;
inline constexpr int kMaxTeamSize = 5;
inline constexpr int kPointsSchemeCount = 4;
inline constexpr int kFormatRowCount = 6;

// The format list of a team size 1..5 (empty for any other size). The last item is always "Custom".
const QStringList& formatList(int playersPerTeam);

enum class FormatKind
{
    Plain,  // neither points nor quota
    Points, // a points format (P)
    Quota,  // a points format that may be played as quota (Q)
};
FormatKind formatKind(int playersPerTeam, int formatIndex);
bool isPointsOrQuota(int playersPerTeam, int formatIndex);

// "Team Score Gross" .. "Team Score Grs Points/Quota": one score per team and hole. None with one player.
bool isTeamScoreFormat(int playersPerTeam, int formatIndex);
// "Team Score Net", "Team Score Net Points" and "Custom": the formats that need a team handicap percent.
bool needsTeamHandicap(int playersPerTeam, int formatIndex);
// Index of "Custom" in the list of the team size, -1 for a size outside 1..5.
int customFormatIndex(int playersPerTeam);
// The stored code of a "Custom" round: 1004, 2013, 3019, 4026, 5030.
int customFormatCode(int playersPerTeam);
// Whether a per-hole code of a Custom round makes the hole a team-score hole.
bool isTeamScoreHoleCode(int playersPerTeam, int holeCode);

// The code of a round with no format chosen; it decodes as no format.
constexpr int noFormatCode(int playersPerTeam)
{
    return 1000 * playersPerTeam - 1;
}

// The four points schemes, as the points combo lists them (leading blanks included). Scheme number = index + 1.
const QStringList& pointsSchemes();

// The quota base combo: "0", "31" .. "40".
const QStringList& quotaBaseItems();
// Item of a stored QUOTABASE: 31..40 their own item, anything else item 0.
int quotaBaseIndex(std::optional<int> stored);
// The number stored for an item; 0 when none is chosen.
int quotaBaseValue(int itemIndex);

// np: 1000 x players per team; fmt: format index; pnts: points scheme number (item index + 1, 0 when none);
// qta: the quota box. -1 when np is not 1000..5000 in steps of 1000.
int CalcFmt(int np, int fmt, int pnts, bool qta);

// One format row of the editor: the combos' item indexes (-1 none) and what is shown and ticked.
struct FormatRowState
{
    int formatIndex = -1;
    int pointsIndex = -1;
    bool pointsShown = false; // points combo and its label
    bool quotaShown = false;  // quota box and its label
    bool quotaTicked = false;
};

// The code a row stores for a team size.
int rowFormatCode(int playersPerTeam, const FormatRowState& row);

// Shows or hides the points and quota controls of one row for its format. dbde: the stored points option (1 when
// the user changes the format); offerQuota: whether the quota box may be offered.
FormatRowState DecidePoints(int playersPerTeam, FormatRowState row, int dbde, bool offerQuota);

// A stored code (empty for NULL) decoded into the row it shows for a team size: format index (-1 when none or
// past the list), points item, quota tick and what DecidePoints shows for it.
struct DecodedFormat
{
    int option = 0; // the stored points option: 0 none, 1..4 the schemes, 5..8 the same as quota
    FormatRowState row;
};
DecodedFormat decodeFormatCode(std::optional<int> code, int playersPerTeam);

// The team handicap panel: shown when one of rows 1..5 needs a team handicap, or with two or more players when
// some row shows its points combo with a shown, ticked quota box. When hidden the team handicap goes back to "Full".
bool DecideTeamHdcpPanel(int playersPerTeam, const std::array<FormatRowState, kFormatRowCount>& rows);

// The quota base combo and its label are shown while any shown quota box is ticked.
bool quotaBaseShown(const std::array<FormatRowState, kFormatRowCount>& rows);

// The text of "Quota Info".
QString quotaInfoText();

} // namespace pinvale
