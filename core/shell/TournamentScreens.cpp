#include "core/shell/TournamentScreens.h"

#include <map>

namespace pinvale {
namespace {

std::map<TournamentScreen, TournamentScreenOpener>& openers()
{
    static std::map<TournamentScreen, TournamentScreenOpener> registered;
    return registered;
}

} // namespace

void registerTournamentScreen(TournamentScreen screen, TournamentScreenOpener opener)
{
    if (opener)
        openers()[screen] = std::move(opener);
    else
        openers().erase(screen);
}

TournamentScreenOpener tournamentScreenOpener(TournamentScreen screen)
{
    const auto found = openers().find(screen);
    return found == openers().end() ? TournamentScreenOpener{} : found->second;
}

bool hasTournamentScreen(TournamentScreen screen)
{
    return static_cast<bool>(tournamentScreenOpener(screen));
}

} // namespace pinvale
