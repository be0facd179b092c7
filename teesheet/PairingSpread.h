#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pinvale::teesheet {

inline constexpr int kSpreadMaxTeams = 161;
inline constexpr int kSpreadMaxRounds = 24;

// Whether the spread is offered (UpdateSpreadButton).
struct SpreadShape
{
    bool roundRobin = false;
    bool leagueNight = false;
    int leagueRoundChosen = 1;
    bool leagueHasDivisions = false;
    int rounds = 1;         // the tournament's rounds, or the league's on a league night
    int playersPerTeam = 1;
    int xsome = 4;
    int roundShown = 1;

    int per() const { return playersPerTeam > 0 ? xsome / playersPerTeam : 0; }
};
// Before counting the teams: can the spread be offered at all?
bool spreadPossible(const SpreadShape& shape);
// With the number of round-1 teams: is the button shown?
bool spreadOffered(const SpreadShape& shape, int teams);

// The button's caption.
QString spreadButtonCaption(bool leagueNight);
// A league round without divisions that has no stored order: the season has not been made yet.
QString noSeasonScheduleText();
// The question's opening text (ending in a blank line).
QString spreadIntroText(const SpreadShape& shape);
// The refusal when the teams do not fill whole groups; empty when they do.
QString spreadRefusalText(const SpreadShape& shape, int teams);
// The question after the intro.
QString spreadQuestionText(const SpreadShape& shape);

// The cost of a grouping: largest pair count × mean pair count over the pairs that met, kept as a fraction so
// that costs compare exactly. No pair met: 999999999.
struct SpreadCost
{
    std::int64_t numerator = 999999999;
    std::int64_t denominator = 1;

    friend bool operator<(const SpreadCost& a, const SpreadCost& b)
    {
        return a.numerator * b.denominator < b.numerator * a.denominator;
    }
};

struct SpreadResult
{
    // groups[r][t]: the group (from 0) of team t (list position) in round r (from 0).
    std::vector<std::vector<int>> groups;
    // orders[r][t]: the tee order of team t in round r + 1.
    std::vector<std::vector<int>> orders;
    std::int64_t trialSwaps = 0;
    std::int64_t passes = 0;
};

// The search: n teams (in round-1 tee order), `per` teams a group, `rounds` rounds. In twosomes (matches of two
// teams) a result that brings a pair together again before every pair has met as often gives way to the round-robin
// order: every pair once in each n - 1 rounds, round 1 as the field tees off.
SpreadResult spreadPairings(int teams, int per, int rounds);
// The tee orders of a grouping: group by group, odd rounds from 1 up, even rounds from n down.
std::vector<std::vector<int>> spreadOrders(const std::vector<std::vector<int>>& groups, int per);

} // namespace pinvale::teesheet
