#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QSqlRecord;

namespace pinvale {

// The kind of match of a league round, as stored in LEAGUE.R1 .. R24.
enum class RoundType { DD = 0, XX = 1, CC = 2 };

// One LEAGUE row as the league screen shows and edits it.
struct LeagueSettings
{
    int id = 0;
    QString name;
    int ppt = 1;             // players per team, 1 to 4
    int rnds = 6;            // rounds of the season, 6 to 24
    int divs = 1;            // 1, 2, 4 or 8 (another stored value is stored back as 1)
    int tpd = 6;             // teams per division, 6, 8 or 10 (another stored value is stored back as 6)
    bool useDivisions = true;
    int numTeams = 6;        // the plain number of teams when divisions are not used
    std::array<RoundType, kLeagueRoundCount> roundTypes{};
    int keepLast = 20;
    int hiThrow = 10;
    int loThrow = 0;
    bool openLeague = false;
    int lastRnd = 0;         // written by the tournament editor, read here for the next round
};

// The row as loaded: empty DIVISIONS counts as divisions used, an empty formula as 20/10/0, empty MFORMAT as a
// normal league, and each round's type fitted to the list of its number of divisions.
LeagueSettings leagueSettingsFromRow(const QSqlRecord& row);

// The message that stops storing, switching leagues, leaving and starting a tournament, or none.
std::optional<QString> formulaProblem(int keepLast, int hiThrow, int loThrow);

// The choices that stand in the list of each structure box.
inline constexpr std::array<int, 4> kDivisionChoices{1, 2, 4, 8};
inline constexpr std::array<int, 3> kTeamsPerDivisionChoices{6, 8, 10};
// The stored value of a choice: the chosen value when it is one of the list, else the list's first.
int storedDivisions(int chosen);
int storedTeamsPerDivision(int chosen);

// The teams of the league: DIVS x TPD with divisions, else the plain number.
int leagueTeamCount(const LeagueSettings& settings);

// The round types offered with `divs` divisions ("DD"; "XX" from 2; "CC" from 4), and the legend lines.
QStringList roundTypeItems(int divs);
QStringList roundTypeLegend(int divs);
// A round type kept when it is still offered, else "DD".
RoundType fittedRoundType(RoundType type, int divs);
RoundType roundTypeFromStored(int stored, int divs);

// The round boxes shown: 1 to 6 always, then up to the number of rounds.
int shownRoundBoxes(int rnds);

} // namespace pinvale
