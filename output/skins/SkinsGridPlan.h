#pragma once

#include "core/database/SkinProcedure.h"

#include <QChar>
#include <QString>

#include <optional>

// How the skins window lays out its grids: a heading row, then per course group a title row and 18 hole rows (one
// block for every group when tees are spanned or the round has one group).
namespace pinvale::output {

inline constexpr int kRowsPerGroup = 19;

// 20 rows with spanning or one group, else 19 x groups + 1.
int skinsGridRows(int courseGroups, bool spanning);
// The row of a hole (1..18; 0 the group's title row) of course group 1..4.
int skinsRowOf(int group, int hole);

struct SkinsGridPlace
{
    int group = 1; // 1 with spanning
    int hole = 0;  // 0 on a title row
};
// The group and hole of a row below the heading; empty for the heading or a row past the grid.
std::optional<SkinsGridPlace> skinsPlaceOfRow(int row, int rowCount);
// The course group a row belongs to when the grid has a block per group (more than 20 rows), else 0.
int tieGroupOfRow(int row, int rowCount);

// "7......4" (holes 1 to 9), "12....5" (holes 10 to 18); without a par the dots end the text.
QString skinsHoleText(int hole, const QString& par);
// A skin cell: the winner when won, empty when nobody scored, else how many share the low score.
QString skinCellText(const SkinHole& hole);
// The score cell: the low score when somebody scored.
QString skinScoreText(const SkinHole& hole);
// A tie count that lists its players on a click: digits only, below 6.
bool isTieCell(const QString& text);

// The flight letter of the flight choice's position (1 "A" .. 16 "P"); empty for the total field (0).
QString flightLetter(int position);

} // namespace pinvale::output
