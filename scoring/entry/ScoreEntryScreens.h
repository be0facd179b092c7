#pragma once

namespace pinvale::scoring {

// Registers score entry as the screen the tournament editor opens for a round. Called once at program start.
void registerScoreEntryScreens();

} // namespace pinvale::scoring
