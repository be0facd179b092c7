#pragma once

#include <QString>

#include <array>

// The texts of large-type pages that are more than a copy of a field.
namespace pinvale::output {

// "Name - Game", with " (thru RD r of n)" for a whole game (0..8) not yet finished.
QString leaderBoardTitle(const QString& tournamentName, const QString& gameName, int tourn_no, int rndsfin,
                         int num_rnds);

// A handicap index kept in tenths: empty for 0, else every index ("0.4", "-0.5", "-2.3", "12.5").
QString indexText(int dexXten);

// A merged-money cell "12.  Name": the place up to its "." and the next character, the name from the fourth
// character after the "." with leading blanks removed. A cell without "." is all name.
struct MoneyCellParts
{
    QString place;
    QString name;
};
MoneyCellParts splitMoneyCell(const QString& cell);

// The place text of an entry as printed: with scores negated (sign -1) and a total, the part from "(" on shows
// the negated total, "+" before positive values.
QString signedPlaceText(const QString& placestr, int sign, int total);
// The place before "(" right-aligned in five places, and the score between the parentheses.
QString placeColumn(const QString& placeText);
QString scoreColumn(const QString& placeText);

// The stroke indexes of holes strthole..endhole, each after three blanks (below 10) or one, with one more blank
// before hole 8 and "  .." after every third hole but the last.
QString strokeIndexLine(const std::array<int, 18>& indexes, int strthole, int endhole);

} // namespace pinvale::output
