#pragma once

#include "core/database/Domain.h"
#include "core/database/SkinProcedure.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace pinvale::results {
class SkinHoleSource;
}

namespace pinvale::output {

// What one fill of the skins window asks of the skins procedures.
struct SkinsGridRequest
{
    TournamentKey key;
    int game = 0;
    int round = 1;
    int courseGroups = 1;
    bool spanning = false;
    int flightPosition = 0; // 0 the total field, 1.. the flight choice's position
    bool gross = false, net = false;
    int netKind = 1;        // 1 net, 2 half net
    bool teamSkins = false; // the tournament's team skins (the main event's team grid)
    int playersPerTeam = 1;
    std::function<QString(int group)> courseText;        // the round's course of a group
    std::function<QString(int group, int hole)> holePar; // its par of a hole
};

// The two grids as the window shows them: row 0 the headings. Individual: Hole, Gross Skin, Scre, separator,
// Hole, Net Skin, Scre. Team: Hole, Team Skin, Scre.
struct SkinsGrids
{
    std::vector<std::array<QString, 7>> individual;
    std::vector<std::array<QString, 3>> team;
    int procedureCalls = 0;
    QString error; // a procedure call the database refused; the grids hold what was filled before it
};

inline const QString kNotSelected = QStringLiteral("  Not selected");

// Fills both grids hole by hole from the game's gross, net and team skins procedures.
SkinsGrids fillSkinsGrids(results::SkinHoleSource& source, const SkinsGridRequest& request);

} // namespace pinvale::output
