#pragma once

namespace pinvale {

// Registers the tournament editor for the main window's Tournaments area.
void registerTournamentEditorArea();

} // namespace pinvale
