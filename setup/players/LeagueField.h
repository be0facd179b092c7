#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// A closed league round's main-event field from the league roster (importleague): every team code of the league
// gets a team, its roster players at their positions and blank entries for the players and teams it lacks.
namespace pinvale::players {

class FieldService;

// One roster row of the league (LGSCORE), with the player's name and sex from PLAYERS.
struct LeagueRosterRow
{
    int plyerid = 0;
    int teamCode = 0;
    int position = 1; // 1, 10..13
    QString name;
    bool female = false;
};

// The league's shape, as the tournament editor holds it.
struct LeagueShape
{
    bool divisions = false;
    int divs = 0, teamsPerDivision = 0, teams = 0;
};

// The code past the last team: with divisions (divs - 1) * 10 + teams per division; without, the full divisions
// times 10 plus the teams left over.
int leagueCodeLimit(const LeagueShape& shape);
// The codes walked, 0 up to the limit, skipping each division's unused codes when divisions hold fewer than 10.
std::vector<int> leagueTeamCodes(const LeagueShape& shape);

// One entry to add: a roster player, or a blank (plyerid 0).
struct PlannedEntry
{
    int plyerid = 0;
    QString name;
    bool female = false;
    int team = 0;
    int position = 1;
};

struct LeagueFieldPlan
{
    std::vector<PlannedEntry> entries; // team by team, each in position order
    std::vector<LeagueRosterRow> unplaced; // outside the codes walked, a position past the team size, or repeated
};
// Places every roster row at its team code and position; blanks fill the rest of each walked code's team.
LeagueFieldPlan planLeagueField(const std::vector<LeagueRosterRow>& roster, const LeagueShape& shape,
                                int playersPerTeam);

// "Not placed: ..." naming each row by name, team code and position; empty when every row was placed.
QString unplacedMessage(const std::vector<LeagueRosterRow>& unplaced);

// The roster of league `league` (its players' rows, team rows excluded), by team code and position.
std::optional<std::vector<LeagueRosterRow>> readLeagueRoster(TDM& dm, int league, QString* error = nullptr);

struct LeagueFieldOutcome
{
    int added = 0;
    std::vector<LeagueRosterRow> unplaced;
};
// importleague: builds the main event's field of `field`'s tournament as one unit. Blank entries take non-member
// ids above every id the tournament or the roster holds. `teeOrder` runs last in the same unit: it puts the teams in
// the tee order of the night's league round. Without it nothing is built and `error` is kNoLeagueNightOrder.
std::optional<LeagueFieldOutcome> importleague(TDM& dm, FieldService& field, int league, const LeagueShape& shape,
                                               int playersPerTeam, QString* error,
                                               const std::function<bool(QString* error)>& teeOrder);

// Why a league night's field is not built when the program has no orderer for its tee order.
inline const QString kNoLeagueNightOrder =
    QStringLiteral("The program cannot put the league night's teams in their round's tee order.");

} // namespace pinvale::players
