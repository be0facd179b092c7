#pragma once

#include "core/database/Domain.h"
#include "output/board/BoardChoice.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/ResultsSession.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace pinvale {
class TDM;
}

// What a live leaderboard adds to the board's ranked pages, read through the program's own scoring: each player's
// card of the round in play (pars, strokes, the strokes received as the net row has them) and his start from the
// round's tee sheet, and each game's entries against par, their score so far while out on the course and their
// place after the round before.
namespace pinvale::web {

struct PlayerCard
{
    int playerId = 0;
    QString name;
    int team = 0; // the main event's team (T0_TM), whose slot on the tee sheet he starts in
    std::array<int, 18> par{};
    std::array<std::optional<int>, 18> strokes{};
    std::array<std::optional<int>, 18> received{}; // gross less net, on the holes played
    QString start; // "8:10", "8:10 · Tee 10", or with a shotgun "Hole 5B · 8:00"

    int holesPlayed() const;
};

struct LiveRound
{
    int round = 1; // the highest round with a hole scored, round 1 before any
    int holesPerRound = 18;
    std::map<int, PlayerCard> cards; // by player id
};

// The round in play and every player's card of it, with the starts as the tee sheet times the round. Nothing, with
// the reason, on a read error.
std::optional<LiveRound> readLiveRound(TDM& dm, const TournamentKey& key, const std::optional<board::MainEventFacts>& main,
                                       QString* error = nullptr);

// What an entry's row of a game's page shows besides its place.
struct EntryFigures
{
    std::optional<int> strokes; // the ranked total or, on the course, the strokes so far
    std::optional<int> toPar;   // the same against par
    bool onCourse = false;      // no total yet: the figures are so far
    bool notStarted = false;    // no total and no hole yet in the round in play
    std::optional<int> previousPlace; // after the round before, in a game over several rounds
};

// Every entry of a game, keyed as its page's rows (team number, the player id in individual games). The totals are
// the ranked ones of both kinds (strokes and against par); an entry without a total in the round in play is counted
// from its holes so far, plus its rounds before in a game over rounds. `parRelative` ranks the round before as the
// board ranks. Nothing, with the reason, on a read error.
std::optional<std::map<int, EntryFigures>> gameFigures(TDM& dm, const TournamentKey& key, const results::GameRow& game,
                                                       const results::MainEventSettings& main, bool parRelative,
                                                       const LiveRound& live, QString* error = nullptr);

} // namespace pinvale::web
