#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Ranking one game: score rows in, entries in rank order out, each with its place, tie and removal marks and the
// place text the result grid shows. Lower totals are better in every format. The order is decided here, not by the
// database: total, then each card-off key (an empty value after every value), then team number and position (the
// player id in individual games). An entry without a total ranks after every scored and missed-cut entry.
namespace pinvale::results {

inline constexpr int DNF_MARK = 9997;
inline constexpr int CUT_MARK = 9998;

enum class TieRule
{
    None = 0,         // equal totals share a place
    AllTies = 1,      // every entry a place of its own, in card-off order
    LastPlaceTie = 2, // equal totals share a place within the paid places; beyond them the card-off decides
};

// One player's score row of the ranked round, joined with his team's row, as the score-row source reads it.
struct RankingRow
{
    int team = 0;      // team number in the game; the player id in individual games
    int position = 0;  // position in the team (1 the first player); 0 in individual games
    int playerId = 0;
    QString name;
    std::optional<int> handicap;
    int chTot = 0;                       // 1: missed the cut of the main event
    std::optional<int> total;            // the ranked total; empty: did not finish
    std::vector<std::optional<int>> cardOff; // tie-break keys in order, most significant first
    std::optional<int> otherTotal{};         // the total of the other kind, when the read asked for both
};

struct RankingOptions
{
    int code = 0;            // the game's code
    bool teamGame = true;    // entries are teams (grouped by team number), else single players
    int playersPerTeam = 1;
    TieRule tieRule = TieRule::None;
    int paidPlaces = 0;
    bool parRelative = false;
    bool showHandicaps = false;
    // The leader board's variants: one blank after the ordinal and the tie number, and "All ties" only while the
    // game pays places.
    bool singleBlank = false;
    bool allTiesOnlyWithPaidPlaces = false;
    // A league night: a team whose players all lack a name is an empty slot of the league, no entry at all; in an
    // individual game a blank entry is none either.
    bool leagueSlots = false;
};

// What every ranked entry carries (the result grid's record; the payout fills the money fields).
struct TTObj
{
    int ppt = 1;
    int tourn_no = 0;
    int total = DNF_MARK;
    int team_no = 0;
    int place = 0;
    bool newplace = false;
    int placecount = 0;
    int playercnt = 0;
    QString placestr;
    std::vector<QString> pn; // the players' rows as shown, first player first
    std::vector<int> pid;
    std::array<int, 6> rtot{DNF_MARK, DNF_MARK, DNF_MARK, DNF_MARK, DNF_MARK, DNF_MARK};
    qint64 tamount = 0; // cents
    qint64 pamount = 0; // cents, each player's share
    int ch_tot = 0;
    bool rmvd = false;
};

// Totals of an entry per round 1..6 (empty: no row or no total), keyed by team number or player id.
using RoundTotals = std::array<std::optional<int>, 6>;

struct RankingInput
{
    std::vector<RankingRow> rows;
    std::vector<int> removed;                          // team numbers / player ids removed from the game
    std::vector<std::pair<int, RoundTotals>> roundTotals;
    std::vector<std::pair<int, RoundTotals>> otherRoundTotals{}; // of the other kind, when the read asked for both
};

std::vector<TTObj> rank(const RankingInput& input, const RankingOptions& options);

// The place text of an entry of `place` (-1 removed) after an entry of `previous`.
QString PlaceText(int total, int place, int previous, int chTot, const RankingOptions& options);

// A player's grid text: "   " + name, with "." + handicap while handicaps are shown.
QString playerRowText(const QString& name, const std::optional<int>& handicap, bool showHandicaps);

} // namespace pinvale::results
