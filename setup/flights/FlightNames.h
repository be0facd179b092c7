#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

namespace flights {

// Flights are the letters A to P; their names are FLIGHTS.NAME (40 characters).
constexpr int kMaxFlights = 16;
constexpr int kFlightNameLength = 40;

struct FlightName
{
    QChar letter;
    QString name;

    friend bool operator==(const FlightName&, const FlightName&) = default;
};

// The last letter the names dialog shows: "P" for the template (0 or less), else the n-th letter (at most "P").
QChar lastFlightLetter(int numofflights);

// The name a letter gets when nothing better is known: "A - Flight".
QString defaultFlightName(QChar letter);

// The names held to the column's size, so a long paste never fails the write.
QString fittedFlightName(const QString& name);

// Reads and writes a tournament's flight names, or the template tournament's default names.
class FlightNamesRepository
{
public:
    explicit FlightNamesRepository(TDM& dm) : m_dm(dm) {}

    // The rows the dialog edits, A up to the last letter. The template gets its sixteen rows when it has none
    // for "A"; a tournament without a row for "A" gets its rows copied from the template's, letter by letter
    // (a letter the template lacks gets its default name). Those inserts are one unit, committed at once.
    // numofflights 0 or less edits the template. Nothing when the rows could not be read or created.
    std::optional<std::vector<FlightName>> open(const TournamentKey& tournament, int numofflights,
                                                QString* error = nullptr);

    // Writes the names that differ from those opened (bound values, one unit). False with the database's text.
    bool saveChanged(const TournamentKey& key, const std::vector<FlightName>& opened,
                     const std::vector<FlightName>& edited, QString* error = nullptr);

    // The key `open` edits for a tournament and its number of flights.
    static TournamentKey editedKey(const TournamentKey& tournament, int numofflights);

private:
    std::optional<std::vector<FlightName>> read(const TournamentKey& key, QString* error);
    bool hasLetterA(const TournamentKey& key, bool* has, QString* error);
    bool insertRows(const TournamentKey& key, const std::vector<FlightName>& rows, QString* error);

    TDM& m_dm;
};

} // namespace flights
} // namespace pinvale
