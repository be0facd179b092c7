#pragma once

namespace pinvale {

// Registers the players screen as the tournament editor's "Players" command.
void registerPlayersScreens();

} // namespace pinvale
