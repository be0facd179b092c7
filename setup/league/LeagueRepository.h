#pragma once

#include "core/database/RowUpdate.h"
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
    // The settings of row `id`, and in `read` the columns a store writes as they are stored.
    std::optional<LeagueSettings> load(int id, RowValues& read, QString* error = nullptr) const;

    // Writes the columns of settings.id whose value differs from `read` (a value stored outside the lists is
    // stored back as the box shows it), and only where the row still holds the value read; NAME only when `name`
    // is not empty (at most 32 characters). A column already holding the value is left alone. When another
    // connection changed a written column meanwhile nothing is written: false, `meanwhile` holds the columns as
    // they are stored now and `error` names what the other computer changed. After a store `read` holds the row.
    bool store(RowValues& read, const LeagueSettings& settings, std::optional<RowValues>* meanwhile = nullptr,
               QString* error = nullptr);

    // Keeps the typing after a store met another computer's change (see readUnderTyping).
    static void keepTypingOver(RowValues& read, const LeagueSettings& typed, const RowValues& meanwhile);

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
