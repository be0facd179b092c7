#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/ScoreHighlight.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// What score entry reads about a tournament besides its score rows: its games, the courses a round is played on,
// whether its cards were entered as totals, and a team's captain.
namespace pinvale::scoring {

// One game of the tournament (an EVENT row).
struct GameInfo
{
    int game = kMainEvent;
    QString name;
    int startRound = 1, playersPerTeam = 1, rounds = 1, flights = 1;
    int blind = 0, multCourse = 1, niner = 0;
    std::array<int, 6> frontOrBack{}; // F_OR_B1..6
    std::array<int, 6> formats{};     // R1_FORMAT..R6_FORMAT

    bool choosable() const { return blind != 2; }
};

// The games 0, 1, 2, ... up to the first number without a row; empty when the main event has none.
std::vector<GameInfo> readGames(TDM& dm, const TournamentKey& key, QString* error = nullptr);

struct CourseInfo
{
    int id = 0;
    QString name;
    double rating = 0;
    int slope = 0;
    std::array<int, 18> par{};
    std::array<int, 18> cap{};

    int totalPar() const;
};

// The courses of a round's course groups 1..4 and the tournament's league, read once per round.
struct RoundCourses
{
    int round = 1;
    int groupCount = 1; // 1 unless the round is played on two or more course groups
    int league = NO_LEAGUE;
    std::array<std::optional<CourseInfo>, 4> groups;

    // The course of a row's group (a group above the count, or the mixed group 5, plays group 1's course).
    const std::optional<CourseInfo>& courseOf(int group) const;
    // Par tables of groups 1..4; a group without a course takes group 1's pars.
    ParTables parTables() const;
};

std::optional<RoundCourses> readRoundCourses(TDM& dm, const TournamentKey& key, int round, QString* error = nullptr);

// The league teams (T0_TM) of a round whose slots hold no player; empty when the read failed.
std::vector<int> emptyLeagueSlots(TDM& dm, const TournamentKey& key, int round);

// True when any card of the tournament holds a total but neither hole 1 nor hole 10.
bool cardsEnteredAsTotals(TDM& dm, const TournamentKey& key);

// The captain's name of team `team` in game `game`; empty when none.
QString captainName(TDM& dm, const TournamentKey& key, int game, int team);

} // namespace pinvale::scoring
