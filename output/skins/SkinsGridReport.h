#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

// What the skins window hands to the skins grid report: three columns (hole, skin, score) of one of its grids,
// heading row first, and the labels of the report's header.
struct SkinsGridReportInput
{
    QString heading;   // the window heading + " for " + the game choice's text
    QString gameLabel; // "Individual GROSS  (n players)", "Format Skins" or "Team Skins"
    QDate date;
    bool useSponsor = false;
    std::vector<std::array<QString, 3>> rows;
};

// Prints (once per printer copy) or previews (with the PDF offer) the skins grid report.
using SkinsGridReportRunner = std::function<void(ScreenContext& context, const SkinsGridReportInput& input, bool preview)>;

// The report registers itself; while none is registered the window's Print and Preview stay disabled.
void registerSkinsGridReport(SkinsGridReportRunner runner);
const SkinsGridReportRunner& skinsGridReport();

} // namespace pinvale::output
