#pragma once

#include "core/database/Domain.h"
#include "setup/players/PlayersState.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The selects of the players screen: the roster, the member list and the current team's positions, each as SQL
// text from fixed column names with its bound values, and the EVENT settings the screen reads.
namespace pinvale::players {

struct BoundQuery
{
    QString sql;
    QVariantList values;
};

// The roster: the game's entries (net rows of `round`) in team order, with the columns the screen shows.
BoundQuery rosterQuery(const TournamentKey& key, int game, int round);

// "List" of the main event's member list.
enum class Gender { Men, Women, Both };
// Members not yet in the main event (NOT EXISTS on the score key index), by name.
BoundQuery mainMemberQuery(const TournamentKey& key, Gender list);

// "Order By" of a secondary event's member list: by name, handicap, team (or tee) order, or standing.
enum class MemberOrder { Name, Hdcp, Team, Score };
// Main-event players without a team in `game` (net rows of `round`), optionally of one course group (1..4).
BoundQuery secondaryMemberQuery(const TournamentKey& key, int game, int round, MemberOrder order, int courseGroup);

// Positions held in team `team` of the game (gross rows of `round`), ascending.
std::optional<std::vector<int>> teamPositions(TDM& dm, const TournamentKey& key, int game, int round, int team,
                                              QString* error = nullptr);

// The EVENT rows of the tournament's games 0, 1, ... up to the first missing number.
std::optional<std::vector<GameSettings>> readGames(TDM& dm, const TournamentKey& key, QString* error = nullptr);
std::optional<MainSettings> readMainSettings(TDM& dm, const TournamentKey& key, QString* error = nullptr);

// GETRATSLP for each of `rounds` (0 the average over the rounds), in their order; empty where it failed.
std::vector<std::optional<RatingSlope>> readRatings(TDM& dm, const TournamentKey& key, const std::vector<int>& rounds);

// Rounds with standings: distinct rounds whose net rows have a CX0 that is neither empty nor 0.
int roundsWithStandings(TDM& dm, const TournamentKey& key);

} // namespace pinvale::players
