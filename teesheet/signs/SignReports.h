#pragma once

namespace pinvale::teesheet {

// Registers the cart signs, the three tee rosters, the scoreboard and the banner with the tee sheet's print tabs.
void registerSignReports();

} // namespace pinvale::teesheet
