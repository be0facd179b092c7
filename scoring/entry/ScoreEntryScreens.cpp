/*
 * Registers the factory that opens score entry for a round of the current tournament. It loads the
 * flight names, builds a TScorefrm, and either hands it to the host screen or shows it as a window
 * of its own that is deleted when closed.
 */
#include "scoring/entry/ScoreEntryScreens.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "scoring/entry/TScorefrm.h"

namespace pinvale::scoring {

void registerScoreEntryScreens()
{
    registerTournamentScreen(TournamentScreen::ScoreEntry, [](ScreenContext& context, int round) {
        if (CurrentTournament* tournament = context.currentTournament())
            tournament->LoadFlightNames();
        // The round arrives 1-based; the screen takes it as an index, so round 1 becomes 0.
        auto* screen = new TScorefrm(context, round - 1);
        if (context.onHostScreen) {
            context.onHostScreen(screen);
            return;
        }
        // Only a free-standing window is deleted on close; a hosted screen is left to the host.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
    });
}

} // namespace pinvale::scoring
