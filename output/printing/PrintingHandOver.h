#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/PictureLines.h"
#include "scoring/results/MgRepObj.h"
#include "scoring/results/Ranking.h"
#include "scoring/results/ResultCommands.h"
#include "scoring/results/SkinsCalculator.h"
#include "teesheet/PairingTree.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pinvale::output {

// A row of a money grid after its heading row (first cell, amount; an empty cell has none) and a tree node in
// order (level 0 at the top), as the results form hands them over.
using GridLine = results::ReportGridRow;
using TreeLine = results::ReportTreeLine;

// Everything an opener hands to the results printing dialog. The lists of modes 9 to 12 stay with the opener: the
// dialog and its reports only read them while the dialog is open.
struct PrintingHandOver
{
    int whichone = 1;          // mode 1 .. 12
    TournamentKey key;         // plyfld, plyfldno
    QString game_name;
    int tourn_no = 0;
    int rndsfin = 0;           // rounds finished (9: skins rounds; 11, 12: the round)
    int st_rnd = 1;            // first round (11, 12: the round)
    int num_rnds = 0;
    int roundofInterest = 0;   // mode 7: 0 every game, 1 .. 6 the games ending or standing at that round
    int evidx = 0;             // game number in picture file names
    int thenet = 0;            // mode 11: 0 gross, 1 net, 2 half net
    int strthole = 1, endhole = 18; // mode 11
    bool shotgun = false;      // mode 12
    bool emailShown = false;   // "Email jpegs to member participants" shown (modes 6 .. 12)
    bool parRelative = false;  // the results form's "Par relative Results"

    std::vector<results::TTObj> entries; // modes 1, 6, 7: ranked and paid entries
    std::vector<GridLine> grid;          // modes 2, 3, 4, 8: the money grid's rows after the heading
    std::vector<TreeLine> tree;          // modes 2, 3: skins tree; 5: merged-pay details tree
    QString mergedRoundText;             // mode 4: the merged-pay round choice (empty for its first entry)
    QString mergedFilterCaption;         // mode 4: the merged-pay filter button's caption

    std::span<const results::ZTObj> skinsWinners;     // mode 9 (sklist)
    std::span<const results::TMgRepObj> mergedDetails; // mode 10 (mglist)
    std::span<const scoring::JPGOBj> holeLines;        // mode 11
    std::span<const teesheet::TTObj> roster;           // mode 12 (pList)
    std::array<int, 18> strokeIndexes{};               // mode 11: CAP1..CAP18 of score entry's course
    results::CatalogueWalk* catalogue = nullptr;       // mode 7: the results form's game list, walked by the pictures
};

} // namespace pinvale::output
