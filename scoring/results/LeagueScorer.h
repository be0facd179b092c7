#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// A league night scored in points (tenths: 10 is one point): against the field by place, or head to head between
// the teams paired in tee order, hole by hole for the team rows and the players of equal position. Pure: the
// results form and the scrolling leader board feed it the same rows and show the same nodes.
namespace pinvale::results {

inline constexpr int kLeagueEmptyHole = 99;
inline constexpr int kLeagueEmptyTotal = 999;
inline constexpr int kLeaguePositions = 4; // players A to D are compared
inline constexpr int kReturnNetNoScore = 90; // RETURNNET's value for a hole without a score

// The page's options, as the combo indexes the league stores (-1: no selection).
struct LeagueOptions
{
    int points = 0;    // team points per hole: 0 "Nothing", 1 per hole, 2 per hole with halves, 3 per hole up
    int extras = 0;    // extra team match points: 0 "Nothing", 1..6 match or score, 7 nassau
    int medal = -1;    // against the field: 0..3 for thru last place, 1/2, 1/3, 1/4 of the field
    int abcPoints = 0; // the same for the player matches
    int abcExtras = 0;
    bool abcNet = false;    // player matches on the net rows ("Net")
    bool abcOffLow = false; // ... or on the gross rows, net off the lower handicap
    int playersPerTeam = 1; // one-player teams have no player matches: their options count as not chosen

    bool teamChosen() const { return points > 0 || extras > 0; }
    bool playerChosen() const { return playersPerTeam > 1 && (abcPoints > 0 || abcExtras > 0); }
    bool fieldChosen() const { return medal >= 0; }
    bool anyChosen() const { return teamChosen() || playerChosen() || fieldChosen(); }
    // The player lines come from the net rows (else the gross rows).
    bool netRows() const { return abcNet && !abcOffLow; }
};

// One top node's values: what is posted for each side, and the parts it was made of.
struct TLeagObj
{
    int t0_tm = 0;
    int t0_score = 0;
    int t2_tm = 0;
    int t2_score = 0;
    int a0_score = 0, b0_score = 0, c0_score = 0, d0_score = 0;
    int a2_score = 0, b2_score = 0, c2_score = 0, d2_score = 0;
    int x0_score = 0;
    int y0_score = 0;
    int x2_score = 0;
    int y2_score = 0;
    bool matchplay = false;
    bool bye = false; // side two is an empty team slot: it has no season row and nothing of it is posted
};

// Holes 1..18 and the total (kLeagueEmptyHole / kLeagueEmptyTotal when empty), and the line as shown.
struct HoleLine
{
    std::array<int, 19> values{};
    QString text;
};

using Holes = std::array<std::optional<int>, 18>;

// A side's line: "  <:" (side one) or "  >:" then each hole padded to three, " " before holes 1, 4, 7, 10, 13 and
// 16, "." before the others, and "   " + total or "  DNF". With strokes given, `netHoles` are the holes less the
// strokes (90 for no score); the line then starts with the strokes and the total is the sum of the scored holes.
HoleLine BuildHoleLine(bool firstSide, const Holes& holes, std::optional<int> total, int strokes = 0,
                       const std::optional<std::array<int, 18>>& netHoles = std::nullopt);

struct MatchPoints
{
    int one = 0;
    int two = 0;
};

// The points of one compared pair of lines under a per-hole option (0..3) and an extra option (0..7).
MatchPoints ScoreLines(int perHole, int extra, const std::array<int, 19>& one, const std::array<int, 19>& two);

// Position 0 (the team rows, team options) or 1..4 (players A..D, player options): fills the position's two
// scores and the derived team and player totals.
void ScoreLeagueMatch(int position, const LeagueOptions& options, const HoleLine& one, const HoleLine& two,
                      TLeagObj& node);

// What each side posts: the team match, the player matches, or both added.
void SetNodeTotals(const LeagueOptions& options, TLeagObj& node);

// Against the field with divisor k (1..4): n = count / k, place p gets n - p + 1 points while p <= n. Entries
// removed from the game or without a total have no real place and get 0.
int FieldPoints(int count, int k, int place, bool removed, bool hasTotal);

// One player of a league team as read for the match (absent: the position is not filled).
struct LeaguePlayer
{
    bool present = false;
    int playerId = 0;
    QString name;
    std::optional<int> handicap;
    Holes holes{};
    std::optional<int> total;
};

// One team of the league round: its summary row and players A..D.
struct LeagueTeam
{
    int team = 0;
    int teeOrder = 0; // the first player's tee order, else the team's lowest
    Holes holes{};
    std::optional<int> total;
    std::array<LeaguePlayer, kLeaguePositions> players;

    // A league slot that holds no player (only blank entries): no team.
    bool emptySlot() const;
};

// Consecutive teams in tee order (then team code) form the pairs; a last team without a partner has none. Two
// empty slots make no pair; a team against an empty slot has a bye, the empty slot always side two.
std::vector<std::pair<LeagueTeam, LeagueTeam>> PairTeams(std::vector<LeagueTeam> teams);

struct LeagueNode
{
    QString text;
    std::vector<QString> children;
    TLeagObj obj;
    QString nameOne, nameTwo; // the sides' players, as messages name the teams
};

// A player's holes less `strokes`, as the database computes them (90 for no score); empty when it failed.
using NetHolesFn = std::function<std::optional<std::array<int, 18>>(int playerId, int strokes)>;

// One pairing node: lines, strokes (by the handicap difference, off the lower handicap), scores, texts. Against an
// empty slot (a bye) the team is scored as in any match, but the node reads "bye" for side two and shows side
// one's lines alone.
// Empty with `error` when the net holes of a player could not be read.
std::optional<LeagueNode> BuildPairingNode(const LeagueTeam& one, const LeagueTeam& two, const LeagueOptions& options,
                                           bool showHandicaps, const NetHolesFn& netHoles, QString* error = nullptr);

// A side's label: the captain's name for one-player teams, else the players' last names; each with its handicap
// while handicaps are shown; joined by "/".
QString SideLabel(const LeagueTeam& team, int playersPerTeam, bool showHandicaps);
// A player's short label: last name (with handicap while shown).
QString ShortLabel(const LeaguePlayer& player, bool showHandicaps);

// An entry ranked in the main event, for the points against the field.
struct FieldEntry
{
    int team = 0;
    int place = 0;
    bool removed = false;
    bool hasTotal = true;
    QString name; // the player line as shown, or the members' last names joined by "/"
};

std::vector<LeagueNode> BuildFieldPointsNodes(const std::vector<FieldEntry>& entries, int k);

} // namespace pinvale::results
