#pragma once

namespace pinvale {

// Registers the players screen as the tournament editor's "Players" command, and the build of a closed league
// round's field from its roster.
void registerPlayersScreens();

} // namespace pinvale
