#pragma once

#include "output/board/BoardChoice.h"
#include "output/board/BoardPage.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/Ranking.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The league pages of the board that stand on stored results alone: the medal points of a medal-play night from
// the main event's round 1 as the board ranked it, and the season standings from LGSCORE.
namespace pinvale::board {

// The name of a team on the league pages: a one-player team's full name, else the last names joined by "/".
QString leagueTeamName(const QStringList& players);

// league_medalplay: places that score are the entries / `idx`; points (in tenths) = places that score - place + 1
// within them; a removed entry or one without a total scores 0.
BoardPage leagueMedalPage(const std::vector<results::TTObj>& entries, int idx);

// One match of a match-play night as the league scorer leaves it (points in tenths).
struct LeagueMatch
{
    QString firstName, secondName; // the sides' names (leagueTeamName)
    int firstPoints = 0, secondPoints = 0;         // the night's totals
    int firstTeamPoints = 0, secondTeamPoints = 0; // the team match (x0, x2)
    QString firstCaptain, secondCaptain;           // the A players' last names
    // Players A to D compared where either side has the player: last names (empty for a missing player) and points.
    struct Position
    {
        QString firstName, secondName;
        int firstPoints = 0, secondPoints = 0;
    };
    std::vector<Position> positions;
    bool bye = false; // the second side is an empty team slot: the first team's points alone, shown with "bye"
};

// The league scorer's options from the round's stored settings (LEAGUE, overridden by LEAGPARAMS).
results::LeagueOptions leagueOptions(const LeagueRound& league);

// A pairing as read and scored, with the names the night page shows: a one-player team's full name, else the last
// names joined by "/".
LeagueMatch leagueMatch(const results::ScoredPairing& pairing, const results::LeagueOptions& options);

// The league night's rows: the winner first (the first team on equal points), "def.." or "tie..", the team match
// line when team and player points are both on, a line per position when player points are on, an empty row after
// each match; `leaguerows` from the first match. A bye shows the team, its points and "bye" in as many rows.
BoardPage leagueNightPage(const std::vector<LeagueMatch>& matches, bool teamPoints, bool playerPoints);

struct SeasonTeam
{
    int team = 0;
    QString name;      // as the season standings name it
    qint64 tenths = 0; // points of rounds 1 to the league round, an empty round counting 0
};

// LSeasonResults: highest total first, places 1, 2, 2, 4; title: league name + "- thru Round " + round.
BoardPage seasonPage(const QString& leagueName, int endRound, std::vector<SeasonTeam> teams);

// The season of a league through `endRound` from its season rows, a team without some position kept with the
// players it has.
std::optional<std::vector<SeasonTeam>> readSeason(TDM& dm, int league, int endRound, int playersPerTeam,
                                                  QString* error = nullptr);

} // namespace pinvale::board
