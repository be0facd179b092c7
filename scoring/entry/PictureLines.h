#pragma once

#include "scoring/entry/GridRows.h"

#include <QString>

#include <vector>

// The hole-by-hole picture lines: one line per player of the score grid, which the results printing dialog turns
// into large-type pages (pictures that can be e-mailed).
namespace pinvale::scoring {

// One picture line.
struct JPGOBj
{
    QString place; // the player's short name
    QString name;  // the scores hole by hole
    QString scre;  // the round total
    QString hdcp;
};

// "J. Smith" from "Smith, John", "Smith,John" or "John Smith"; a single word stays as it is.
QString create_initials(const QString& fullname);

// The holes a round shows: 1-18, or the nine a nine-hole round is played on.
struct HoleSpan
{
    int strthole = 1;
    int endhole = 18;
};
HoleSpan shownHoles(bool nineHoleRounds, bool backNine);

// Which rows the pictures show: 0 gross, 1 net, 2 half net (half net wins when both boxes are ticked).
int netChoice(bool netScores, bool halfNet);

// The pictures' game name: "Gross Scores", "Net" or "50% Net", with "-" and the round tab's caption when the game
// has several rounds.
QString pictureGameName(int thenet, int gameRounds, const QString& tabCaption);

// The hole text of a row: a pad before each hole (three blanks before an empty hole or a score below 10, one before
// 10 and more) and "  .." after every third hole but the last shown.
QString holeText(const Card& holes, const HoleSpan& span);
// The total with its pad: two blanks below 100 (or when empty), one from 100.
QString totalText(std::optional<int> total);

// One line per player of the grid, in its order: the short name and handicap from the gross row, the scores from
// the row of the chosen kind (its handicap too for half-net rows). Team rows are skipped.
std::vector<JPGOBj> BuildPictureLines(const std::vector<GridRow>& rows, int thenet, const HoleSpan& span);

} // namespace pinvale::scoring
