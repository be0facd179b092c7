#pragma once

#include <QString>

#include <array>
#include <vector>

// The game catalogue of a tournament (its RESULTS rows) worked out from the games, the rounds scored, the flights
// and the editor's skins boxes: which rows must exist, with their computed columns and the values a new row
// starts with, and which codes must go. Pure: the repository reads the inputs and applies the plan.
namespace pinvale::results {

// One EVENT row of the tournament (games are numbered 0, 1, ... without gaps).
struct CatalogueGame
{
    int number = 0;
    QString name;      // GM_NAME
    int startRound = 1;
    int rounds = 1;
    int playersPerTeam = 1;
    int flights = 0;   // EVENT FLIGHTS
    bool teamSkins = false; // TM_SKINS = 1
    bool teamJunk = false;  // TM_JUNK = 1
};

struct CatalogueInput
{
    std::vector<CatalogueGame> games;   // game 0 first; empty: no main event
    std::array<int, 9> roundsScored{};  // rounds in which game g's team rows hold a cumulative total
    int flightCount = 1;                // the main event's flights, 1 under "use for FL vs FL only"
    std::array<QString, 16> flightNames;
    bool nineHoleTournament = false;    // the main event's NINER
    bool individualGross = false;       // IND_GRS = 1
    bool individualNet = false;         // IND_NET = 1
    bool individualSkins = false;       // SKINS = 1 or NETSKINS >= 1
    // The editor's skins boxes, copied into every new row.
    bool netSkinsBox = false;           // " Net" or "...50% Net"
    bool grossSkinsBox = false;         // "Gross"
};

// A row the catalogue must hold: existing rows take the name and the five computed columns, new rows also the
// starting values below.
struct CatalogueRow
{
    int code = 0;
    QString name;
    int stRnd = 1, noOfRnds = 0, thernd = 0, rndsFin = 0, ppt = 1;
    // Starting values of a new row (the others start at 0, R1..R6 at 1).
    bool netSkins = false, grossSkins = false;
    bool countIt = false; // front- and back-nine rows

    friend bool operator==(const CatalogueRow&, const CatalogueRow&) = default;
};

struct CataloguePlan
{
    // Rows of the tournament with TOURN_NO at or above this are deleted (flights no longer played).
    int deleteFromCode = 10000;
    std::vector<CatalogueRow> rows;
    // Codes to delete, each with its flight rows (code + 10000 i); never a code of `rows`.
    std::vector<int> deleteCodes;
    // The main event's rounds that hold a score, or all its rounds while none does.
    int roundsForFinish = 0;
    bool teamSkins = false; // some game plays team skins
    bool teamJunk = false;
};

CataloguePlan planCatalogue(const CatalogueInput& input);

} // namespace pinvale::results
