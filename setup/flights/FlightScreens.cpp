/*
 * Binds both "Flight Names" screens to the tournament-screen registry. Each handler builds a
 * TFNmesFrm on the context's window and runs it modally only when its rows loaded. The tournament
 * variant then reloads the current tournament's flight names.
 */
#include "setup/flights/FlightScreens.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/WidgetPrompts.h"
#include "setup/flights/TFNmesFrm.h"

namespace pinvale {

namespace {

void showFlightNames(ScreenContext& context, const TournamentKey& key, int numofflights)
{
    TFNmesFrm dialog(context, key, numofflights, context.window());
    if (dialog.isLoaded())
        execModal(dialog);
}

} // namespace

void registerFlightScreens()
{
    registerTournamentScreen(TournamentScreen::FlightNames, [](ScreenContext& context, int) {
        CurrentTournament* tournament = context.currentTournament();
        if (!tournament)
            return;
        const TournamentFields& fields = tournament->fields();
        // At least one letter: a tournament always shows flight A.
        showFlightNames(context, {fields.plyfld, fields.plyfldno}, std::max(fields.main_flights, 1));
        // This call comes after the modal dialog has closed, so it follows any names the dialog
        // wrote on closing.
        tournament->LoadFlightNames();
    });
    registerTournamentScreen(TournamentScreen::TemplateFlightNames,
                             [](ScreenContext& context, int) { showFlightNames(context, {}, 0); });
}

} // namespace pinvale
