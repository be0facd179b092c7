/*
 * Keeps every registered opener and page hook in one function-local static Hooks record, created
 * on first use, so registration at start-up does not depend on the order of static initialisation.
 * Each register function overwrites its slot, and each getter returns a reference to the stored
 * function, which stays empty until something is registered.
 */
#include "scoring/results/ResultsHooks.h"

#include <map>

namespace pinvale::results {
namespace {

struct Hooks
{
    CutDialogOpener cut;
    PrintingDialogOpener printing;
    ScrollingLeaderBoardOpener scrolling;
    CalcuttaReportOpener calcutta;
    std::map<ResultsPage, ResultsPageHooks> pages;
    LeagueReportOpener leagueReport;
};

Hooks& hooks()
{
    static Hooks registered;
    return registered;
}

} // namespace

void registerCutDialog(CutDialogOpener opener)
{
    hooks().cut = std::move(opener);
}

const CutDialogOpener& cutDialog()
{
    return hooks().cut;
}

void registerPrintingDialog(PrintingDialogOpener opener)
{
    hooks().printing = std::move(opener);
}

const PrintingDialogOpener& printingDialog()
{
    return hooks().printing;
}

void registerScrollingLeaderBoard(ScrollingLeaderBoardOpener opener)
{
    hooks().scrolling = std::move(opener);
}

const ScrollingLeaderBoardOpener& scrollingLeaderBoard()
{
    return hooks().scrolling;
}

void registerResultsPage(ResultsPage page, ResultsPageHooks pageHooks)
{
    // A page registered with all six functions empty is erased rather than stored, so
    // resultsPageHooks then gives nullptr instead of an empty record.
    if (pageHooks.build || pageHooks.postPending || pageHooks.prepare || pageHooks.setUp || pageHooks.gameChosen
        || pageHooks.fillHandOver)
        hooks().pages[page] = std::move(pageHooks);
    else
        hooks().pages.erase(page);
}

void registerLeagueReport(LeagueReportOpener opener)
{
    hooks().leagueReport = std::move(opener);
}

const LeagueReportOpener& leagueReport()
{
    return hooks().leagueReport;
}

void registerCalcuttaReport(CalcuttaReportOpener opener)
{
    hooks().calcutta = std::move(opener);
}

const CalcuttaReportOpener& calcuttaReport()
{
    return hooks().calcutta;
}

const ResultsPageHooks* resultsPageHooks(ResultsPage page)
{
    const auto found = hooks().pages.find(page);
    // The pointer refers into the map: a later registration of the same page replaces what it
    // points to, and an erase invalidates it.
    return found == hooks().pages.end() ? nullptr : &found->second;
}

} // namespace pinvale::results
