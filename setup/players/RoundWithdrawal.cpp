#include "setup/players/RoundWithdrawal.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/util/ErrorOut.h"

#include <algorithm>

namespace pinvale::players {

namespace {

// The rows of one round of a main-event team: its players' (every kind) or its summary row.
const QString kTeamRound = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND T0_TM = ?");

} // namespace

RoundWithdrawal::RoundWithdrawal(TDM& dm, TournamentKey key, int rounds)
    : m_dm(dm), m_key(std::move(key)), m_rounds(std::clamp(rounds, 1, kRoundCount))
{
}

std::optional<int> RoundWithdrawal::withdrawnFrom(int plyerid) const
{
    const QVariant first = m_dm.scalar(QStringLiteral("SELECT MIN(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                      "AND PLYERID = ? AND NET = 0 AND %1")
                                           .arg(withdrawnCondition()),
                                       keyValues() << plyerid);
    if (first.isNull() || !first.isValid())
        return std::nullopt;
    return first.toInt();
}

bool RoundWithdrawal::withdraw(int plyerid, int team, int round, QString* error)
{
    const QString name = m_dm.scalar(QStringLiteral("SELECT FIRST 1 ZNAME FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                    "AND PLYERID = ? AND NET = 0 ORDER BY RNDNO"),
                                     keyValues() << plyerid)
                             .toString()
                             .trimmed();
    if (round < 2)
        return fail(error, QStringLiteral("A player is withdrawn from round 2 or a later round on; \"Remove Player\" "
                                          "takes her out of every round."));
    if (round > m_rounds)
        return fail(error, QStringLiteral("The tournament has no round %1.").arg(round));
    if (const auto from = withdrawnFrom(plyerid))
        return fail(error, QStringLiteral("%1 is withdrawn from round %2 on already.").arg(name).arg(*from));
    const int others = m_dm.scalar(QStringLiteral("SELECT COUNT(DISTINCT PLYERID) FROM SCORES WHERE PLYFLD = ? "
                                                  "AND PLYFLDNO = ? AND T0_TM = ? AND PLYERID <> ? AND PLYERID <> ?"),
                                   keyValues() << team << TEAM_PLYERID << plyerid)
                           .toInt();
    if (others > 0)
        return fail(error, QStringLiteral("Only a player who plays alone can be withdrawn from later rounds: %1 "
                                          "plays in a team.")
                               .arg(name));
    const QVariantList later = keyValues() << plyerid << round;
    if (m_dm.scalar(QStringLiteral("SELECT FIRST 1 RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                   "AND RNDNO >= ? AND NET = 0 AND CX0 = %1")
                        .arg(CUT_MARK),
                    later)
            .isValid())
        return fail(error, QStringLiteral("%1 missed the cut: there is no later round to withdraw from.").arg(name));
    const QVariant scored = m_dm.scalar(QStringLiteral("SELECT FIRST 1 RNDNO FROM SCORES WHERE PLYFLD = ? AND "
                                                       "PLYFLDNO = ? AND PLYERID = ? AND RNDNO >= ? AND NET = 0 "
                                                       "AND H_TOT IS NOT NULL ORDER BY RNDNO"),
                                        later);
    if (scored.isValid())
        return fail(error, QStringLiteral("%1 has a score in round %2: clear the card before withdrawing from that "
                                          "round on.")
                               .arg(name)
                               .arg(scored.toInt()));

    // Round by round, players before their team's row, as the totals triggers carry a row into the next round:
    // the mark the team row gets then stays (the totals triggers keep it, as for a cut).
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            for (int r = round; r <= m_rounds; ++r) {
                const QVariantList values = QVariantList{CUT_MARK, CUT_MARK} << keyValues() << r << team;
                if (!m_dm.exec(QStringLiteral("UPDATE SCORES SET CX0 = ?, RPX0 = ?, DUMMY = 1 WHERE %1 AND PLYERID <> %2")
                                   .arg(kTeamRound)
                                   .arg(TEAM_PLYERID),
                               values, why)
                    || !m_dm.exec(QStringLiteral("UPDATE SCORES SET CX0 = ?, RPX0 = ?, DUMMY = 1 WHERE %1 AND PLYERID = %2")
                                      .arg(kTeamRound)
                                      .arg(TEAM_PLYERID),
                                  values, why))
                    return false;
            }
            return true;
        },
        error);
}

bool RoundWithdrawal::putBack(int plyerid, int team, int round, QString* error)
{
    const std::optional<int> from = withdrawnFrom(plyerid);
    if (!from || round < *from || round > m_rounds)
        return fail(error, QStringLiteral("The player is not withdrawn from round %1.").arg(round));
    // The team row takes back its own standing (the totals triggers keep it from here on) and the players take the
    // team row's, as after an undone cut.
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            for (int r = round; r <= m_rounds; ++r) {
                const QVariantList values = keyValues() << r << team;
                if (!m_dm.exec(QStringLiteral("UPDATE SCORES SET CX0 = C0TOT, RPX0 = RP0TOT, DUMMY = 1 WHERE %1 AND "
                                              "PLYERID = %2 AND %3")
                                   .arg(kTeamRound)
                                   .arg(TEAM_PLYERID)
                                   .arg(withdrawnCondition()),
                               values, why)
                    || !m_dm.exec(
                        QStringLiteral("UPDATE SCORES s SET "
                                       "CX0 = (SELECT FIRST 1 t.CX0 FROM SCORES t WHERE t.PLYFLD = s.PLYFLD AND "
                                       "t.PLYFLDNO = s.PLYFLDNO AND t.RNDNO = s.RNDNO AND t.PLYERID = %1 AND "
                                       "t.T0_TM = s.T0_TM), "
                                       "RPX0 = (SELECT FIRST 1 t.RPX0 FROM SCORES t WHERE t.PLYFLD = s.PLYFLD AND "
                                       "t.PLYFLDNO = s.PLYFLDNO AND t.RNDNO = s.RNDNO AND t.PLYERID = %1 AND "
                                       "t.T0_TM = s.T0_TM), DUMMY = 1 "
                                       "WHERE s.PLYFLD = ? AND s.PLYFLDNO = ? AND s.RNDNO = ? AND s.T0_TM = ? AND "
                                       "s.PLYERID <> %1 AND %2")
                            .arg(TEAM_PLYERID)
                            .arg(withdrawnCondition(QStringLiteral("s"))),
                        values, why))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace pinvale::players
