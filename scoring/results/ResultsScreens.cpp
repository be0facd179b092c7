/*
 * Registers at start-up the money pages, the flight-versus-flight screen, the cut dialog hook, the
 * league and match pages, and the opener of the Results tournament screen, which readies the
 * tournament and opens a results form that deletes itself on close.
 */
#include "scoring/results/ResultsScreens.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/BusyIndicator.h"
#include "scoring/results/LeagueMatchPages.h"
#include "scoring/flights/TFlgtflgtFrm.h"
#include "scoring/results/MoneyPages.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/ResultsOpening.h"
#include "scoring/results/TResultFrm.h"

namespace pinvale {

void registerResultsScreens()
{
    results::registerMoneyPages();
    flights::registerFlightVsFlightScreen();
    results::registerCutDialog([](results::ResultsFormAccess& form) {
        // The cut hook acts only when the form it is given is a TResultFrm; any other
        // ResultsFormAccess is ignored.
        if (auto* resultsForm = dynamic_cast<results::TResultFrm*>(&form))
            resultsForm->CutButClick();
    });
    results::registerLeagueAndMatchPages();
    registerTournamentScreen(TournamentScreen::Results, [](ScreenContext& context, int round) {
        CurrentTournament* tournament = context.currentTournament();
        if (!tournament)
            return;
        // The busy indicator covers both preparing the tournament and building the form, and ends
        // when the scope closes.
        BusyScope busy;
        // Round 0 means the editor opened the form; any other round means score entry did.
        const auto from = round == 0 ? results::ResultsOpenedFrom::TournamentEditor
                                     : results::ResultsOpenedFrom::ScoreEntry;
        if (!results::prepareResultsOpening(*tournament, from))
            return;
        auto* form = new results::TResultFrm(context, nullptr);
        form->setAttribute(Qt::WA_DeleteOnClose);
        // When the host offers a place for screens, the form goes there; otherwise it opens as a
        // window of its own.
        if (context.onHostScreen) {
            context.onHostScreen(form);
        } else {
            form->show();
        }
    });
}

} // namespace pinvale
