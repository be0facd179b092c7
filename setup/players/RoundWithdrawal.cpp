/*
 * Works out and writes a player's withdrawal from a round of the main event onward, and undoes it.
 * plan runs teamPlan's refusals and scope choice, then lists the side games the leaving rows are
 * entered in. The scope rests on playsShortHanded, which compares the teammates kept in each
 * remaining round with the most balls that round's format counts, as read by ballsCounted.
 * withdraw recomputes the plan and, inside one write unit, sets CX0 and RPX0 to CUT_MARK round by
 * round, rescoring the team through scoreTeam when it plays on. putBack restores those columns
 * round by round, team row first. All reads and writes go through m_dm, bound to m_key.
 */
#include "setup/players/RoundWithdrawal.h"

#include "core/database/CardRescore.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/util/ErrorOut.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>

namespace pinvale::players {

namespace {

// The rows of one round of a main-event team: its players' (every kind) or its summary row.
const QString kTeamRound = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND T0_TM = ?");

// The Custom format codes, whose holes each take a code of their own.
bool customFormat(int code)
{
    // Only these codes are read hole by hole in ballsCounted; any other code is taken as one
    // format for the whole round.
    return code == 1004 || code == 2013 || code == 3019 || code == 4026 || code == 5030;
}

} // namespace

QString WithdrawalPlan::question(int round) const
{
    // Alone adds nothing to the base question; e.g. ShortHanded with two teammates reads Withdraw
    // X from round 3 on? The team plays on short-handed: Y; Z.
    QString question = QStringLiteral("Withdraw %1 from round %2 on?").arg(name).arg(round);
    switch (scope) {
    case WithdrawalScope::Alone:
        break;
    case WithdrawalScope::ShortHanded:
        question += QStringLiteral(" The team plays on short-handed: %1.").arg(teammates.join(QStringLiteral("; ")));
        break;
    case WithdrawalScope::WholeTeam:
        question += QStringLiteral(" The format counts more balls than the team would keep, so the whole team "
                                   "withdraws: %1; %2.")
                        .arg(name, teammates.join(QStringLiteral("; ")));
        break;
    }
    if (!sideGames.isEmpty())
        question += QStringLiteral(" The side games are left too: %1.").arg(sideGames.join(QStringLiteral("; ")));
    return question;
}

QString WithdrawalPlan::doneNote(int round) const
{
    // Only a whole-team withdrawal names the teammates; short-handed or alone, the note names her
    // alone.
    const QString who = scope == WithdrawalScope::WholeTeam
                            ? QStringLiteral("%1; %2").arg(name, teammates.join(QStringLiteral("; ")))
                            : name;
    return QStringLiteral("Withdrawn from round %1 on: %2").arg(round).arg(who);
}

// rounds is clamped to 1..kRoundCount, so 0 becomes 1 and a count above kRoundCount becomes
// kRoundCount; every loop up to m_rounds relies on this bound.
RoundWithdrawal::RoundWithdrawal(TDM& dm, TournamentKey key, int rounds)
    : m_dm(dm), m_key(std::move(key)), m_rounds(std::clamp(rounds, 1, kRoundCount))
{
}

std::optional<int> RoundWithdrawal::withdrawnFrom(int plyerid) const
{
    // Takes the lowest round among her NET = 0 rows that meet withdrawnCondition; when none do,
    // MIN yields NULL.
    const QVariant first = m_dm.scalar(QStringLiteral("SELECT MIN(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                      "AND PLYERID = ? AND NET = 0 AND %1")
                                           .arg(withdrawnCondition()),
                                       keyValues() << plyerid);
    // Both tests are kept so that a NULL MIN and an invalid value each count as not withdrawn.
    if (first.isNull() || !first.isValid())
        return std::nullopt;
    return first.toInt();
}

QString RoundWithdrawal::playerName(int plyerid) const
{
    // Reads the name from her earliest round's NET = 0 row, trimmed; with no such row the result
    // is an empty string.
    return m_dm
        .scalar(QStringLiteral("SELECT FIRST 1 ZNAME FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                               "AND NET = 0 ORDER BY RNDNO"),
                keyValues() << plyerid)
        .toString()
        .trimmed();
}

std::optional<int> RoundWithdrawal::ballsCounted(int round) const
{
    // The round's format code comes from the main event's EVENT row (TOURN_NO = 0), in the column
    // roundFormatColumn names for the round.
    const QVariant code = m_dm.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                     "AND TOURN_NO = 0")
                                          .arg(roundFormatColumn(round)),
                                      keyValues());
    QVariantList codes{code};
    // For these codes the single round code is replaced by kHoleCount per-hole codes, taken from
    // the first row CUSTFRMT returns.
    if (customFormat(code.toInt())) {
        const auto holes = m_dm.rows(QStringLiteral("EXECUTE PROCEDURE CUSTFRMT(?, ?, 0, ?)"), keyValues() << round);
        // No per-hole row means the count cannot be told, which playsShortHanded treats as too
        // many balls.
        if (!holes || holes->isEmpty())
            return std::nullopt;
        codes.clear();
        for (int h = 0; h < kHoleCount; ++h)
            codes << holes->first().value(h);
    }
    // The answer is the largest count over all codes, e.g. holes counting 1, 2 and 2 balls give 2;
    // an unknown count for any one code gives nothing.
    int most = 0;
    for (const QVariant& c : codes) {
        // A team-score format counts one ball, however many play it.
        const QVariant balls = m_dm.scalar(QStringLiteral("SELECT COUNTED_BALLS(?) FROM RDB$DATABASE"), {c});
        if (balls.isNull() || !balls.isValid())
            return std::nullopt;
        most = std::max(most, balls.toInt());
    }
    return most;
}

bool RoundWithdrawal::playsShortHanded(int team, int leaving, int round) const
{
    // Takes every other player of the team in any round and of any row kind, leaving out the team
    // row and the leaver.
    const auto others = m_dm.rows(QStringLiteral("SELECT DISTINCT PLYERID FROM SCORES WHERE PLYFLD = ? AND "
                                                 "PLYFLDNO = ? AND T0_TM = ? AND PLYERID <> ? AND PLYERID <> ?"),
                                  keyValues() << team << TEAM_PLYERID << leaving);
    // A failed read counts as not short-handed, so teamPlan chooses WholeTeam.
    if (!others)
        return false;
    std::vector<std::optional<int>> leftFrom; // each teammate's own withdrawal
    for (const QSqlRecord& r : *others)
        leftFrom.push_back(withdrawnFrom(r.value(0).toInt()));
    // Each round from `round` to the last must keep at least one player and at least as many as
    // the format counts. E.g. two teammates, one withdrawn from round 4, a two-ball format, rounds
    // 3 to 4: round 3 keeps 2, but round 4 keeps 1 < 2, so false.
    for (int r = round; r <= m_rounds; ++r) {
        // A teammate withdrawn from round r no longer plays r: only one with no withdrawal or one
        // withdrawn from a later round is kept.
        const auto kept = std::ranges::count_if(leftFrom, [r](const std::optional<int>& from) { return !from || *from > r; });
        const std::optional<int> balls = ballsCounted(r);
        if (kept == 0 || !balls || *balls > kept)
            return false;
    }
    return true;
}

std::optional<WithdrawalPlan> RoundWithdrawal::teamPlan(int plyerid, int team, int round, QString* error) const
{
    WithdrawalPlan plan;
    // The name is read before any check so that every refusal can name her.
    plan.name = playerName(plyerid);
    const QString& name = plan.name;
    // Refusals run in this order: too early a round, a round past the last, already withdrawn,
    // missed cut, a score in a later round; the first that applies sets the error.
    if (round < 2) {
        fail(error, QStringLiteral("A player is withdrawn from round 2 or a later round on; \"Remove Player\" takes "
                                   "her out of every round."));
        return std::nullopt;
    }
    if (round > m_rounds) {
        fail(error, QStringLiteral("The tournament has no round %1.").arg(round));
        return std::nullopt;
    }
    if (const auto from = withdrawnFrom(plyerid)) {
        fail(error, QStringLiteral("%1 is withdrawn from round %2 on already.").arg(name).arg(*from));
        return std::nullopt;
    }
    const QVariantList later = keyValues() << plyerid << round;
    // Any NET = 0 row of hers from that round on whose CX0 holds CUT_MARK refuses the withdrawal.
    if (m_dm.scalar(QStringLiteral("SELECT FIRST 1 RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                   "AND RNDNO >= ? AND NET = 0 AND CX0 = %1")
                        .arg(CUT_MARK),
                    later)
            .isValid()) {
        fail(error, QStringLiteral("%1 missed the cut: there is no later round to withdraw from.").arg(name));
        return std::nullopt;
    }
    // H_TOT not null marks a posted score; the earliest such round is named, e.g. a card in round
    // 4 when withdrawing from round 3 names round 4.
    const QVariant scored = m_dm.scalar(QStringLiteral("SELECT FIRST 1 RNDNO FROM SCORES WHERE PLYFLD = ? AND "
                                                       "PLYFLDNO = ? AND PLYERID = ? AND RNDNO >= ? AND NET = 0 "
                                                       "AND H_TOT IS NOT NULL ORDER BY RNDNO"),
                                        later);
    if (scored.isValid()) {
        fail(error, QStringLiteral("%1 has a score in round %2: clear the card before withdrawing from that round on.")
                        .arg(name)
                        .arg(scored.toInt()));
        return std::nullopt;
    }

    // Her teammates who still play from that round on.
    const auto others = m_dm.rows(QStringLiteral("SELECT PLYERID, MIN(ZNAME) FROM SCORES WHERE PLYFLD = ? AND "
                                                 "PLYFLDNO = ? AND T0_TM = ? AND PLYERID <> ? AND PLYERID <> ? AND "
                                                 "NET = 0 GROUP BY PLYERID ORDER BY MIN(T0_CP), PLYERID"),
                                  keyValues() << team << TEAM_PLYERID << plyerid, error);
    if (!others)
        return std::nullopt;
    for (const QSqlRecord& r : *others)
        if (const auto from = withdrawnFrom(r.value(0).toInt()); !from || *from > round)
            plan.teammates << r.value(1).toString().trimmed();
    // No teammate still playing leaves the default Alone scope and skips the team checks.
    if (plan.teammates.isEmpty())
        return plan;
    plan.scope = playsShortHanded(team, plyerid, round) ? WithdrawalScope::ShortHanded : WithdrawalScope::WholeTeam;
    if (plan.scope == WithdrawalScope::WholeTeam) {
        // The whole team leaves: none of it may have a score in those rounds.
        const auto teamScored = m_dm.rows(QStringLiteral("SELECT FIRST 1 PLYERID, ZNAME, RNDNO FROM SCORES WHERE "
                                                         "PLYFLD = ? AND PLYFLDNO = ? AND T0_TM = ? AND RNDNO >= ? "
                                                         "AND NET = 0 AND H_TOT IS NOT NULL ORDER BY RNDNO, PLYERID"),
                                          keyValues() << team << round, error);
        if (!teamScored)
            return std::nullopt;
        // Only the earliest scored row, by round then player, is reported; a team row is named
        // through her, e.g. The team of X.
        if (!teamScored->isEmpty()) {
            const QSqlRecord& r = teamScored->first();
            const QString whose =
                r.value(0).toInt() == TEAM_PLYERID ? QStringLiteral("The team of %1").arg(name) : r.value(1).toString().trimmed();
            fail(error, QStringLiteral("The format counts more balls than the team would keep, so the whole team would "
                                       "withdraw, but %1 has a score in round %2: clear the card before withdrawing "
                                       "from that round on.")
                            .arg(whose)
                            .arg(r.value(2).toInt()));
            return std::nullopt;
        }
    }
    return plan;
}

std::optional<WithdrawalPlan> RoundWithdrawal::plan(int plyerid, int team, int round, QString* error) const
{
    std::optional<WithdrawalPlan> plan = teamPlan(plyerid, team, round, error);
    if (!plan)
        return plan;
    // The side games those who leave play in those rounds: their rows of them go with the withdrawal.
    QString leaving = QStringLiteral("PLYERID = ?");
    QVariantList values = keyValues() << round << plyerid;
    if (plan->scope == WithdrawalScope::WholeTeam) {
        leaving = QStringLiteral("T0_TM = ? AND PLYERID <> ?");
        values = keyValues() << round << team << TEAM_PLYERID;
    }
    // Secondary games are the EVENT rows numbered 1 to 8, read in game order, so sideGames follows
    // that order.
    const auto games = m_dm.rows(QStringLiteral("SELECT TOURN_NO, GM_NAME FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND TOURN_NO BETWEEN 1 AND 8 ORDER BY TOURN_NO"),
                                 keyValues(), error);
    if (!games)
        return std::nullopt;
    for (const QSqlRecord& game : *games) {
        // A game is listed once if any leaving row from that round on has a value in the game's
        // team column.
        const QVariant plays = m_dm.scalar(QStringLiteral("SELECT FIRST 1 1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                          "AND RNDNO >= ? AND %1 AND %2 IS NOT NULL")
                                               .arg(leaving, teamColumn(game.value(0).toInt())),
                                           values, error);
        if (plays.isValid() && !plays.isNull())
            plan->sideGames << game.value(1).toString().trimmed();
    }
    return plan;
}

bool RoundWithdrawal::scoreTeam(int leaving, int team, int round, QString* error)
{
    // A team whose card of the round is a total only keeps it: its totals are posted again, which scores the team.
    const auto totalsOnly = totalsOnlyTeams(m_dm, m_key, {leaving}, round, error);
    if (!totalsOnly)
        return false;
    for (const TotalsOnlyTeam& t : *totalsOnly)
        if (t.round == round && t.game == kMainEvent && t.team == team)
            return repostTeamTotals(m_dm, m_key, round, kMainEvent, team, t.totals, error);
    // A null QVariant typed as Int, used for every PROC1 argument left unset.
    const QVariant none{QMetaType(QMetaType::Int)};
    // Binds the key and round, then the team among null arguments, for the procedure to score the
    // team in that round.
    const QVariantList values = keyValues() << round << none << team << none << none << none << none << none << none
                                            << none << none;
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE PROC1(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), values, error);
}

bool RoundWithdrawal::withdraw(int plyerid, int team, int round, QString* error)
{
    // The plan is worked out again here, so every refusal is checked at write time as well.
    const std::optional<WithdrawalPlan> plan = this->plan(plyerid, team, round, error);
    if (!plan)
        return false;
    const bool shortHanded = plan->scope == WithdrawalScope::ShortHanded;
    // Round by round, players before their team's row, as the totals triggers carry a row into the next round:
    // the mark the team row gets then stays (the totals triggers keep it, as for a cut).
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            // Each round from `round` to the last is marked; a false from any step ends the unit,
            // with its reason in why.
            for (int r = round; r <= m_rounds; ++r) {
                // CUT_MARK twice for CX0 and RPX0, then key, round and team for kTeamRound; the
                // short-handed update appends her id.
                const QVariantList values = QVariantList{CUT_MARK, CUT_MARK} << keyValues() << r << team;
                if (shortHanded) {
                    // Short-handed: her rows alone, then the team scored with the players it keeps.
                    if (!m_dm.exec(QStringLiteral("UPDATE SCORES SET CX0 = ?, RPX0 = ?, DUMMY = 1 WHERE %1 AND "
                                                  "PLYERID = ?")
                                       .arg(kTeamRound),
                                   QVariantList(values) << plyerid, why)
                        || !scoreTeam(plyerid, team, r, why))
                        return false;
                    // Her team row is not marked here: scoreTeam scores it again with the players
                    // it keeps.
                    continue;
                }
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
    // She must be withdrawn by `round`, and it must be a real round: e.g. withdrawn from 3,
    // putting back at 4 restores round 4 on, while 2 is refused.
    const std::optional<int> from = withdrawnFrom(plyerid);
    if (!from || round < *from || round > m_rounds)
        return fail(error, QStringLiteral("The player is not withdrawn from round %1.").arg(round));
    // A team that withdrew with her comes back with her; one that played on short-handed takes her back alone.
    const bool wholeTeam = m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE %1 AND PLYERID = %2 AND %3")
                                           .arg(kTeamRound)
                                           .arg(TEAM_PLYERID)
                                           .arg(withdrawnCondition()),
                                       keyValues() << round << team)
                               .toInt()
                           > 0;
    // The team row takes back its own standing (the totals triggers keep it from here on) and the players take the
    // team row's, as after an undone cut.
    return runWriteUnit(
        m_dm,
        [&](QString* why) {
            for (int r = round; r <= m_rounds; ++r) {
                const QVariantList values = keyValues() << r << team;
                // The team row is restored first from C0TOT and RP0TOT, and then each marked
                // player row of the team copies the team row's new CX0 and RPX0. For a whole team
                // that is every marked player row; else it is only hers, which binds her id after
                // the team.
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
                                       "s.PLYERID <> %1 AND %2%3")
                            .arg(TEAM_PLYERID)
                            .arg(withdrawnCondition(QStringLiteral("s")),
                                 wholeTeam ? QString() : QStringLiteral(" AND s.PLYERID = ?")),
                        wholeTeam ? values : QVariantList(values) << plyerid, why))
                    return false;
                // Short-handed, the team is scored again now that she plays the round.
                if (!wholeTeam && !scoreTeam(plyerid, team, r, why))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace pinvale::players
