#pragma once

namespace pinvale {

// Registers "Flight Names" for the tournament editor (the current tournament's flights) and for the maintenance
// screen's defaults (the template tournament's sixteen names).
void registerFlightScreens();

} // namespace pinvale
