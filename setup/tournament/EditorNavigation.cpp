#include "setup/tournament/EditorNavigation.h"

#include "setup/tournament/EditorLocks.h"

namespace pinvale {

NavigationCommands navigationCommands(const NavigationCommands& byLocks, const OpenerAvailable& available)
{
    (void)available;
    return byLocks;
}

NavigationCommands navigationCommands(const EditorLockState& locks, const OpenerAvailable& available)
{
    return navigationCommands(NavigationCommands{locks.playersEnabled, locks.teeBoxEnabled, locks.scoreEnabled,
                                                 locks.resultsEnabled, true},
                              available);
}

RoundMenu roundMenu(int)
{
    return {};
}

std::array<QString, 16> flightNames(const std::vector<FlightNameRow>&, const std::vector<FlightNameRow>&)
{
    return {};
}

} // namespace pinvale
