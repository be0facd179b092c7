#pragma once

#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultLine.h"

#include <vector>

// The dialog's line list `tl`: one line per player of every ranked entry, or one per row of a money grid, and its
// two orders.
namespace pinvale::output {

// Fill_TList: for every entry, one line per named member slot (capt 1 for the first, 10 for the others).
// `p_perteam` takes the players per entry of the last entry read (unchanged when there is none).
std::vector<mnObj> Fill_TList(const std::vector<results::TTObj>& entries, const QString& game_name,
                              const QString& eventdate, int* p_perteam = nullptr);

// One line per grid row: the first cell as `pn`, the amount as `pamount` (an empty cell gives 0).
std::vector<mnObj> linesFromGrid(const std::vector<GridLine>& rows, const QString& game_name,
                                 const QString& eventdate);

// Place, then team, then captain first; stable, so lines equal in all three keep their order.
void sortByPlaceTeam(std::vector<mnObj>& lines); // ComparePlaceTeam
// Team, then captain first; stable.
void sortByTeamPosition(std::vector<mnObj>& lines); // CompareTeamPosition

bool ComparePlaceTeam(const mnObj& a, const mnObj& b);
bool CompareTeamPosition(const mnObj& a, const mnObj& b);

} // namespace pinvale::output
