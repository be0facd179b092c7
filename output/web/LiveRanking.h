#pragma once

#include "output/board/BoardPage.h"
#include "scoring/results/Ranking.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// A game's page as a live leaderboard ranks it while its round is played: everyone by his score to par so far, a
// finished entry by its total and one out on the course by its holes so far, equal scores as the game's tie rule
// has them; those yet to start, out of the game or without a figure after them in the game's order.
namespace pinvale::web {

struct LiveEntry
{
    int entryId = 0;
    std::optional<int> toPar; // the total against par, or so far on the course; none: not ranked
    bool onCourse = false;
    bool removed = false; // taken out of the game: ranked by his score, holding no place
};

struct LivePlace
{
    QString text;        // "1st", "T3"
    int number = 0;      // 3
    bool provisional = false; // held by an entry still on the course
};

struct LiveStanding
{
    std::vector<int> order;           // every entry id, first place first
    std::map<int, LivePlace> places;  // the placed entries' places
};

// `entries` in the game's own order (its card-off decides between equal totals of finished entries). With the rule
// "all ties" each entry a place of its own, only while the game pays places (`paidPlaces`), as the board ranks.
LiveStanding liveStanding(const std::vector<LiveEntry>& entries, results::TieRule rule, int paidPlaces);

// The rows of a game page put in the order of `standing`, each entry's players kept under it and the page's spacer
// rows between entries again.
board::BoardPage reorderedPage(const board::BoardPage& page, const LiveStanding& standing);

} // namespace pinvale::web
