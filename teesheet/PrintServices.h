#pragma once

#include "teesheet/EntryQuery.h"

#include <QString>

#include <array>
#include <vector>

namespace pinvale::teesheet {

// The services the printouts call, over the entry rows they print (no cursor): `current` is the row printed.

// "A".."P" give flight name 1..16; anything else gives "".
QString getflightname(const std::array<QString, 16>& flightNames, const QString& flightLetter);

// The stroke mark of one hole for an entry with handicap `rowHdcp`: `holeIndex` is the hole's stroke index
// (0 = no mark), `lowHDCP` the handicap strokes are given from, `halves` 1 whole strokes, 2 half strokes.
QString strokeMark(int rowHdcp, int holeIndex, int lowHDCP, int halves);

// Lowest HDCP among `ppcard` rows from `current` (fewer at the end).
int lowhdcp_percard(const std::vector<EntryRow>& rows, std::size_t current, int ppcard);
// Lowest HDCP among the next four rows from `current` whose T0_CP is `position`, starting from the current row's
// HDCP when it holds that position (else from the first such row).
int lowABC_percard(const std::vector<EntryRow>& rows, std::size_t current, int position);

struct CrossoverRules
{
    bool nineHoleRounds = false;
    bool shotgun = false;
    bool backNineStars = false;
};
struct CrossoverText
{
    QString text;
    bool found = false;
};
// The crossover start text of a course name such as "North/South" for a start label ("*3-A" starts on the back
// nine's course).
CrossoverText MassageCourseName(const QString& course, const QString& hole, bool small, const CrossoverRules& rules);

} // namespace pinvale::teesheet
