#pragma once

#include <functional>

namespace pinvale {

class ScreenContext;

// The screens the tournament editor opens for the current tournament. Each is registered by its own folder at
// program start; while one is missing the editor's command for it stays disabled.
enum class TournamentScreen
{
    Players,
    FlightNames,
    PerHoleFormat, // the Custom per-hole format editor (round in the context's tournament fields: hfrndno)
    TeeSheet,      // round from the tournament fields' ttrndno
    ScoreEntry,    // round 1..6
    Results,
    Signage,
    TemplateFlightNames, // the template tournament's default flight names (maintenance screen)
    LeagueField,   // builds a closed league round's main-event field from the league roster, nothing shown
};

// Opens the screen for round `round` (1..6; 0 where the screen has no round).
using TournamentScreenOpener = std::function<void(ScreenContext& context, int round)>;

void registerTournamentScreen(TournamentScreen screen, TournamentScreenOpener opener);
TournamentScreenOpener tournamentScreenOpener(TournamentScreen screen);
bool hasTournamentScreen(TournamentScreen screen);

} // namespace pinvale
