#pragma once

#include "core/database/Domain.h"
#include "core/database/RowUpdate.h"
#include "setup/tournament/EventRecord.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// The columns an update writes (every one but the key) with the row's values.
RowValues eventValues(const EventRecord& row);

// The tournament that holds the default flight names and card backs; never listed, numbered over or deleted.
TournamentKey templateTournament();

// One tournament of the tournament list: the key and name of its main event row.
struct TournamentListEntry
{
    TournamentKey key;
    QString name;
};

// One game of a tournament, in TOURN_NO order.
struct GameListEntry
{
    int tournNo = 0;
    QString name;
};

// One COURSE row as the editor's course lists carry it.
struct CourseListEntry
{
    int id = 0;
    QString name;
    std::optional<int> slope;
    std::array<std::optional<int>, kHoleCount> par{};
};

// EVENT rows and the queries of the tournament editor, every value bound. Changes are committed with
// commit-retaining; a failed commit comes back as false with the database's text.
class EventRepository
{
public:
    explicit EventRepository(TDM& dm) : m_dm(dm) {}

    // The row of one game; nothing when there is none (and `error` stays empty) or the read fails (with the text).
    std::optional<EventRecord> load(const TournamentKey& key, int tournNo, QString* error = nullptr) const;
    // Writes every column of the row in one statement (no commit).
    bool insert(const EventRecord& row, QString* error = nullptr);
    // Writes the columns in which `typed` differs from `read` (the row as the editor read it) and from `now` (the row
    // as it stands), in one statement and only where the row still holds the read values (no commit). When another
    // connection changed one of them meanwhile nothing is written: false, `storedMeanwhile` holds the row as it
    // stands and `error` names what the other computer changed since `read`.
    bool update(const EventRecord& read, const EventRecord& typed, const EventRecord& now,
                std::optional<EventRecord>* storedMeanwhile = nullptr, QString* error = nullptr);
    bool commit(QString* error = nullptr);

    // Main events, newest first (date, then number, descending), without the template tournament.
    std::optional<std::vector<TournamentListEntry>> tournaments(QString* error = nullptr) const;
    // GM_NAME of every game of a tournament in TOURN_NO order.
    std::optional<std::vector<GameListEntry>> games(const TournamentKey& key, QString* error = nullptr) const;

    // The number a new tournament of `date` takes: the count of that date's EVENT rows, raised while EVENT,
    // SCORES, RESULTS, REMOVED, TEETIME, FORMAT, FLIGHTS, CARD or HDCP holds it on that date (the template's key
    // always counts as used).
    std::optional<int> nextNumber(const QDate& date, QString* error = nullptr) const;

    // EV_NAME of every row of the tournament, committed.
    bool rename(const TournamentKey& key, const QString& name, QString* error = nullptr);
    // Every row of the tournament in EVENT, SCORES, RESULTS, REMOVED, TEETIME, FORMAT, FLIGHTS and CARD, in one
    // savepoint, then committed: all go or none. HDCP postings stay. The template tournament is refused.
    bool deleteTournament(const TournamentKey& key, QString* error = nullptr);

    // Flight names A..P: the tournament's rows when it has one for "A", else the template's, else "X - Flight".
    // Positions past the rows found take the template's name for the letter, else "X - Flight".
    std::array<QString, 16> flightNames(const TournamentKey& key) const;

    // COUNTER(typ 0, evnt 0): the main event's entries.
    int mainEventEntries(const TournamentKey& key) const;
    // SCORES rows of the tournament with NET = 1 and with NET = 2.
    std::pair<int, int> netRowCounts(const TournamentKey& key) const;
    // Every COURSE row, deleted ones too, sorted by name.
    std::vector<CourseListEntry> courses(QString* error = nullptr) const;

    // The test seam of deleteTournament: runs after each table's delete (its name); false fails the delete there.
    std::function<bool(const QString& table)> afterTableDeleted;

private:
    TDM& m_dm;
};

} // namespace pinvale
