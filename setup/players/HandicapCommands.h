#pragma once

#include "core/database/Domain.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {
class ProgressScope;
class TDM;
} // namespace pinvale

// Flighting and the handicap commands of the players screen in the database, each one unit. The playing
// handicaps themselves are worked out by the triggers when an entry's index is written.
namespace pinvale::players {

// "Flight by Hdcp" (capornme 0) / "Flight by Score" (2) on round `round` (1..6, 7 the average): PLYORD numbers the
// teams, FLIGHT divides them into `flights`. True when every flight got a team; false with no error when FLIGHT
// refused (the numbering stays); false with the error when the unit failed.
bool flightField(TDM& dm, const TournamentKey& key, int capornme, int round, int flights, QString* error = nullptr);

// An entry and the index it holds on the round shown.
struct IndexedEntry
{
    int plyerid = 0;
    double index = 0.0;
};

// The main event's entries with an index on `round`'s net rows.
std::optional<std::vector<IndexedEntry>> indexedEntries(TDM& dm, const TournamentKey& key, int round,
                                                        QString* error = nullptr);

// Recomputes every listed entry's playing handicap from its index on `round` (every round's when `round` is 1),
// in one unit. Each entry is worked out in one pass (RECALCHDCP): only the rounds whose handicap changes are
// written, each once, their cards worked out again with the new handicap. An entry whose rows that pass cannot
// settle (rounds that differ in course group, sex or index) gets its index written as an index probe (index + 1,
// DUMMY 2, which the triggers spread as bookkeeping) and back (the same), after which each of its gross rows of those
// rounds is worked out once. The teams of the cards worked out again are scored once each per round, after the last
// card of the batch. `progress` counts the entries, then ("Scoring teams") the rounds whose teams are scored, the
// windows painted while they are. The entries whose handicap was written, or nothing.
std::optional<int> recalculateFromIndex(TDM& dm, const TournamentKey& key, int round,
                                        const std::vector<IndexedEntry>& entries, QString* error = nullptr,
                                        ProgressScope* progress = nullptr);

// The index source of the editor's "Handicap Index" box.
enum class IndexSource { Member = 0, Tournament = 1, League = 2 };

// The question of "Refresh ... Indexes." and the list INSPROC reads for the source (league = the editor's league).
QString refreshQuestion(IndexSource source);
int refreshList(IndexSource source, int league);

// Works out every member entry's index afresh from the list and writes it (the handicaps follow). This
// tournament's own postings do not count: they are set aside while INSPROC runs and kept. Non-members keep their
// index. `progress` counts the members written. The members refreshed, or nothing.
std::optional<int> refreshIndexes(TDM& dm, const TournamentKey& key, int game, int round, IndexSource source,
                                  int league, QString* error = nullptr, ProgressScope* progress = nullptr);

// "Update member hdcp indexes": the members of game `game` with an index on `round`'s gross rows.
std::optional<std::vector<IndexedEntry>> memberIndexes(TDM& dm, const TournamentKey& key, int game, int round,
                                                       QString* error = nullptr);
bool updateMemberIndexes(TDM& dm, const std::vector<IndexedEntry>& indexes, QString* error = nullptr);

} // namespace pinvale::players
