#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pinvale::teesheet {

// A league team's number: division × 10 + team within the division (both from 0).
inline int leagueTeamCode(int division, int team)
{
    return division * 10 + team;
}

// The division pairs (P, Q) a league round of `type` 1 or 2 pairs in `cycle`; empty when the league's number of
// divisions has none (type 0 plays within each division and has none either).
std::vector<std::pair<int, int>> divisionPairs(int divisions, int type, int cycle);

// DivisionSchedule: the league team codes of a round of `type` on base row `row` in `cycle`, in tee order, so that
// every two consecutive orders (0-1, 2-3, …) are one match. Nothing when the set-up has no matches.
std::optional<std::vector<int>> DivisionSchedule(int type, int row, int cycle, int teamsPerDivision, int divisions);

// Where league round n (1 up) of a season stands: its type (R1 .. R24), its row of the base table and its cycle.
struct LeagueRoundPlace
{
    int type = 0;
    int row = 0;
    int cycle = 0;
};
// The place of round n, or a message naming what keeps the round from being placed (a round above 24, a match
// type outside 0-2).
std::optional<LeagueRoundPlace> leagueRoundPlace(const std::vector<int>& roundTypes, int round, int teamsPerDivision,
                                                 QString* problem = nullptr);

// The tee order of league round n with divisions; nullopt with the message when no team is placed.
std::optional<std::vector<int>> leagueRoundOrder(const std::vector<int>& roundTypes, int round, int teamsPerDivision,
                                                 int divisions, QString* problem = nullptr);

// Season view names: trimmed ("Dummy" when empty); with more than two players per team the last name alone (before
// the comma, or after the last blank), else the blank after the comma dropped.
QString seasonName(const QString& name, int playersPerTeam);
// A league team code whose slot holds no player (no entry, or only blank ones): no team at all.
bool emptySlot(const std::map<int, QStringList>& playersByTeam, int team);
// One line per match of a round's tee order: each team's players joined by "-", the two teams by " VS ". An empty
// slot reads "bye"; two empty slots make no line.
QStringList seasonMatchLines(const std::vector<int>& order, const std::map<int, QStringList>& playersByTeam,
                             int playersPerTeam);

} // namespace pinvale::teesheet
