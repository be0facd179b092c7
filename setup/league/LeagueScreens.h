#pragma once

namespace pinvale {

// Registers league set-up for the main window's Leagues command and the membership screen's "Leagues" button.
void registerLeagueScreens();

} // namespace pinvale
