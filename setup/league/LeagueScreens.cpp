/*
 * Registers a factory so the Leagues area opens a TNLeagFrm on the host it is given.
 */
#include "setup/league/LeagueScreens.h"

#include "core/shell/AreaRegistry.h"
#include "setup/league/TNLeagFrm.h"

namespace pinvale {

void registerLeagueScreens()
{
    registerArea(Area::Leagues, [](ScreenContext& context, QWidget* host) { return new TNLeagFrm(context, host); });
}

} // namespace pinvale
