#include "output/printing/PrintingScreens.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/WidgetPrompts.h"
#include "output/printing/PrintingHandOvers.h"
#include "output/printing/Tresultprtfrm.h"
#include "scoring/results/ResultsHooks.h"
#include "teesheet/print/PrintReports.h"

namespace pinvale::output {

namespace {

void openDialog(ScreenContext& context, const PrintingHandOver& handOver)
{
    Tresultprtfrm dialog(context, handOver, context.window());
    execModal(dialog);
}

} // namespace

void registerPrintingScreens()
{
    results::registerPrintingDialog([](ScreenContext& context, const results::ReportHandOver& handOver) {
        openDialog(context, printingHandOver(handOver));
    });
    registerTournamentScreen<scoring::HoleByHolePictures>(
        TournamentScreen::ResultsPrinting,
        [](ScreenContext& context, const scoring::HoleByHolePictures& holes) {
            openDialog(context, printingHandOver(holes));
        });
    teesheet::registerJpgRosterOpener([](ScreenContext& context, const teesheet::JpgRosterHandOver& roster) {
        openDialog(context, printingHandOver(roster));
    });
}

} // namespace pinvale::output
