#pragma once

#include "core/util/ExactMoney.h"
#include "scoring/results/LeagueReportHandOver.h"
#include "scoring/results/CalcuttaReport.h"
#include "scoring/results/Payout.h"
#include "scoring/results/ResultCommands.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/SkinsJunkSession.h"

#include <functional>

class QWidget;

namespace pinvale {
class ScreenContext;
}

// What the results form hands to the dialogs and pages that other parts of the program add to it: the cut
// dialog, the results printing dialog, the scrolling leader board and the content and page-change steps of its
// pages. Each is registered at program start (from the same function that registers the screens); while one is
// missing the form keeps its command disabled, or leaves its page as a placeholder.
namespace pinvale::results {

// The open results form, as a dialog or page sees it.
class ResultsFormAccess
{
public:
    virtual ~ResultsFormAccess() = default;
    virtual ScreenContext& screenContext() = 0;
    virtual const TournamentKey& tournamentKey() const = 0;
    virtual const GameRow& leftGame() const = 0;
    // The left game's entries in ranked order, paid (also while the grid is ordered by name).
    virtual const std::vector<TTObj>& leftRanked() const = 0;
    virtual CurrencyConversion conversion() const = 0;
    // The list row's game code (kNoGameShown for none).
    virtual int currentCode() const = 0;
    // Ranks and pays both grids again (after a cut or its undo, a tie-break change, ...).
    virtual void rankAndPayBoth() = 0;
    // Hands over to the results printing dialog (checks for a printer first).
    virtual void handOver(const HandOverInput& input) = 0;
    // Selects the list's first row (the main event) and ranks it on the left, as choosing it does.
    virtual void selectFirstGame() = 0;
    // "Show Player Hdcps" is ticked.
    virtual bool showPlayerHdcps() const = 0;

    // What merged pay and the calcutta sheet read of the form, and the form's controls they set.
    virtual const MainEventSettings& mainSettings() const = 0;
    virtual RankingChoices rankingChoices() const = 0;
    virtual BasePayChoice basePayChoice() const = 0;
    virtual bool includeFrontBack() const = 0;
    virtual int scoredRounds() const = 0;               // rounds of the tournament already scored
    virtual const SkinsJunkSetup* skinsSetup() const = 0; // nullptr while the tournament plays no skins
    // Ticks "List only checked" (unticked again when the page is left, if it was off before).
    virtual void tickListOnlyChecked() = 0;
    // The merged-pay currency boxes (stored with the tournament's options at close); ticking one unticks the
    // form's own "Truncate currency" and "Round currency".
    virtual bool mergedTruncate() const = 0;
    virtual bool mergedRound() const = 0;
    virtual void setMergedCurrency(bool truncate, bool round) = 0;
    // The caption of the button below the result grids ("Money JPG", ...).
    virtual void setExportCaption(const QString& caption) = 0;
    // Opens the "PDF Report" / "JPG Report" popup below `below` for report button `whichbutton` (4, 5 merged pay).
    virtual void openReportPopup(int whichbutton, QWidget* below) = 0;
};

// "Cut": shows the cut dialog modally over the form.
using CutDialogOpener = std::function<void(ResultsFormAccess& form)>;
// The results printing dialog, given what the used control hands over.
using PrintingDialogOpener = std::function<void(ScreenContext& context, const ReportHandOver& handOver)>;
// "Scrolling Leader Board": opens the modeless window for the editor's tournament choice index - 1; the window,
// deleted when it closes (none when it could not be opened).
using ScrollingLeaderBoardOpener = std::function<QWidget*(ScreenContext& context, int predeterminedTournamentIndex)>;

// A page of the form filled by another part: its content, and its steps of a page change.
struct ResultsPageHooks
{
    std::function<QWidget*(ResultsFormAccess& form)> build;   // the page's content, built once with the form
    std::function<void(ResultsFormAccess& form)> postPending; // leaving it (or any page) for another page
    std::function<void(ResultsFormAccess& form)> prepare;     // becoming the active page
    std::function<bool(ResultsFormAccess& form)> setUp;       // each opening, once the catalogue is read; false hides it
    std::function<void(ResultsFormAccess& form)> gameChosen;  // a game was chosen in the list while the page shows
    // A hand-over made while the page shows: what the page adds to it (merged pay: its grid, tree and list).
    std::function<void(ResultsFormAccess& form, HandOverInput& input)> fillHandOver;
};

// The league report of the results printing dialog, given the league page's hand-over.
using LeagueReportOpener = std::function<void(ScreenContext& context, const LeagueReportHandOver& handOver)>;

// The calcutta sheet's "Report": the calcutta report of the results printing dialog.
using CalcuttaReportOpener = std::function<void(ScreenContext& context, const CalcuttaReportHandOver& handOver)>;

void registerCutDialog(CutDialogOpener opener);
const CutDialogOpener& cutDialog();
void registerPrintingDialog(PrintingDialogOpener opener);
const PrintingDialogOpener& printingDialog();
void registerScrollingLeaderBoard(ScrollingLeaderBoardOpener opener);
const ScrollingLeaderBoardOpener& scrollingLeaderBoard();
void registerResultsPage(ResultsPage page, ResultsPageHooks hooks);
void registerLeagueReport(LeagueReportOpener opener);
const LeagueReportOpener& leagueReport();
void registerCalcuttaReport(CalcuttaReportOpener opener);
// Empty while none is registered ("Report" stays disabled).
const CalcuttaReportOpener& calcuttaReport();
// Nothing while no part has registered the page.
const ResultsPageHooks* resultsPageHooks(ResultsPage page);

} // namespace pinvale::results
