#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CataloguePlan.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

class QSqlRecord;

namespace pinvale {
class TDM;
}

// The RESULTS rows of one tournament: what the catalogue is planned from (its EVENT rows and the rounds scored),
// applying a plan (writing only what changes), the game rows and the game list's select.
namespace pinvale::results {

// The main event's results options and what the show reads of its EVENT row (empty values read as 0).
struct MainEventSettings
{
    int rounds = 1;
    int flights = 0;
    bool nineHole = false;
    bool includeFrontBack = false; // FBNINES = 1
    bool parRelative = false;      // RP_RESULTS = 1
    int truncateCurrency = 0;      // TRUNKDOLL
    int roundCurrency = 0;         // ROUNDDOLL
    bool skins = false;            // SKINS = 1
    int netSkins = 0;              // NETSKINS
    bool teamSkins = false;        // TM_SKINS = 1
    bool individualGross = false, individualNet = false;
    std::array<bool, 6> backNine{}; // F_OR_B1..6 = 1
    bool leagueNight = false;       // LEAGUE holds a league: a round of a league
};

struct CatalogueSource
{
    std::vector<CatalogueGame> games;
    MainEventSettings main;
    std::array<int, 9> roundsScored{};
};

// One RESULTS row as the form and the ranking read it.
struct GameRow
{
    int code = 0;
    QString name;
    int purse = 0, places = 0, basePay = 0;
    bool select = false;
    int stRnd = 1, noOfRnds = 0, thernd = 0, rndsFin = 0, ppt = 1;
    std::array<double, 22> percent{}; // P1 .. P22, percent of the purse per place (NULL reads 0)

    bool operator==(const GameRow&) const = default;
};

// RESULTS: the percentage column of a paid place, P1 .. P22 for places 1 .. kPayPlaceCount (empty for any other
// place), for the game row's reading and the pay-row editor alike.
const char* percentColumn(int place);

// The one reading of a game row, for the results form and the leader board alike: the select list of the columns
// it reads, and the row read from a record selected with it. NAME is a display name and comes without surrounding
// blanks; an empty number reads 0, an empty players-per-team 1.
QString gameRowColumns();
GameRow gameRowFrom(const QSqlRecord& record);

// What the game list shows: front and back nines, only the rows ticked "Select", and the merged-pay page's round
// choice (a round, or through a round) and its skins/junk filter.
struct GameListFilter
{
    bool includeFrontBack = false;
    bool onlyChecked = false;
    std::optional<int> mergedRound;
    std::optional<int> mergedThroughRound;
    bool mergedSkinsJunkOnly = false;
};

struct GameListQuery
{
    QString sql;
    QVariantList values;
};

GameListQuery gameListQuery(const TournamentKey& key, const GameListFilter& filter);

// A row of the game list (selected by gameListQuery) as the form's other readers take it: the leader-board picture
// run and the pay break's search for a game of the same places and purse. Empty values read 0.
struct ListedGame
{
    int code = 0;
    int places = 0, purse = 0;
    int stRnd = 0, noOfRnds = 0, rndsFin = 0;
};
ListedGame listedGameFrom(const QSqlRecord& record);

// Rows a plan application wrote.
struct CatalogueWrites
{
    int inserted = 0, updated = 0, deleted = 0;
    int total() const { return inserted + updated + deleted; }
};

class CatalogueRepository
{
public:
    CatalogueRepository(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

    std::optional<CatalogueSource> readSource(QString* error = nullptr) const;
    // CountScoredRounds: per game 0..8 the rounds in which one of its team rows holds a cumulative total.
    std::optional<std::array<int, 9>> countScoredRounds(QString* error = nullptr) const;
    // Deletes and writes as planned, all or nothing (a savepoint). Existing rows get only their name and computed
    // columns, and only when these differ.
    bool apply(const CataloguePlan& plan, CatalogueWrites* writes = nullptr, QString* error = nullptr) const;

    std::optional<GameRow> gameRow(int code, QString* error = nullptr) const;

private:
    bool applyInside(const CataloguePlan& plan, CatalogueWrites& writes, QString* error) const;

    TDM& m_dm;
    TournamentKey m_key;
};

} // namespace pinvale::results
