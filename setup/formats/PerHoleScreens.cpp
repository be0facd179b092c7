#include "setup/formats/PerHoleScreens.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "setup/formats/THFrmFrm.h"

namespace pinvale {

void registerPerHoleScreens()
{
    // The round travels in the tournament's fields (hfrndno), set by the editor before it opens the screen.
    registerTournamentScreen(TournamentScreen::PerHoleFormat, [](ScreenContext& context, int) {
        auto* screen = new THFrmFrm(context, context.window());
        if (context.onHostScreen) {
            context.onHostScreen(screen);
            return;
        }
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
    });
}

} // namespace pinvale
