/*
 * Keeps at most one set of leader-board hooks in function-local static storage. Registering again
 * replaces it, and leaderBoardPages returns a pointer to it, or null before the first
 * registration.
 */
#include "output/printing/LeaderBoardPageHooks.h"

#include <optional>

namespace pinvale::output {

namespace {

std::optional<LeaderBoardPageHooks>& registered()
{
    static std::optional<LeaderBoardPageHooks> hooks;
    return hooks;
}

} // namespace

void registerLeaderBoardPages(LeaderBoardPageHooks hooks)
{
    registered() = std::move(hooks);
}

const LeaderBoardPageHooks* leaderBoardPages()
{
    return registered() ? &*registered() : nullptr;
}

} // namespace pinvale::output
