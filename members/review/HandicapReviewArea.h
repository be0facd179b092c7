#pragma once

namespace pinvale {

// Registers the handicap review for the membership screen's "Tourn Info" command.
void registerHandicapReviewArea();

} // namespace pinvale
