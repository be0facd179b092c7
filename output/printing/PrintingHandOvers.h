#pragma once

#include "output/printing/PrintingHandOver.h"
#include "scoring/entry/ScoreEntryHandOvers.h"
#include "scoring/results/ResultCommands.h"
#include "teesheet/JpgRosterHandOver.h"

#include <vector>

// What each opener hands over, as the results printing dialog takes it. The lists of modes 9 to 12 are viewed,
// not copied: the value handed over must outlive the dialog.
namespace pinvale::output {

PrintingHandOver printingHandOver(const results::ReportHandOver& results); // modes 1 .. 10
PrintingHandOver printingHandOver(const scoring::HoleByHolePictures& holes); // mode 11
PrintingHandOver printingHandOver(const teesheet::JpgRosterHandOver& roster); // mode 12

// The skins page's tree and winnings grid as the skins report reads them.
std::vector<TreeLine> skinsTreeLines(const results::SkinsResult& skins);
std::vector<GridLine> skinsGridRows(const results::SkinsResult& skins);

} // namespace pinvale::output
