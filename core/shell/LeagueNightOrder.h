#pragma once

#include <functional>

class QString;

namespace pinvale {

class TDM;
struct TournamentFields;

// Puts the teams of a league night (the current tournament's main event) into the tee order of the night's own
// league round, so that score entry, the league matches and the board pair the night by its round of the season
// from the moment its field exists. The tee sheet's folder provides it at program start; the players screen runs it
// inside the change that builds the night's field. Nothing is committed here.
using LeagueNightOrderer = std::function<bool(TDM& dm, const TournamentFields& night, QString* error)>;

void registerLeagueNightOrderer(LeagueNightOrderer orderer);
// The registered orderer; empty while none is.
const LeagueNightOrderer& leagueNightOrderer();

} // namespace pinvale
