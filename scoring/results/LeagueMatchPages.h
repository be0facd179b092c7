#pragma once

// Registers the results form's "League" and "Match Play" tabs.
namespace pinvale::results {

void registerLeagueAndMatchPages();

} // namespace pinvale::results
