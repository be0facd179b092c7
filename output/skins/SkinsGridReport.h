#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

// What the skins window hands to the skins grid report: one of its grids from the heading row on, of which the
// three columns from `startColumn` (hole, skin, score) print, and the labels of the report's header.
struct SkinsGridReportInput
{
    QString title;          // the window heading + " for " + the game choice's text
    QString gameLabel;      // "Individual " + the gross or net caption, "Format Skins" or "Team Skins"
    QString date;           // the tournament date
    QString tournamentName; // the report title
    std::vector<QStringList> rows;
    int startColumn = 0;
    bool useSponsor = false;
};

// Prints (once per printer copy) or previews (with the PDF offer) the skins grid report.
using SkinsGridReportRunner = std::function<void(ScreenContext& context, const SkinsGridReportInput& input, bool preview)>;

// The report registers itself; while none is registered the window's Print and Preview stay disabled.
void registerSkinsGridReport(SkinsGridReportRunner runner);
const SkinsGridReportRunner& skinsGridReport();

} // namespace pinvale::output
