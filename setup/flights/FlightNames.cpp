/*
 * Keeps each tournament's flight names in the FLIGHTS table, with a template tournament as their
 * source. open first makes sure the template and then the edited tournament hold rows, filling
 * missing ones with defaults or copies of the template. It then reads them back, trimmed to the
 * flights in use. saveChanged writes only the names that differ from what open returned, and every
 * name written is cut by fittedFlightName.
 */
#include "setup/flights/FlightNames.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "setup/tournament/EventRepository.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale::flights {

QChar lastFlightLetter(int numofflights)
{
    // With zero or negative flights, every letter is shown.
    if (numofflights <= 0)
        return QChar(u'A' + kMaxFlights - 1);
    // A count above kMaxFlights is capped; 3 gives 'C'.
    return QChar(u'A' + std::min(numofflights, kMaxFlights) - 1);
}

QString defaultFlightName(QChar letter)
{
    return QString(letter) + QStringLiteral(" - Flight");
}

QString fittedFlightName(const QString& name)
{
    return name.left(kFlightNameLength);
}

TournamentKey FlightNamesRepository::editedKey(const TournamentKey& tournament, int numofflights)
{
    // When no flights are set, the template tournament's names are the ones edited.
    return numofflights <= 0 ? templateTournament() : tournament;
}

std::optional<std::vector<FlightName>> FlightNamesRepository::read(const TournamentKey& key, QString* error)
{
    std::vector<FlightName> rows;
    const bool ok = m_dm.forEachRow(
        QStringLiteral("SELECT FLIGHT, NAME FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ? ORDER BY FLIGHT"),
        key.bindValues(),
        [&rows](const QSqlRecord& row) {
            // Letters are trimmed and upper-cased, and rows whose letter is not a single character
            // from A to the last allowed letter are skipped; a successful query with no such rows
            // yields an empty list.
            const QString letter = row.value(0).toString().trimmed().toUpper();
            if (letter.size() == 1 && letter[0] >= u'A' && letter[0] < QChar(u'A' + kMaxFlights))
                rows.push_back({letter[0], row.value(1).toString()});
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    return rows;
}

bool FlightNamesRepository::hasLetterA(const TournamentKey& key, bool* has, QString* error)
{
    const auto rows = m_dm.rows(
        QStringLiteral("SELECT COUNT(*) FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND FLIGHT = 'A'"),
        key.bindValues(), error);
    // A failed query or an empty result returns false and leaves *has unset.
    if (!rows || rows->isEmpty())
        return false;
    *has = rows->first().value(0).toInt() > 0;
    return true;
}

bool FlightNamesRepository::insertRows(const TournamentKey& key, const std::vector<FlightName>& rows, QString* error)
{
    // Stops at the first failed insert and returns false.
    for (const FlightName& row : rows) {
        if (!m_dm.exec(QStringLiteral("INSERT INTO FLIGHTS (PLYFLD, PLYFLDNO, FLIGHT, NAME) VALUES (?, ?, ?, ?)"),
                       {key.plyfld, key.plyfldno, QString(row.letter), fittedFlightName(row.name)}, error))
            return false;
    }
    return true;
}

std::optional<std::vector<FlightName>> FlightNamesRepository::open(const TournamentKey& tournament, int numofflights,
                                                                   QString* error)
{
    const TournamentKey templateKey = templateTournament();
    const TournamentKey key = editedKey(tournament, numofflights);

    const bool created = runWriteUnit(
        m_dm,
        [&](QString* stepError) {
            bool templateReady = false;
            if (!hasLetterA(templateKey, &templateReady, stepError))
                return false;
            // Readiness is judged by letter A alone: a template without A gets default rows for
            // all kMaxFlights letters.
            if (!templateReady) {
                std::vector<FlightName> defaults;
                for (int i = 0; i < kMaxFlights; ++i)
                    defaults.push_back({QChar(u'A' + i), defaultFlightName(QChar(u'A' + i))});
                if (!insertRows(templateKey, defaults, stepError))
                    return false;
            }
            // When the template itself is being edited, its rows are already in place.
            if (key == templateKey)
                return true;

            bool tournamentReady = false;
            if (!hasLetterA(key, &tournamentReady, stepError))
                return false;
            if (tournamentReady)
                return true;
            // A tournament's names start as the template's, matched by letter.
            const auto templateRows = read(templateKey, stepError);
            if (!templateRows)
                return false;
            std::vector<FlightName> copied;
            for (int i = 0; i < kMaxFlights; ++i) {
                const QChar letter(u'A' + i);
                const auto found = std::find_if(templateRows->begin(), templateRows->end(),
                                                [letter](const FlightName& row) { return row.letter == letter; });
                // A letter that the template lacks gets the default name.
                copied.push_back({letter, found != templateRows->end() ? found->name : defaultFlightName(letter)});
            }
            return insertRows(key, copied, stepError);
        },
        error);
    if (!created)
        return std::nullopt;

    // Read again after the unit so that the rows it wrote are included; a failed unit or a failed
    // read returns nothing.
    auto rows = read(key, error);
    if (!rows)
        return std::nullopt;
    const QChar last = lastFlightLetter(numofflights);
    // Letters past the last one in use are dropped, so 3 flights keep A, B and C.
    std::erase_if(*rows, [last](const FlightName& row) { return row.letter > last; });
    // One row per letter even where an old database holds two.
    rows->erase(std::unique(rows->begin(), rows->end(),
                            [](const FlightName& a, const FlightName& b) { return a.letter == b.letter; }),
                rows->end());
    return rows;
}

bool FlightNamesRepository::saveChanged(const TournamentKey& key, const std::vector<FlightName>& opened,
                                        const std::vector<FlightName>& edited, QString* error)
{
    // An edited row counts as changed when its letter is absent from opened or its name differs;
    // letters missing from edited are left as stored.
    std::vector<FlightName> changed;
    for (const FlightName& row : edited) {
        const auto before = std::find_if(opened.begin(), opened.end(),
                                         [&row](const FlightName& o) { return o.letter == row.letter; });
        if (before == opened.end() || before->name != row.name)
            changed.push_back(row);
    }
    // When nothing has changed, it returns true without opening a write unit.
    if (changed.empty())
        return true;
    return runWriteUnit(
        m_dm,
        [&](QString* stepError) {
            for (const FlightName& row : changed) {
                // Only UPDATE is issued, so a letter with no stored row changes nothing.
                if (!m_dm.exec(QStringLiteral("UPDATE FLIGHTS SET NAME = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                              "FLIGHT = ?"),
                               {fittedFlightName(row.name), key.plyfld, key.plyfldno, QString(row.letter)}, stepError))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace pinvale::flights
