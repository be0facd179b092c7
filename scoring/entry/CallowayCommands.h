#pragma once

#include <QString>

#include <optional>

// The Calloway commands of the "Handicap" menu over the rows score entry shows.
namespace pinvale::scoring {

class ScoreEntrySession;

// What the menu offers for the current row when it opens.
struct CallowayChoice
{
    int player = 0;
    std::optional<int> value; // what "Use" writes; none: "Use" is hidden
    QString useCaption;       // "Use handicap = 12  for  Adams, Al"
    QString otherCaption;     // "Do not use", or why there is no value
};

// The Calloway handicap of the current row: none unless it is a player's gross row with all 18 holes and its
// course's pars known.
CallowayChoice callowayChoice(const ScoreEntrySession& session);

// "Use": the value computed when the menu opened, for that player in the round shown; the rows are read again.
bool useCalloway(ScoreEntrySession& session, const CallowayChoice& choice, QString* error);

QString callowayForAllQuestion();

// "Calloway for All": every player's gross row of the grid, each with its own group's pars, each player one unit;
// an incomplete card gets an empty handicap. Nothing is written when a par of a group played is missing; a failure
// stops the run, naming the player and how many were done.
bool callowayForAll(ScoreEntrySession& session, QString* error);

} // namespace pinvale::scoring
