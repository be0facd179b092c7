#pragma once

#include "core/database/Domain.h"
#include "scoring/results/LeagueScorer.h"
#include "scoring/results/SeasonStandings.h"

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The league night's rows in the database: the teams of round 1 with their players, a player's holes less
// strokes, and the round's points in the league's season rows (LGSCORE).
namespace pinvale::results {

// "H_1, H_2, ..., H_18": the hole columns of a score row, for a select.
QString holeList();

// True when a LEAGUE row carries the id.
bool leagueExists(TDM& dm, int leagueId, QString* error = nullptr);

// The teams of round 1 (their summary rows) with players A..D joined where present, from the gross rows or, with
// `netRows`, the net rows. Empty with `error` when the database refused.
std::optional<std::vector<LeagueTeam>> readLeagueTeams(TDM& dm, const TournamentKey& key, bool netRows,
                                                       QString* error = nullptr);

// RETURNNET: the player's round holes less `strokes` (90 where he has no score).
std::optional<std::array<int, 18>> returnNetHoles(TDM& dm, const TournamentKey& key, int round, int playerId,
                                                  int strokes, QString* error = nullptr);

// True when any team of the league holds points above 0 for the round.
std::optional<bool> LeagueRoundPosted(TDM& dm, int leagueId, int round, QString* error = nullptr);

struct PostOutcome
{
    bool stored = false;     // every update ran (and, when asked, the commit succeeded)
    QList<int> missingTeams; // teams the league has no season row for
    QString error;
};

// Writes each node's points into the round's column: side one, and side two of a pairing. Teams without a node
// keep their value. With `commit` the work is committed (commit-retaining) before the outcome is returned.
PostOutcome PostLeagueRound(TDM& dm, int leagueId, int round, const std::vector<TLeagObj>& nodes, bool commit);

// The league's teams (their season rows) with the names of their players by position, in team code order.
std::optional<std::vector<SeasonTeam>> readSeasonTeams(TDM& dm, int leagueId, QString* error = nullptr);

// The teams of the tree's nodes by code, named by their players as the tree names them (an empty slot has no name:
// it is never posted).
std::map<int, QString> teamNames(const std::vector<LeagueNode>& nodes);

// The confirmation of "Post", or what kept it from being stored; a team missing its season row is named by its
// players (`names`).
QString postMessage(int round, bool wasPosted, const PostOutcome& outcome, const std::map<int, QString>& names = {});

} // namespace pinvale::results
