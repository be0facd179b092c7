#pragma once

#include "core/shell/CurrentTournament.h"
#include "core/shell/TournamentScreens.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The commands with which the tournament editor opens the screens of the current tournament: which are enabled
// and what the round menus offer. Saving and opening are the editor model's.
namespace pinvale {

struct EditorLockState;

// Whether a screen's opener is registered; hasTournamentScreen unless a test says otherwise.
using OpenerAvailable = std::function<bool(TournamentScreen)>;

struct NavigationCommands
{
    bool players = false;     // "Players"
    bool teeBox = false;      // "Tee Box"
    bool score = false;       // "Score"
    bool results = false;     // "Results"
    bool flightNames = false; // "Flight Names"
};
// The commands as the locks leave them, each disabled while its screen has no opener.
NavigationCommands navigationCommands(const NavigationCommands& byLocks,
                                      const OpenerAvailable& available = hasTournamentScreen);
NavigationCommands navigationCommands(const EditorLockState& locks,
                                      const OpenerAvailable& available = hasTournamentScreen);

// A round menu ("Tee Box", "Score") for a game of `rounds` rounds: items "Round 1" .. "Round n" with two or more
// rounds; with one round no item and round 1 opens at once.
struct RoundMenu
{
    std::array<bool, 6> itemShown{};
    std::optional<int> openAtOnce; // round opened without the menu
};
RoundMenu roundMenu(int rounds);

// The flight names A..P: the tournament's rows in flight order when one is flight "A", else the template's when
// one of those is "A", else "A - Flight" .. "P - Flight". Positions past the rows found take the template's name
// for that letter, else the default.
struct FlightNameRow
{
    QString flight; // "A" .. "P"
    QString name;
};
std::array<QString, 16> flightNames(const std::vector<FlightNameRow>& tournament,
                                    const std::vector<FlightNameRow>& templateRows);

} // namespace pinvale
