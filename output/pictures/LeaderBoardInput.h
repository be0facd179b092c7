#pragma once

#include "core/database/Domain.h"
#include "scoring/entry/PictureLines.h"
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

// One player line of a ranked game (modes 6 and 7).
struct ResultLine
{
    int ppt = 1;
    int capt = 1; // 1 the entry's first player, 10 every other
    int tourn_no = 0;
    int total = results::DNF_MARK;
    int team_no = 0;
    int place = 0;
    QString pn;
    int pid = 0;
    std::array<int, 6> rtot{};
    qint64 tamount = 0; // cents
    qint64 pamount = 0; // cents
    QString game_name;
    QString eventdate;
    QString placestr;
    bool rmvd = false;
};

// One player line per named member of every ranked entry, in the entries' order.
std::vector<ResultLine> resultLines(const std::vector<results::TTObj>& entries, const QString& gameName,
                                    const QString& eventDate);

// One line of the winnings breakdown (mode 10): `evcnt` 0 marks a detail line under its player.
struct WinningsLine
{
    QString place;
    QString name;
    QString money;
    int evcnt = 0;
};

struct LeaderBoardOptions
{
    bool smallFont = false;
    bool forceTwoColumns = false;
    bool showAmounts = true;       // "Display dollar amounts"
    bool moneyWinnersOnly = false; // "List money winners only"
    bool excludeRemoved = false;   // "Exclude removed players from report"
    bool negateScores = false;     // "Display Scores * (-1) ..for positive points"
    bool showHandicaps = true;     // "Display Handicaps on the report"
    bool showIndexes = true;       // "Display Hdcp Indexes on the report"
};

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
    LeaderBoardOptions options;
    std::array<int, 18> strokeIndexes{}; // mode 11: CAP1..CAP18 of score entry's course

    std::vector<ResultLine> results;           // modes 6, 7
    std::vector<QStringList> moneyGrid;        // mode 8: the merged money grid, heading row first
    std::vector<results::ZTObj> skins;         // mode 9
    std::vector<WinningsLine> winnings;        // mode 10
    std::vector<scoring::JPGOBj> holes;        // mode 11
    std::vector<teesheet::TTObj> roster;       // mode 12

    int lineCount() const;
};

} // namespace pinvale::output
