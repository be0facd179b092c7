/*
 * Holds one process-wide orderer in a function-local static. Registering replaces it, and the
 * getter returns a reference that stays empty until something is registered.
 */
#include "core/shell/LeagueNightOrder.h"

namespace pinvale {
namespace {

LeagueNightOrderer& registeredOrderer()
{
    static LeagueNightOrderer orderer;
    return orderer;
}

} // namespace

void registerLeagueNightOrderer(LeagueNightOrderer orderer)
{
    registeredOrderer() = std::move(orderer);
}

const LeagueNightOrderer& leagueNightOrderer()
{
    return registeredOrderer();
}

} // namespace pinvale
