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
// A player's gross row of a round: the card.
const QString kCardRow = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND RNDNO = ? AND NET = 0");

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
            *error = m_dm.connectionLost() ? why : QStringLiteral("The database did not commit the change: ") + why;
        return false;
    }
    return true;
}

std::optional<StoredCard> readStoredCard(TDM& dm, const TournamentKey& key, int playerId, int round, QString* error)
{
    QStringList holes;
    for (int h = 1; h <= kHoleCount; ++h)
        holes << holeColumn(h);
    const auto rows = dm.rows(QStringLiteral("SELECT %1 FROM SCORES WHERE %2").arg(holes.join(u','), kCardRow),
                              {key.plyfld, key.plyfldno, playerId, round}, error);
    if (!rows)
        return std::nullopt;
    StoredCard stored;
    stored.found = !rows->isEmpty();
    for (int h = 1; stored.found && h <= kHoleCount; ++h)
        if (const QVariant value = rows->first().value(h - 1); !value.isNull())
            stored.holes[static_cast<std::size_t>(h - 1)] = value.toInt();
    return stored;
}

QString postedElsewhereQuestion(const QString& player, const Card& stored, const Card& typed)
{
    const auto total = [](const Card& card) {
        int sum = 0;
        for (const std::optional<int>& hole : card)
            sum += hole.value_or(0);
        return sum > 0 ? QString::number(sum) : QStringLiteral("no scores");
    };
    return QStringLiteral("Another computer posted %1's card since you opened it: %2. Post %3 over it?")
        .arg(player, total(stored), total(typed));
}

// DUMMY 1: the holes are stored without a recompute; POSTPROC runs the cascade once. With `shown`, only over a
// row that still holds it (an empty hole and 0 alike).
bool ScorePosting::writeHoles(const TournamentKey& key, int playerId, int round, const Card& holes, const Card* shown,
                              std::optional<Card>* postedElsewhere, QString* error)
{
    QStringList sets;
    QStringList unchanged;
    QVariantList values;
    QVariantList shownValues;
    for (int h = 1; h <= kHoleCount; ++h) {
        const auto at = static_cast<std::size_t>(h - 1);
        sets << holeColumn(h) + QStringLiteral(" = ?");
        values << intOrNull(holes[at]);
        if (shown) {
            unchanged << QStringLiteral("COALESCE(%1, 0) = ?").arg(holeColumn(h));
            shownValues << (*shown)[at].value_or(0);
        }
    }
    const QString sql = QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE %2").arg(sets.join(u','), kCardRow)
                        + (shown ? QStringLiteral(" AND ") + unchanged.join(QStringLiteral(" AND ")) : QString());
    const QVariantList keyValues{key.plyfld, key.plyfldno, playerId, round};
    const std::optional<int> written = m_dm.execCounted(sql, values + keyValues + shownValues, error);
    if (!written)
        return false;
    if (*written > 0 || !shown)
        return true;
    // Nothing written: either the row is gone (POSTPROC says what it makes of that, as without the check) or it
    // holds another machine's card.
    const std::optional<StoredCard> stored = readStoredCard(m_dm, key, playerId, round, error);
    if (!stored)
        return false;
    if (!stored->found)
        return true;
    if (postedElsewhere)
        *postedElsewhere = stored->holes;
    if (error)
        error->clear();
    return false;
}

bool ScorePosting::postproc(const TournamentKey& key, int playerId, int round, std::optional<int> hole9, int niner,
                            QString* error)
{
    return runPostproc(m_dm, key, playerId, round, hole9, niner, error);
}

bool ScorePosting::postCard(const TournamentKey& key, int playerId, int round, const std::optional<Card>& holes,
                            std::optional<int> hole9, int niner, QString* error)
{
    return whole(
        [&] {
            if (holes && !writeHoles(key, playerId, round, *holes, nullptr, nullptr, error))
                return false;
            return postproc(key, playerId, round, hole9, niner, error);
        },
        error);
}

bool ScorePosting::postTypedCard(const TournamentKey& key, int playerId, int round, const Card& holes,
                                 const Card& shown, std::optional<int> hole9, int niner,
                                 std::optional<Card>* postedElsewhere, QString* error)
{
    return whole(
        [&] {
            if (!writeHoles(key, playerId, round, holes, &shown, postedElsewhere, error))
                return false;
            return postproc(key, playerId, round, hole9, niner, error);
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
