#pragma once

namespace pinvale {

// Registers the results form as the screen the tournament editor's and score entry's "Results" open. The opener
// takes round 0 from the editor and the round scored (1..6) from score entry.
void registerResultsScreens();

} // namespace pinvale
