#pragma once

#include <optional>
#include <utility>
#include <vector>

class QString;

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {

// The match type of every league round of a league (LEAGUE.R1 .. R24; an empty value reads 0).
std::optional<std::vector<int>> leagueRoundTypes(TDM& dm, int league, QString* error = nullptr);
// The stored order of league round n of a league without divisions: (T0_TM, ORDn) of each team that has one, by
// order.
std::optional<std::vector<std::pair<int, int>>> storedLeagueOrders(TDM& dm, int league, int round,
                                                                   QString* error = nullptr);

} // namespace pinvale::teesheet
