#pragma once

#include "members/review/HandicapFigures.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// A handicap list of the review's league list: a league, or the club's tournament list (id -1) with the settings
// row's formula.
struct TInFLeagueObj
{
    QString name;
    int id = -1;
    int kl = 20; // keep last
    int ht = 12; // highs removed
    int lt = 0;  // lows removed
    int mf = 0;  // MFORMAT; 1 = open league

    HandicapFormula formula() const { return {kl, ht, lt}; }
    bool everyMember() const { return id < 0 || mf == 1; }
};

// A player of the review's player list.
struct TPlyrObj
{
    QString name;
    int pid = 0;
    std::optional<double> dex;
};

// Every league in table order, then "Tournament"; empty on a database error.
std::optional<std::vector<TInFLeagueObj>> readLeagueItems(TDM& dm, QString* error = nullptr);

// The active members (DELETED 0 or empty) by name: all of them for the tournament list and an open league, those on
// the league's roster (LGSCORE) otherwise.
std::optional<std::vector<TPlyrObj>> readPlayerItems(TDM& dm, const TInFLeagueObj& list, QString* error = nullptr);

// One member by id (deleted or not, as the membership screen had it current); empty when there is none.
std::optional<TPlyrObj> readPlayer(TDM& dm, int id, QString* error = nullptr);

// The member a player list shows: `current` when on the list, else its first entry; empty for an empty list.
std::optional<int> playerToShow(const std::vector<TPlyrObj>& players, int current);

} // namespace pinvale
