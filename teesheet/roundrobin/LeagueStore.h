#pragma once

#include "core/database/Domain.h"

#include <optional>
#include <utility>
#include <vector>

class QString;

namespace pinvale {
class TDM;
struct TournamentFields;
} // namespace pinvale

namespace pinvale::teesheet {

// The match type of every league round of a league (LEAGUE.R1 .. R24; an empty value reads 0).
std::optional<std::vector<int>> leagueRoundTypes(TDM& dm, int league, QString* error = nullptr);
// The stored order of league round n of a league without divisions: (T0_TM, ORDn) of each team that has one, by
// order.
std::optional<std::vector<std::pair<int, int>>> storedLeagueOrders(TDM& dm, int league, int round,
                                                                   QString* error = nullptr);

// A league night as the tournament holds it: its key, its league and how the league's teams are laid out.
struct LeagueNight
{
    TournamentKey key;
    int league = NO_LEAGUE;
    bool divisions = false;
    int divisionCount = 1, teamsPerDivision = 0;
};
LeagueNight leagueNightOf(const TournamentFields& f);

// The tee orders of league round n: (team, order) of each team the round places. With divisions worked out from the
// round's match type (orders from 1), without them the order stored for the round (ORDn). Nothing for a league
// without divisions whose season has no schedule yet; nullopt with the message when the round places no team.
std::optional<std::vector<std::pair<int, int>>> leagueRoundTeeOrders(TDM& dm, const LeagueNight& night, int round,
                                                                     QString* error = nullptr);
// Writes league round n's orders as the tee orders of the night's tournament round `teeRound` (SPTTUP). Not
// committed.
bool applyLeagueRoundOrder(TDM& dm, const LeagueNight& night, int round, int teeRound, QString* error = nullptr);

// Hands applyLeagueRoundOrder to the players screen, which runs it on the night's own league round as soon as it
// has built a night's field.
void registerLeagueNightOrder();

} // namespace pinvale::teesheet
