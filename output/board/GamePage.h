#pragma once

#include "output/board/BoardPage.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/Ranking.h"

#include <map>
#include <optional>
#include <vector>

// A game's page of the board from its ranked and paid entries: no header row, the place and money on an entry's
// first row, one player a row, an empty row between entries on request.
namespace pinvale::board {

struct GamePageInput
{
    QString eventName;
    results::GameRow game;
    const std::vector<results::TTObj>* entries = nullptr; // ranked and paid
    bool spaceBetween = false;
    bool roundsInTitle = true; // " - r of n Rnds" (the board grid only, not the medal work grid)
    // The holes each player has played of the game's round while it is the round in play: an entry without a total
    // whose players are out on the course reads "thru 9", not "(DNF)".
    const std::map<int, int>* holesInPlay = nullptr;
    int holesPerRound = 18;
};

// What the place column of an entry without a total says while its round is in play: "thru 9" for the fewest holes
// its players out on the course have played; no text ("(DNF)" stays) when none of them has a hole of the round or
// they all played it out.
std::optional<QString> onCourseText(const std::vector<int>& playerIds, const std::map<int, int>& holesInPlay,
                                    int holesPerRound);

BoardPage gamePage(const GamePageInput& input);

// The event's name, " - " and a game's name; the name once where the game carries the event's own name (the main
// event of a tournament is named as the tournament is).
QString eventAndGame(const QString& eventName, const QString& gameName);

// The game's title: the event's and the game's names, and " - r of n Rnds" for a whole event of more rounds than
// are finished.
QString gameTitle(const QString& eventName, const results::GameRow& game, bool roundsInTitle);

} // namespace pinvale::board
