#include "setup/tournament/EventRepository.h"

#include "core/database/TDM.h"

namespace pinvale {

TournamentKey templateTournament()
{
    return {QDate(1955, 6, 16), 0};
}

std::optional<EventRecord> EventRepository::load(const TournamentKey&, int, QString*) const { return std::nullopt; }
bool EventRepository::insert(const EventRecord&, QString*) { return false; }
bool EventRepository::update(const EventRecord&, QString*) { return false; }
bool EventRepository::commit(QString* error) { return m_dm.commitRetaining(error); }
std::optional<std::vector<TournamentListEntry>> EventRepository::tournaments(QString*) const { return std::vector<TournamentListEntry>{}; }
std::optional<std::vector<GameListEntry>> EventRepository::games(const TournamentKey&, QString*) const { return std::vector<GameListEntry>{}; }
std::optional<int> EventRepository::nextNumber(const QDate&, QString*) const { return 0; }
bool EventRepository::rename(const TournamentKey&, const QString&, QString*) { return false; }
bool EventRepository::deleteTournament(const TournamentKey&, QString*) { return false; }
std::array<QString, 16> EventRepository::flightNames(const TournamentKey&) const { return {}; }
int EventRepository::mainEventEntries(const TournamentKey&) const { return 0; }
std::pair<int, int> EventRepository::netRowCounts(const TournamentKey&) const { return {0, 0}; }
std::vector<CourseListEntry> EventRepository::courses(QString*) const { return {}; }

} // namespace pinvale
