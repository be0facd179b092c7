#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

namespace flights {

// A first player of the roster, as the "Change Flight" dialog needs it.
struct RosterEntry
{
    int t0tm = 0;                 // the main-event team number
    int orgorder = ORDER_UNSET;   // team order; ORDER_UNSET while the teams have not been ordered
};

// What the operator chose in "Change Flight".
struct FlightChoice
{
    QString letter;          // as typed or chosen
    int teams = 1;           // "Set Flight for" n teams, 1..99
    bool allBelow = false;   // "Set Flight for all teams below"
};

// The letters the box offers: "A" up to the main event's number of flights, then "X" (no flight).
QStringList flightLetterItems(int flights);

// The letter to write, upper-cased, when the box holds one of its items; otherwise nothing and a message naming
// the letters it takes.
std::optional<QString> checkedFlightLetter(const QString& typed, int flights, QString* message);

// The dialog's heading and spin caption for single-player and team games.
QString changeFlightHeading(bool teamGame);
QString changeFlightUnits(bool teamGame);

// Gives the chosen teams the letter, on main-event rows only: with "all teams below", every team whose order is at
// least the entry's (by team number while the entry's order is unset); otherwise the entry's team and the next
// teams in roster order, up to the spin's count or the roster's end. One unit, committed at once.
bool applyFlightChange(TDM& dm, const TournamentKey& key, const std::vector<RosterEntry>& roster, int entryIndex,
                       const FlightChoice& choice, const QString& letter, QString* error = nullptr);

} // namespace flights
} // namespace pinvale
