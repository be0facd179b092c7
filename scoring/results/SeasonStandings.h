#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The league's season table: the round points its rounds posted, summed over a range of rounds, teams by total.
// Pure: the results form and the scrolling leader board show the same nodes.
namespace pinvale::results {

inline constexpr int kSeasonRounds = 24;

// One top node's values.
struct TSeasonObj
{
    int t0_tm = 0;
    int t0_score = 0; // the season total in tenths
    int t1_score = 0;
    int t2_score = 0;
    int t3_score = 0;
    int t4_score = 0;
};

// A team's season row: points of rounds 1..24 in tenths (empty: nothing posted), and its players' names by
// position (captain, then the second to the fourth player; empty where the league holds none).
struct SeasonTeam
{
    int team = 0;
    std::array<std::optional<int>, kSeasonRounds> rounds{};
    std::array<QString, 4> names;
};

struct SeasonNode
{
    QString text;
    QString child;
    TSeasonObj obj;
};

// Nothing when the range can be calculated, else the message that says why not.
std::optional<QString> seasonRangeProblem(std::optional<int> start, std::optional<int> end);

// "Season Standing (Round s thru Round e)".
QString seasonHeading(int start, int end);

// A team's name in the standings: the captain's name for one-player teams, else the last names of the players the
// league holds, joined by "/".
QString seasonTeamName(const SeasonTeam& team, int playersPerTeam);

// The teams by total over rounds start..end, descending, equal totals by team code; a round without points counts
// 0. Each node: name + " ... (" + total + ")", its child the round points joined by "|".
std::vector<SeasonNode> seasonStandings(const std::vector<SeasonTeam>& teams, int start, int end, int playersPerTeam);

} // namespace pinvale::results
