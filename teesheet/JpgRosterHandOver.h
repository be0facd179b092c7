#pragma once

#include "core/database/Domain.h"
#include "teesheet/PairingTree.h"

#include <QString>

#include <vector>

namespace pinvale::teesheet {

// What the tee sheet's "JPG Report" hands to the results printing dialog, by value.
struct JpgRosterHandOver
{
    QString game_name = QStringLiteral("Tee Roster");
    bool emailBoxShown = true;
    int whichone = 12;
    int rndsfin = 1, st_rnd = 1;
    bool shotgun = false;
    TournamentKey key;
    std::vector<TTObj> pList;
};

inline JpgRosterHandOver jpgRosterHandOver(const PairingTree& tree, int round, bool shotgun, const TournamentKey& key)
{
    JpgRosterHandOver value;
    value.rndsfin = value.st_rnd = round;
    value.shotgun = shotgun;
    value.key = key;
    value.pList = CopyTreeToList(tree);
    return value;
}

} // namespace pinvale::teesheet
