/*
 * Registers two tournament-editor commands: the players screen, opened as a Tchoofrm on the
 * current tournament, and the league-round field build, which runs buildLeagueRoundField with no
 * screen.
 */
#include "setup/players/PlayersScreens.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "setup/players/FieldCommands.h"
#include "setup/players/Tchoofrm.h"

namespace pinvale {

void registerPlayersScreens()
{
    registerTournamentScreen(TournamentScreen::Players, [](ScreenContext& context, int) {
        // Without a current tournament the command does nothing.
        if (!context.currentTournament())
            return;
        auto* screen = new players::Tchoofrm(context, context.window());
        // When the context sets a host hook, the hook takes the new screen; otherwise the screen
        // opens on its own.
        if (context.onHostScreen)
            context.onHostScreen(screen);
        else
            screen->show();
    });
    // A closed league round's field, built from the league roster without a screen.
    registerTournamentScreen(TournamentScreen::LeagueField,
                             [](ScreenContext& context, int) { players::buildLeagueRoundField(context); });
}

} // namespace pinvale
