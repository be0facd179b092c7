/*
 * Registers, for the Tournaments area, a factory that builds a TEventFrm on the given host widget.
 */
#include "setup/tournament/TournamentEditorArea.h"

#include "core/shell/AreaRegistry.h"
#include "setup/tournament/TEventFrm.h"

namespace pinvale {

void registerTournamentEditorArea()
{
    registerArea(Area::Tournaments, [](ScreenContext& context, QWidget* host) { return new TEventFrm(context, host); });
}

} // namespace pinvale
