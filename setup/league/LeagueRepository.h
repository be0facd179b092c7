#pragma once

#include "setup/league/LeagueSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {

class TDM;

// The LEAGUE rows (ID 0..9, the league's place in the list) and the league-wide clears of the league screen. Every
// write is one unit: committed at once, or rolled back with the database's text.
class LeagueRepository
{
public:
    explicit LeagueRepository(TDM& dm) : m_dm(dm) {}

    // NAME of the ten rows in ID order.
    std::optional<QStringList> names(QString* error = nullptr) const;
    std::optional<LeagueSettings> load(int id, QString* error = nullptr) const;

    // Writes the row of settings.id with bound values; NAME only when `name` is not empty and differs from the
    // stored one (at most 32 characters).
    bool store(const LeagueSettings& settings, QString* error = nullptr);

    // Deletes the league's roster (its handicap history stays) and unlinks its tournaments.
    bool clearPlayers(int id, QString* error = nullptr);
    // Sets the results of the league's teams back to 0 and deletes its per-round match settings (LASTRND stays).
    bool clearSeasonScores(int id, QString* error = nullptr);
    // Deletes the league's handicap history.
    bool clearHandicapScores(int id, QString* error = nullptr);

private:
    TDM& m_dm;
};

// The longest league name the screen takes.
inline constexpr int kLeagueNameLength = 32;

} // namespace pinvale
