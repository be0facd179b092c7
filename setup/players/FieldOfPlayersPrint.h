#pragma once

#include "core/database/Domain.h"
#include "setup/players/Tqrchoofrmprt.h"

#include <QString>

namespace pinvale {
class TDM;
struct TournamentFields;
} // namespace pinvale

namespace pinvale::players {

class PlayersSession;

// The report's values for the game and round the players screen shows; `fields` are the editor's (nullptr
// without a current tournament: no event line, "HDCP Index").
FieldReportData fieldReportData(PlayersSession& session, const TournamentFields* fields);

// "Export Players": one line per player of round 1 of the main event (team rows left out) in roster order, written
// to `path` as a whole or not at all. False with the file name and the system's reason (or the database's text)
// in `error`.
bool exportPlayers(TDM& dm, const TournamentKey& key, const QString& path, QString* error);
QString exportPlayersSuccess(const QString& path);

} // namespace pinvale::players
