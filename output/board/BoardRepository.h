#pragma once

#include "core/database/Domain.h"
#include "output/board/BoardChoice.h"
#include "scoring/results/CatalogueRepository.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// What the board reads for its tournament choice and its cycle, every value bound.
namespace pinvale::board {

// An item of the board's tournament list.
struct TournamentItem
{
    TournamentKey key;
    QString name;
    QString label; // the date in the short date format, " - ", the name
    int league = NO_LEAGUE;
    int leagueRound = 0;
    int ppt = 1;
};

struct TeamSkinsGame
{
    int game = 0;
    int rounds = 0;
    int startRound = 1;
    QString name;
};

struct GameListRequest
{
    TournamentKey key;
    bool frontBack = false;        // "Show Front and Back"
    bool leagueMedalMain = false;  // the main event is always listed
    RoundFilter rounds;
};

// The round in play (the highest round with a hole scored; 0 before any) and the holes each player (by id) has
// played in it.
struct HolesInPlay
{
    int round = 0;
    std::map<int, int> holes;
};

class BoardRepository
{
public:
    explicit BoardRepository(TDM& dm) : m_dm(dm) {}

    std::optional<std::vector<TournamentItem>> tournaments(QString* error = nullptr) const;
    // glob_rndsfin: the highest round with a team total (0 when nothing is scored).
    std::optional<int> lastScoredRound(const TournamentKey& key, QString* error = nullptr) const;
    std::optional<HolesInPlay> holesInPlay(const TournamentKey& key, QString* error = nullptr) const;
    // The main event's row (nothing when there is none; an error in `error`).
    std::optional<MainEventFacts> mainEvent(const TournamentKey& key, QString* error = nullptr) const;
    // getLeagueInfo: a closed league's settings with the round's LEAGPARAMS; nothing for a missing or open league.
    std::optional<LeagueRound> leagueRound(int league, int round, QString* error = nullptr) const;
    // resetQR1: the games ticked for the board, in code order (empty on an error, with `error` set).
    std::optional<std::vector<results::GameRow>> games(const GameListRequest& request, QString* error = nullptr) const;
    // resetIBQDW: the games that play team skins.
    std::optional<std::vector<TeamSkinsGame>> teamSkinsGames(const TournamentKey& key, QString* error = nullptr) const;
    // setUpJunk: the games that play team junk.
    std::optional<std::vector<int>> teamJunkGames(const TournamentKey& key, QString* error = nullptr) const;
    // A team skins row's first round, rounds finished and players per team.
    std::optional<std::array<int, 3>> teamSkinsRounds(const TournamentKey& key, int code,
                                                      QString* error = nullptr) const;
    // getcoursetext: the COURSE name of an id (empty for none).
    QString courseName(int id) const;

private:
    TDM& m_dm;
};

} // namespace pinvale::board
