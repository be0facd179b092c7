/*
 * Reads and writes the LGSCORE rows that make up a league's roster, each write run through
 * runWriteUnit. Each added player gets two rows, NET 0 and NET 1, and players reads the NET 1 rows
 * only. A team's summary row, with TEAM_PLYERID and kTeamRowPosition, is ensured when a captain is
 * placed, and postedRounds reads it. removePlayer and removeTeam detach the league's tournaments
 * once no LGSCORE row of the league is left; removeTeamsFrom does not.
 */
#include "setup/league/RosterRepository.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"
#include "setup/league/TeamGrid.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>
#include <QStringList>

namespace pinvale {
namespace {

// A new LGSCORE row: key columns bound, every round result 0.
QString insertStatement()
{
    // The six bound columns come first, then each round's result column with a literal 0, so the
    // statement takes exactly six bound values.
    QStringList columns{QStringLiteral("LEAGUE"), QStringLiteral("PLYERID"), QStringLiteral("NET"),
                        QStringLiteral("ZNAME"),  QStringLiteral("T0_TM"),   QStringLiteral("T0_CP")};
    QStringList marks(columns.size(), QStringLiteral("?"));
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        columns << leagueResultColumn(round);
        marks << QStringLiteral("0");
    }
    return QStringLiteral("INSERT INTO LGSCORE (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u','));
}

bool unlinkWhenEmpty(TDM& dm, int league, QString* error)
{
    // An invalid count is taken as a failure; otherwise EVENT rows are relinked only when the
    // league has no LGSCORE rows left.
    const QVariant left = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE LEAGUE = ?"), {league}, error);
    if (!left.isValid())
        return false;
    return left.toInt() > 0 || unlinkTournaments(dm, league, error);
}

} // namespace

bool unlinkTournaments(TDM& dm, int league, QString* error)
{
    // Tournaments of the league are pointed at NO_LEAGUE, not deleted.
    return dm.exec(QStringLiteral("UPDATE EVENT SET LEAGUE = ? WHERE LEAGUE = ?"), {NO_LEAGUE, league}, error);
}

std::optional<std::vector<RosterEntry>> RosterRepository::players(int league, QString* error) const
{
    std::vector<RosterEntry> entries;
    // Ordering by team code and then member id fixes the order place sees: of two entries for the
    // same cell, the lower id keeps it.
    if (!m_dm.forEachRow(QStringLiteral("SELECT PLYERID, ZNAME, T0_TM, T0_CP FROM LGSCORE "
                                        "WHERE LEAGUE = ? AND NET = 1 ORDER BY LEAGUE, T0_TM, PLYERID"),
                         {league},
                         [&entries](const QSqlRecord& row) {
                             entries.push_back({row.value(0).toInt(), row.value(1).toString(), row.value(2).toInt(),
                                                row.value(3).toInt()});
                             return true;
                         },
                         error))
        return std::nullopt;
    return entries;
}

std::optional<bool> RosterRepository::hasRows(int league, QString* error) const
{
    const QVariant count =
        m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE LEAGUE = ?"), {league}, error);
    if (!count.isValid())
        return std::nullopt;
    return count.toInt() > 0;
}

bool RosterRepository::insertSummaryRowIfMissing(int league, int teamCode, QString* error)
{
    // A summary row already there for the team is left alone, so repeated captain placements
    // insert only one.
    const QVariant found = m_dm.scalar(
        QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ? AND PLYERID = ?"),
        {league, teamCode, TEAM_PLYERID}, error);
    if (!found.isValid())
        return false;
    if (found.toInt() > 0)
        return true;
    return m_dm.exec(insertStatement(), {league, TEAM_PLYERID, 0, QString(), teamCode, kTeamRowPosition}, error);
}

bool RosterRepository::add(int league, const RosterAddition& addition, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // Both rows of the player are written in the same write unit, and a failed insert ends
            // it with false.
            for (const int net : {0, 1})
                if (!m_dm.exec(insertStatement(),
                               {league, addition.plyerid, net, addition.pname, addition.teamCode, addition.position},
                               why))
                    return false;
            // Only a placement at kCaptainPosition also ensures the team's summary row.
            return addition.position != kCaptainPosition
                   || insertSummaryRowIfMissing(league, addition.teamCode, why);
        },
        error);
}

bool RosterRepository::removePlayer(int league, int teamCode, int position, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // The summary row counts as there even where older data lacks it, so that a team's second player never
            // goes with its first.
            const QVariant players = m_dm.scalar(
                QStringLiteral("SELECT COUNT(DISTINCT T0_CP) FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ? AND T0_CP <> ?"),
                {league, teamCode, kTeamRowPosition}, why);
            if (!players.isValid())
                return false;
            // The +1 counts the summary row whether or not it exists; removePlan turns that count
            // and the position into one position or a position with all higher ones.
            const RemovePlan plan = removePlan(players.toInt() + 1, position);
            const QString sql = plan.andHigher
                                    ? QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ? AND T0_CP >= ?")
                                    : QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ? AND T0_CP = ?");
            // The delete and the emptiness check run in the same unit, so tournaments are relinked
            // only when this delete leaves the league without rows.
            return m_dm.exec(sql, {league, teamCode, plan.position}, why) && unlinkWhenEmpty(m_dm, league, why);
        },
        error);
}

std::optional<std::vector<int>> RosterRepository::postedRounds(int league, int teamCode, QString* error) const
{
    QStringList columns;
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        columns << leagueResultColumn(round);
    const auto rows = m_dm.rows(QStringLiteral("SELECT %1 FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ? AND PLYERID = ?")
                                    .arg(columns.join(u',')),
                                {league, teamCode, TEAM_PLYERID}, error);
    if (!rows)
        return std::nullopt;
    std::vector<int> posted;
    // Rounds form the outer loop, so each posted round is listed once and in ascending order even
    // when several summary rows match; any nonzero result marks it.
    for (int round = 1; round <= kLeagueRoundCount; ++round)
        for (const QSqlRecord& row : *rows)
            if (row.value(round - 1).toInt() != 0) {
                posted.push_back(round);
                break;
            }
    return posted;
}

bool RosterRepository::removeTeam(int league, int teamCode, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            return m_dm.exec(QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = ?"), {league, teamCode},
                             why)
                   && unlinkWhenEmpty(m_dm, league, why);
        },
        error);
}

bool RosterRepository::move(int league, int teamCode, const std::vector<Move>& moves, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            for (const Move& move : moves) {
                const auto changed = m_dm.execCounted(
                    QStringLiteral("UPDATE LGSCORE SET T0_CP = ? WHERE LEAGUE = ? AND T0_TM = ? AND PLYERID = ?"),
                    {move.position, league, teamCode, move.plyerid}, why);
                if (!changed)
                    return false;
                // No row changed means the member is no longer in that team; the unit fails with a
                // message instead of moving nothing.
                if (*changed == 0) {
                    if (why)
                        *why = QStringLiteral("The player %1 is no longer in team %2 of the league.")
                                   .arg(move.plyerid)
                                   .arg(teamCode);
                    return false;
                }
                // A player moved to the captain position gets the summary row, as in add.
                if (move.position == kCaptainPosition && !insertSummaryRowIfMissing(league, teamCode, why))
                    return false;
            }
            return true;
        },
        error);
}

bool RosterRepository::removeTeamsFrom(int league, int firstCode, QString* error)
{
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // Deletes every team code from firstCode up, summary rows included; unlike removeTeam
            // it leaves the tournament links alone.
            return m_dm.exec(QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM >= ?"), {league, firstCode},
                             why);
        },
        error);
}

} // namespace pinvale
