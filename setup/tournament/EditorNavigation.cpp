/*
 * Turns the editor's lock state into enabled commands, builds the round menus and settles the
 * sixteen flight names. navigationCommands joins each lock with whether that screen has an opener,
 * while roundMenu and flightNames depend only on their arguments.
 */
#include "setup/tournament/EditorNavigation.h"

#include "core/database/Domain.h"
#include "setup/tournament/EditorLocks.h"

#include <algorithm>

namespace pinvale {

namespace {

// Letter i counts up from A, so positions 0..15 read "A - Flight" .. "P - Flight".
std::array<QString, 16> defaultFlightNames()
{
    std::array<QString, 16> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = QString(QChar(char16_t(u'A' + i))) + QStringLiteral(" - Flight");
    return names;
}

bool hasFlightA(const std::vector<FlightNameRow>& rows)
{
    // The match is exact; FLIGHTS values are trimmed when the repository reads them, so a padded
    // "A " still counts.
    return std::any_of(rows.begin(), rows.end(), [](const FlightNameRow& row) { return row.flight == QLatin1String("A"); });
}

} // namespace

NavigationCommands navigationCommands(const NavigationCommands& byLocks, const OpenerAvailable& available)
{
    // A command is on only when its lock allows it and its screen has an opener; either one false
    // turns it off.
    return {byLocks.players && available(TournamentScreen::Players),
            byLocks.teeBox && available(TournamentScreen::TeeSheet),
            byLocks.score && available(TournamentScreen::ScoreEntry),
            byLocks.results && available(TournamentScreen::Results),
            byLocks.flightNames && available(TournamentScreen::FlightNames)};
}

NavigationCommands navigationCommands(const EditorLockState& locks, const OpenerAvailable& available)
{
    // The locks never touch "Flight Names".
    return navigationCommands(NavigationCommands{locks.playersEnabled, locks.teeBoxEnabled, locks.scoreEnabled,
                                                 locks.resultsEnabled, true},
                              available);
}

RoundMenu roundMenu(int rounds)
{
    RoundMenu menu;
    // Zero, negative and one all give no items and open round 1 directly. Example: rounds 3 shows
    // items 1..3 with openAtOnce empty, and rounds above kRoundCount show every item.
    if (rounds < 2) {
        menu.openAtOnce = 1;
        return menu;
    }
    for (int round = 1; round <= std::min(rounds, kRoundCount); ++round)
        menu.itemShown[round - 1] = true;
    return menu;
}

std::array<QString, 16> flightNames(const std::vector<FlightNameRow>& tournament,
                                    const std::vector<FlightNameRow>& templateRows)
{
    // Positions past the rows found take the template's name for their letter, never a previous tournament's.
    std::array<QString, 16> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString letter(QChar(char16_t(u'A' + i)));
        const auto own = std::find_if(templateRows.begin(), templateRows.end(),
                                      [&letter](const FlightNameRow& row) { return row.flight == letter; });
        names[i] = own != templateRows.end() ? own->name : letter + QStringLiteral(" - Flight");
    }
    // The tournament's own rows win over the template's, and only a list holding flight A is used.
    const std::vector<FlightNameRow>* source = hasFlightA(tournament) ? &tournament
                                               : hasFlightA(templateRows) ? &templateRows
                                                                          : nullptr;
    // With no A in either list, the sixteen default names are returned and the per-letter names
    // built above are dropped.
    if (!source)
        return defaultFlightNames();
    // Names are copied by position, not matched by letter: row i names letter i, and letters past
    // the list's end keep the name set above.
    for (std::size_t i = 0; i < names.size() && i < source->size(); ++i)
        names[i] = (*source)[i].name;
    return names;
}

} // namespace pinvale
