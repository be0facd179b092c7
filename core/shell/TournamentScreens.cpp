/*
 * Keeps two registries keyed by screen: plain openers, and hand-over openers stored as std::any.
 * Each lives in a function-local static map created on first use. Registering an empty opener
 * removes the entry, and a screen counts as present when either map holds it.
 */
#include "core/shell/TournamentScreens.h"

#include <map>

namespace pinvale {
namespace {

// A function-local static exists before its first use, whatever order the registering files are
// initialised in.
std::map<TournamentScreen, TournamentScreenOpener>& openers()
{
    static std::map<TournamentScreen, TournamentScreenOpener> registered;
    return registered;
}

std::map<TournamentScreen, std::any>& handOverOpeners()
{
    static std::map<TournamentScreen, std::any> registered;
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
    // A missing screen yields an empty opener, which callers can test before calling.
    return found == openers().end() ? TournamentScreenOpener{} : found->second;
}

bool hasTournamentScreen(TournamentScreen screen)
{
    return static_cast<bool>(tournamentScreenOpener(screen)) || handOverScreen(screen) != nullptr;
}

void registerHandOverScreen(TournamentScreen screen, std::any opener)
{
    if (opener.has_value())
        handOverOpeners()[screen] = std::move(opener);
    else
        handOverOpeners().erase(screen);
}

const std::any* handOverScreen(TournamentScreen screen)
{
    const auto found = handOverOpeners().find(screen);
    // The returned pointer stays valid until that screen's entry is erased.
    return found == handOverOpeners().end() ? nullptr : &found->second;
}

} // namespace pinvale
