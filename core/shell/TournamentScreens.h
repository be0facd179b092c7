#pragma once

#include <any>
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
    SkinsWindow,     // score entry's "Skin Details"; takes a hand-over value (below)
    FlightVsFlight,  // takes a hand-over value
    ResultsPrinting, // the results printing dialog; takes a hand-over value
    CardBackEditor,  // the template's card back; the opener's number is the card type (2 portrait, 3 PGA)
};

// Opens the screen for round `round` (1..6; 0 where the screen has no round).
using TournamentScreenOpener = std::function<void(ScreenContext& context, int round)>;

void registerTournamentScreen(TournamentScreen screen, TournamentScreenOpener opener);
TournamentScreenOpener tournamentScreenOpener(TournamentScreen screen);
bool hasTournamentScreen(TournamentScreen screen);

// Screens opened with a value handed over by the screen that opens them, typed by what they take: the opener's
// folder defines the type, the opened screen registers for it. A screen registered for another type is not found.
template <class HandOver>
using HandOverOpener = std::function<void(ScreenContext& context, const HandOver& handOver)>;

void registerHandOverScreen(TournamentScreen screen, std::any opener);
const std::any* handOverScreen(TournamentScreen screen);

template <class HandOver>
void registerTournamentScreen(TournamentScreen screen, HandOverOpener<HandOver> opener)
{
    registerHandOverScreen(screen, opener ? std::any(std::move(opener)) : std::any());
}

template <class HandOver>
HandOverOpener<HandOver> handOverOpener(TournamentScreen screen)
{
    const auto* opener = std::any_cast<HandOverOpener<HandOver>>(handOverScreen(screen));
    return opener ? *opener : HandOverOpener<HandOver>{};
}

} // namespace pinvale
