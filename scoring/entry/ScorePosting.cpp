#include "scoring/entry/ScorePosting.h"

#include "core/database/TDM.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QStringList>

namespace pinvale::scoring {
namespace {

const QString kPostSavepoint = QStringLiteral("SCORE_POST");

} // namespace

QString clearCaption(ClearCode code)
{
    switch (code) {
    case ClearCode::PlayerRound:
        return QStringLiteral("Clear Scores for seleced player this round");
    case ClearCode::PlayerFront:
        return QStringLiteral("Clear Front Nine for selected player this round");
    case ClearCode::PlayerBack:
        return QStringLiteral("Clear Back Nine for selected player this round");
    case ClearCode::AllRound:
        return QStringLiteral("Clear all players Scores for this round");
    case ClearCode::AllFront:
        return QStringLiteral("Clear all players  Front Nine for this round");
    case ClearCode::AllBack:
        return QStringLiteral("Clear all players  Back  Nine for this round");
    }
    return {};
}

QString clearQuestion(ClearCode code)
{
    return QStringLiteral("WARNING: ") + clearCaption(code) + QStringLiteral("?");
}

bool clearsEveryone(ClearCode code)
{
    return code == ClearCode::AllRound || code == ClearCode::AllFront || code == ClearCode::AllBack;
}

QVariant intOrNull(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

int ninerArgument(bool nineHoleRounds, int frontOrBack)
{
    return (nineHoleRounds ? 10 : 0) + (frontOrBack == 1 ? 1 : 0);
}

template <class Work> bool ScorePosting::whole(Work&& work, QString* error)
{
    QElapsedTimer timer;
    timer.start();
    const auto timed = qScopeGuard([&] { m_writeNanos += timer.nsecsElapsed(); });
    if (!m_dm.exec(QStringLiteral("SAVEPOINT ") + kPostSavepoint, {}, error))
        return false;
    if (!work()) {
        m_dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kPostSavepoint);
        m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kPostSavepoint);
        return false;
    }
    m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kPostSavepoint);
    QString why;
    // Renewing: a post replaces a few dozen rows, and a transaction retained all day would keep every replaced
    // version, spreading the rows over ever more pages that each later post has to write.
    if (!m_dm.commitRenewing(&why)) {
        if (error)
            *error = QStringLiteral("The database did not commit the change: ") + why;
        return false;
    }
    return true;
}

bool ScorePosting::postCard(const TournamentKey& key, int playerId, int round, const std::optional<Card>& holes,
                            std::optional<int> hole9, int niner, QString* error)
{
    return whole(
        [&] {
            if (holes) {
                // DUMMY 1: the holes are stored without a recompute; POSTPROC runs the cascade once.
                QStringList sets;
                QVariantList values;
                for (int h = 1; h <= kHoleCount; ++h) {
                    sets << holeColumn(h) + QStringLiteral(" = ?");
                    values << intOrNull((*holes)[static_cast<std::size_t>(h - 1)]);
                }
                values << key.plyfld << key.plyfldno << playerId << round;
                if (!m_dm.exec(QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                              "AND PLYERID = ? AND RNDNO = ? AND NET = 0")
                                   .arg(sets.join(u',')),
                               values, error))
                    return false;
            }
            return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, ?)"),
                             {key.plyfld, key.plyfldno, playerId, round, intOrNull(hole9), niner}, error);
        },
        error);
}

bool ScorePosting::clear(const TournamentKey& key, int round, int playerId, ClearCode code, QString* error)
{
    return whole(
        [&] {
            return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)"),
                             {key.plyfld, key.plyfldno, playerId, round, static_cast<int>(code)}, error);
        },
        error);
}

bool ScorePosting::postHandicap(const TournamentKey& key, int round, int game, int team, std::optional<int> gross,
                                std::optional<int> adjusted, const HandicapCourse& course, QString* error)
{
    const auto found = m_dm.rows(QStringLiteral("EXECUTE PROCEDURE FINDPLYR(?, ?, ?, ?)"),
                                 {key.plyfld, key.plyfldno, game, team}, error);
    if (!found)
        return false;
    if (found->isEmpty() || found->first().value(0).isNull())
        return true; // no player: nothing to post
    const int player = found->first().value(0).toInt();
    if (player >= 90000)
        return true; // a non-member keeps no handicap history
    return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTHDCP(?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)"),
                     {key.plyfld, key.plyfldno, player, round, intOrNull(gross), intOrNull(adjusted), course.postedName,
                      course.slope, course.rating, course.league},
                     error);
}

bool ScorePosting::postTotals(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                              const std::optional<HandicapCourse>& course, QString* error)
{
    return whole(
        [&] {
            if (!m_dm.exec(QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1)"),
                           {key.plyfld, key.plyfldno, TEAM_PLYERID, round, team, game, intOrNull(values.out),
                            intOrNull(values.in), intOrNull(values.total), intOrNull(values.adjusted)},
                           error))
                return false;
            return !course || postHandicap(key, round, game, team, values.total, values.adjusted, *course, error);
        },
        error);
}

bool ScorePosting::repostTotals(const TournamentKey& key, int round, int game, int team, std::optional<int> out,
                                std::optional<int> in, std::optional<int> total, std::optional<int> adjusted,
                                const std::optional<HandicapCourse>& course, QString* error)
{
    return whole(
        [&] {
            // The total is stored off by one first, so that storing it again is a change the triggers take up.
            const QString sql = QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1)");
            const QVariant offByOne = total ? QVariant(*total + 1) : intOrNull(std::nullopt);
            if (!m_dm.exec(sql,
                           {key.plyfld, key.plyfldno, TEAM_PLYERID, round, team, game, intOrNull(out), intOrNull(in),
                            offByOne, intOrNull(adjusted)},
                           error))
                return false;
            if (total && !m_dm.exec(sql,
                                    {key.plyfld, key.plyfldno, TEAM_PLYERID, round, team, game, intOrNull(out),
                                     intOrNull(in), intOrNull(total), intOrNull(adjusted)},
                                    error))
                return false;
            return !course || postHandicap(key, round, game, team, total, adjusted, *course, error);
        },
        error);
}

} // namespace pinvale::scoring
