#pragma once

#include "core/database/Domain.h"
#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultLine.h"
#include "scoring/entry/PictureLines.h"
#include "scoring/results/MgRepObj.h"
#include "scoring/results/Ranking.h"
#include "scoring/results/SkinsCalculator.h"
#include "teesheet/PairingTree.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What the results printing dialog hands to the large-type pages: its mode, fields, options and the lines of that
// mode (the lists of modes 9 to 12 are copies of their owners' records).
namespace pinvale::output {

struct LeaderBoardInput
{
    int whichone = 6;
    TournamentKey key; // plyfld, plyfldno: whose players the pictures are e-mailed to
    QString tournamentName;
    QString game_name;
    int tourn_no = 0;
    int rndsfin = 1;
    int st_rnd = 1;
    int num_rnds = 1;
    int evidx = 1;
    int thenet = 0;
    int strthole = 1, endhole = 18;
    bool shotgun = false;
    int p_perteam = 1;
    int tournamentRounds = 1; // the tournament's rounds (mode 12 shows "Round r" when above 1)
    QDate date;
    PrintOptions options;
    std::array<int, 18> strokeIndexes{}; // mode 11: CAP1..CAP18 of score entry's course

    std::vector<mnObj> results;                // modes 6, 7: the dialog's lines (tl)
    std::vector<GridLine> moneyGrid;           // mode 8: the merged money grid after its heading row
    std::vector<results::ZTObj> skins;         // mode 9
    std::vector<results::TMgRepObj> winnings;  // mode 10
    std::vector<scoring::JPGOBj> holes;        // mode 11
    std::vector<teesheet::TTObj> roster;       // mode 12

    int lineCount() const;
};

struct LeaderBoardRequest;

// The pages' input as the printing dialog holds it when a leader-board command runs: its hand-over, its lines
// (modes 6 .. 8), its date, title and options. `tournamentRounds` is the open tournament's round count.
LeaderBoardInput leaderBoardInput(const LeaderBoardRequest& request, int tournamentRounds);

} // namespace pinvale::output
