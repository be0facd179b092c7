#pragma once

#include "core/database/Domain.h"
#include "teesheet/TeeTimeSetup.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace pinvale {
class ProgressScope;
class TDM;
} // namespace pinvale

namespace pinvale::teesheet {

// How savethett stores the orders: the tee order, the tee order as the original too, or every round back to its
// original order.
enum class OrderSave
{
    TeeOrder = 0,
    AsOriginal = 1,
    ResetToOriginal = 2,
};

// The tee sheet's reads and writes: TEETIME rows, team orders through SPTTUP / SPLGUP, team handicaps through
// SPTT and the exchange of two rounds' pairings. Every value is bound; failures come back with their text.
class TeeSheetStore
{
public:
    TeeSheetStore(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

    std::optional<TeeTimeRow> loadTeeTime(int round, QString* error = nullptr) const;
    // Updates the round's row, or inserts one when there is none (never a second).
    bool saveTeeTime(int round, const TeeTimeRow& row, QString* error = nullptr);

    // SPTTUP for each team in turn: tee order = position + 1.
    bool saveOrders(int round, const std::vector<int>& teamsInOrder, OrderSave how, QString* error = nullptr);
    // SPTTUP with orig 2: every round's tee order back to its original order.
    bool resetToOriginalOrders(QString* error = nullptr);
    bool saveOrder(int round, int team, int order, OrderSave how, QString* error = nullptr);
    // SPLGUP: a league team's order in league round `round` (ORD1..ORD24).
    bool saveLeagueOrder(int league, int round, int team, int order, QString* error = nullptr);
    // SPTT: each team's handicap sum of the round into SK_R4.
    bool writeTeamHandicaps(int round, QString* error = nullptr);

    // The distinct teams of round 1 in tee order.
    std::optional<std::vector<int>> roundOneTeams(QString* error = nullptr) const;
    // True when some row of the tournament has a tee order.
    bool hasTeeOrders() const;

    // The secondary games of the round ("start_round = round") or begun before it ("start_round < round"):
    // (game number, name) pairs.
    std::vector<std::pair<int, QString>> secondaryGames(int round, bool beforeRound) const;

    // Exchanges every SCORES row of rounds x and y, all or none; refused while the tournament has rows in the
    // parking round 8. `progress` counts the three moves.
    bool switchRounds(int x, int y, QString* error = nullptr, ProgressScope* progress = nullptr);

    bool commit(QString* error = nullptr);

private:
    TDM& m_dm;
    TournamentKey m_key;
};

// The parking round of the round exchange, which no tournament has.
inline constexpr int kParkingRound = 8;

} // namespace pinvale::teesheet
