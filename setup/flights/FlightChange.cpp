/*
 * Backs the "Change Flight" dialog: builds the letters the box offers, checks typed text against
 * them, gives the heading and unit captions, and writes the chosen letter into SCORES.
 * checkedFlightLetter calls flightLetterItems, so both accept the same letters. applyFlightChange
 * expects a letter that has already been checked and runs all of its updates through a single
 * runWriteUnit call.
 */
#include "setup/flights/FlightChange.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "setup/flights/FlightNames.h"

#include <algorithm>

namespace pinvale::flights {

QStringList flightLetterItems(int flights)
{
    QStringList items;
    // The flight count is clamped to 0..kMaxFlights, so 3 gives A, B, C and then X, and a zero or
    // negative count gives only X.
    for (int i = 0; i < std::clamp(flights, 0, kMaxFlights); ++i)
        items << QString(QChar(u'A' + i));
    items << QStringLiteral("X");
    return items;
}

std::optional<QString> checkedFlightLetter(const QString& typed, int flights, QString* message)
{
    const QStringList items = flightLetterItems(flights);
    // Matching ignores spaces and case, so " b " becomes "B"; the message quotes the trimmed text
    // as it was typed.
    const QString letter = typed.trimmed().toUpper();
    if (items.contains(letter))
        return letter;
    if (message)
        *message = QStringLiteral("\"%1\" is not a flight. Choose one of %2.").arg(typed.trimmed(), items.join(u", "));
    return std::nullopt;
}

QString changeFlightHeading(bool teamGame)
{
    return teamGame ? QStringLiteral("Change Flight for team") : QStringLiteral("Change Flight for");
}

QString changeFlightUnits(bool teamGame)
{
    return teamGame ? QStringLiteral("teams") : QStringLiteral("players");
}

bool applyFlightChange(TDM& dm, const TournamentKey& key, const std::vector<RosterEntry>& roster, int entryIndex,
                       const FlightChoice& choice, const QString& letter, QString* error)
{
    // An index outside the roster fails before anything is written.
    if (entryIndex < 0 || entryIndex >= static_cast<int>(roster.size())) {
        if (error)
            *error = QStringLiteral("No team is chosen.");
        return false;
    }
    const RosterEntry& entry = roster[static_cast<std::size_t>(entryIndex)];
    return runWriteUnit(
        dm,
        [&](QString* stepError) {
            // T0_TM is filled on the main event's rows only; secondary events' team rows keep their flight.
            if (choice.allBelow) {
                // "All below" compares by ORGORDER once the teams are ordered and by T0_TM
                // otherwise, and the bound value follows the same choice.
                const bool byOrder = entry.orgorder != ORDER_UNSET;
                const QString sql =
                    QStringLiteral("UPDATE SCORES SET THE_FLIGHT = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                   "T0_TM IS NOT NULL AND %1 >= ?")
                        .arg(byOrder ? QStringLiteral("ORGORDER") : QStringLiteral("T0_TM"));
                return dm.exec(sql, {letter, key.plyfld, key.plyfldno, byOrder ? entry.orgorder : entry.t0tm},
                               stepError);
            }
            // The count is clamped to 1..99, and the loop also stops at the roster's end: entry 8
            // of a 10-entry roster with 5 teams updates entries 8 and 9 only.
            const int teams = std::clamp(choice.teams, 1, 99);
            for (int i = 0; i < teams && entryIndex + i < static_cast<int>(roster.size()); ++i) {
                const RosterEntry& team = roster[static_cast<std::size_t>(entryIndex + i)];
                // A failed update returns false at once, and the remaining teams are not written
                // in this run.
                if (!dm.exec(QStringLiteral("UPDATE SCORES SET THE_FLIGHT = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                            "T0_TM = ?"),
                             {letter, key.plyfld, key.plyfldno, team.t0tm}, stepError))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace pinvale::flights
