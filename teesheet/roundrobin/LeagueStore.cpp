/*
 * Reads a league's schedule data through TDM and writes it as the tee orders of a league night.
 * leagueRoundTeeOrders chooses where the order comes from. Leagues without divisions read each
 * team's stored ORDn value from LGSCORE. Leagues with divisions work the order out from the LEAGUE
 * row's round types through leagueRoundOrder. applyLeagueRoundOrder saves every (team, order) pair
 * with TeeSheetStore, and registerLeagueNightOrder hands it to the league-night hook.
 */
#include "teesheet/roundrobin/LeagueStore.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/LeagueNightOrder.h"
#include "teesheet/TeeSheetStore.h"
#include "teesheet/roundrobin/LeagueSchedule.h"

#include <algorithm>

#include <QSqlRecord>
#include <QStringList>

namespace pinvale::teesheet {

std::optional<std::vector<int>> leagueRoundTypes(TDM& dm, int league, QString* error)
{
    QStringList columns;
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        columns << leagueRoundColumn(round);
    // Every type starts as 0, and the callback overwrites all of them from the row it reads.
    std::vector<int> types(std::size_t(kLeagueRoundCount), 0);
    const bool ok = dm.forEachRow(
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM LEAGUE WHERE ID = ?"),
        {league},
        [&types](const QSqlRecord& r) {
            for (int k = 0; k < kLeagueRoundCount; ++k)
                types[std::size_t(k)] = r.value(k).toInt();
            // Only the one LEAGUE row with this ID is read; this callback returns false after it,
            // while storedLeagueOrders' callback returns true for every row.
            return false;
        },
        error);
    if (!ok)
        return std::nullopt;
    return types;
}

std::optional<std::vector<std::pair<int, int>>> storedLeagueOrders(TDM& dm, int league, int round, QString* error)
{
    const QString column = leagueOrderColumn(round);
    // leagueOrderColumn gives an empty name for a round it has no column for, so the SQL is never
    // built from it.
    if (column.isEmpty()) {
        if (error)
            *error = QStringLiteral("League round %1 is not a round of the season (1 to %2).").arg(round).arg(kLeagueRoundCount);
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> orders;
    // Every roster row of a team (its summary row and both rows of each player) carries the team's order: one
    // entry per team.
    const bool ok = dm.forEachRow(QStringLiteral("SELECT T0_TM, MIN(") + column + QStringLiteral(") FROM LGSCORE WHERE LEAGUE = ? AND ")
                                      + column + QStringLiteral(" IS NOT NULL AND T0_TM IS NOT NULL GROUP BY T0_TM ORDER BY 2, 1"),
                                  {league},
                                  [&orders](const QSqlRecord& r) {
                                      // Rows arrive sorted by order and then by team (ORDER BY 2,
                                      // 1), and MIN gives one order per team.
                                      orders.emplace_back(r.value(0).toInt(), r.value(1).toInt());
                                      return true;
                                  },
                                  error);
    if (!ok)
        return std::nullopt;
    return orders;
}

LeagueNight leagueNightOf(const TournamentFields& f)
{
    // A division count of 0 or less is read as one division.
    return {.key = {f.plyfld, f.plyfldno},
            .league = f.glob_leagIDX,
            .divisions = f.leaghasdivs,
            .divisionCount = f.leagdivs > 0 ? f.leagdivs : 1,
            .teamsPerDivision = f.leagtpd};
}

std::optional<std::vector<std::pair<int, int>>> leagueRoundTeeOrders(TDM& dm, const LeagueNight& night, int round,
                                                                     QString* error)
{
    if (!night.divisions)
        return storedLeagueOrders(dm, night.league, std::clamp(round, 1, kLeagueRoundCount), error);
    const auto types = leagueRoundTypes(dm, night.league, error);
    if (!types)
        return std::nullopt;
    const auto order = leagueRoundOrder(*types, round, night.teamsPerDivision, night.divisionCount, error);
    if (!order)
        return std::nullopt;
    std::vector<std::pair<int, int>> orders;
    // Orders are positions from 1: the codes {0, 11, 10, 1} give (0,1), (11,2), (10,3), (1,4).
    for (std::size_t k = 0; k < order->size(); ++k)
        orders.emplace_back((*order)[k], int(k) + 1);
    return orders;
}

bool applyLeagueRoundOrder(TDM& dm, const LeagueNight& night, int round, int teeRound, QString* error)
{
    const auto orders = leagueRoundTeeOrders(dm, night, round, error);
    if (!orders)
        return false;
    TeeSheetStore store(dm, night.key);
    // all_of stops at the first save that fails, so the teams after it keep their old order and
    // the teams before it are already written.
    return std::all_of(orders->begin(), orders->end(), [&](const std::pair<int, int>& teamOrder) {
        return store.saveOrder(teeRound, teamOrder.first, teamOrder.second, OrderSave::TeeOrder, error);
    });
}

void registerLeagueNightOrder()
{
    registerLeagueNightOrderer([](TDM& dm, const TournamentFields& f, QString* error) {
        // A league night is one round: its teams tee off in tournament round 1.
        if (!f.mainclosedleague)
            return true;
        // Only closed-league main tournaments are ordered, and others return true with nothing
        // written; a league round below 1 plays as round 1.
        return applyLeagueRoundOrder(dm, leagueNightOf(f), std::max(1, f.leagrnd), 1, error);
    });
}

} // namespace pinvale::teesheet
