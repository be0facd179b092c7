/*
 * Writes score entry to the SCORES table through TDM: cards, clears, team totals and handicap
 * postings, plus the question texts shown when another machine got there first. Each write runs
 * inside whole(), which wraps the work in a savepoint, rolls back to it when the work fails, and
 * commits on success; the time spent is added to m_writeNanos. Writes over what the screen shows
 * are conditional: the UPDATE also compares every stored hole (or team total) with the shown one,
 * an empty value counting as 0. When no row is touched, the stored row is read to tell a missing
 * row from one another machine changed. A change comes back as a false result with the error
 * cleared and the stored values handed out, so the caller can ask before writing again.
 */
#include "scoring/entry/ScorePosting.h"

#include "core/database/TDM.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QStringList>

namespace pinvale::scoring {
namespace {

// whole() creates, rolls back to and releases a savepoint under this one fixed name.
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
    // A code outside the enum gets an empty caption.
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
    // An empty value is bound as a null of integer type rather than as an untyped invalid
    // QVariant.
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

template <class Work> bool ScorePosting::whole(Work&& work, QString* error)
{
    QElapsedTimer timer;
    timer.start();
    // The guard adds the elapsed time whichever way the function returns, including a failed
    // SAVEPOINT.
    const auto timed = qScopeGuard([&] { m_writeNanos += timer.nsecsElapsed(); });
    if (!m_dm.exec(QStringLiteral("SAVEPOINT ") + kPostSavepoint, {}, error))
        return false;
    // On failure only the writes made since the savepoint are undone, and the savepoint is then
    // released; the error stays as the work set it, and failures of these two statements are
    // ignored.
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
        // A lost connection is reported by its reason alone; any other commit failure gets the
        // prefix.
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
    // The key binds to the first four placeholders of kCardRow; only the gross row (NET = 0) is
    // read.
    const auto rows = dm.rows(QStringLiteral("SELECT %1 FROM SCORES WHERE %2").arg(holes.join(u','), kCardRow),
                              {key.plyfld, key.plyfldno, playerId, round}, error);
    if (!rows)
        return std::nullopt;
    StoredCard stored;
    // When no row matches, found stays false and every hole stays empty; when rows match, the
    // first is used and null holes stay empty.
    stored.found = !rows->isEmpty();
    for (int h = 1; stored.found && h <= kHoleCount; ++h)
        if (const QVariant value = rows->first().value(h - 1); !value.isNull())
            stored.holes[static_cast<std::size_t>(h - 1)] = value.toInt();
    return stored;
}

std::optional<int> cardTotal(const Card& card)
{
    // Empty holes count as 0, so a card with no scores (or only zeros) has no total, not a total
    // of 0.
    int sum = 0;
    for (const std::optional<int>& hole : card)
        sum += hole.value_or(0);
    return sum > 0 ? std::optional<int>(sum) : std::nullopt;
}

namespace {

QString questionTotalText(std::optional<int> total)
{
    // No total and a total of 0 both read "no scores".
    return total.value_or(0) != 0 ? QString::number(*total) : QStringLiteral("no scores");
}

} // namespace

QString postedByQuestion(const QString& who, const QString& player, std::optional<int> stored, const QString& write)
{
    // An empty `who` reads "Another computer", giving for example "Another computer posted X's
    // card since you opened it: 38. Post 41 over it?".
    return QStringLiteral("%1 posted %2's card since you opened it: %3. %4")
        .arg(who.isEmpty() ? QStringLiteral("Another computer") : who, player, questionTotalText(stored), write);
}

QString postedElsewhereQuestion(const QString& player, std::optional<int> stored, const QString& write)
{
    return postedByQuestion({}, player, stored, write);
}

QString postedByQuestion(const QString& who, const QString& player, const Card& stored, const Card& typed)
{
    return postedByQuestion(who, player, cardTotal(stored),
                            QStringLiteral("Post %1 over it?").arg(questionTotalText(cardTotal(typed))));
}

QString postedElsewhereQuestion(const QString& player, std::optional<int> stored, std::optional<int> typed)
{
    return postedElsewhereQuestion(player, stored, QStringLiteral("Post %1 over it?").arg(questionTotalText(typed)));
}

QString postedElsewhereQuestion(const QString& player, const Card& stored, const Card& typed)
{
    return postedElsewhereQuestion(player, cardTotal(stored), cardTotal(typed));
}

QString postedElsewhereQuestion(const std::vector<PostedCard>& cards, ClearCode code)
{
    // A whole field posted elsewhere would make a question no one reads: the first few are named, the rest counted.
    constexpr std::size_t kNamed = 8;
    QStringList named;
    for (std::size_t i = 0; i < cards.size() && i < kNamed; ++i)
        named << QStringLiteral("%1 (%2)").arg(cards[i].player, questionTotalText(cards[i].total));
    if (cards.size() > kNamed)
        named << QStringLiteral("%1 more").arg(cards.size() - kNamed);
    return QStringLiteral("Another computer posted %1 of these cards since you opened them: %2. %3 anyway?")
        .arg(cards.size())
        .arg(named.join(QStringLiteral("; ")), clearCaption(code));
}

std::optional<std::vector<ScorePosting::ShownCard>> ScorePosting::readRoundCards(const TournamentKey& key, int round,
                                                                                  QString* error) const
{
    QStringList holes;
    for (int h = 1; h <= kHoleCount; ++h)
        holes << holeColumn(h);
    // Only gross rows of real players (PLYERID > 0) are read, in player order, which is the order
    // clearShown later checks them in.
    const auto rows = m_dm.rows(QStringLiteral("SELECT PLYERID, ZNAME, %1 FROM SCORES WHERE PLYFLD = ? AND "
                                               "PLYFLDNO = ? AND RNDNO = ? AND NET = 0 AND PLYERID > 0 ORDER BY PLYERID")
                                    .arg(holes.join(u',')),
                                {key.plyfld, key.plyfldno, round}, error);
    if (!rows)
        return std::nullopt;
    std::vector<ShownCard> cards;
    cards.reserve(static_cast<std::size_t>(rows->size()));
    for (const QSqlRecord& row : *rows) {
        ShownCard& card = cards.emplace_back();
        card.playerId = row.value(0).toInt();
        card.player = row.value(1).toString().trimmed();
        for (int h = 1; h <= kHoleCount; ++h)
            if (const QVariant value = row.value(h + 1); !value.isNull())
                card.holes[static_cast<std::size_t>(h - 1)] = value.toInt();
    }
    return cards;
}

std::optional<int> ScorePosting::writeCardRow(const TournamentKey& key, int playerId, int round, const QString& sets,
                                              const QVariantList& setValues, const Card* shown, QString* error)
{
    // Each shown hole adds a check that the stored hole, with null read as 0, still equals it, so
    // an empty hole and a 0 match either way.
    QStringList unchanged;
    QVariantList shownValues;
    for (int h = 1; shown && h <= kHoleCount; ++h) {
        unchanged << QStringLiteral("COALESCE(%1, 0) = ?").arg(holeColumn(h));
        shownValues << (*shown)[static_cast<std::size_t>(h - 1)].value_or(0);
    }
    // Placeholders run SET values first, then kCardRow's four keys, then the shown holes, and the
    // bound list is built in that same order; without `shown` the UPDATE has no condition beyond
    // the key.
    const QString sql = QStringLiteral("UPDATE SCORES SET %1 WHERE %2").arg(sets, kCardRow)
                        + (shown ? QStringLiteral(" AND ") + unchanged.join(QStringLiteral(" AND ")) : QString());
    // Returns the number of rows updated, or nothing when the statement failed.
    return m_dm.execCounted(sql, setValues + QVariantList{key.plyfld, key.plyfldno, playerId, round} + shownValues,
                            error);
}

// DUMMY 1: the holes are stored without a recompute; POSTPROC runs the cascade once. With `shown`, only over a
// row that still holds it (an empty hole and 0 alike).
bool ScorePosting::writeHoles(const TournamentKey& key, int playerId, int round, const Card& holes, const Card* shown,
                              std::optional<Card>* postedElsewhere, QString* error)
{
    QStringList sets;
    QVariantList values;
    for (int h = 1; h <= kHoleCount; ++h) {
        sets << holeColumn(h) + QStringLiteral(" = ?");
        values << intOrNull(holes[static_cast<std::size_t>(h - 1)]);
    }
    sets << QStringLiteral("DUMMY = 1");
    const std::optional<int> written = writeCardRow(key, playerId, round, sets.join(u','), values, shown, error);
    if (!written)
        return false;
    // A write made without `shown` counts as done even when no row matched.
    if (*written > 0 || !shown)
        return true;
    // Nothing written: either the row is gone (POSTPROC says what it makes of that, as without the check) or it
    // holds another machine's card.
    const std::optional<StoredCard> stored = readStoredCard(m_dm, key, playerId, round, error);
    if (!stored)
        return false;
    // A row that is gone is not a conflict: the write reports success and POSTPROC, which follows,
    // decides what to make of it.
    if (!stored->found)
        return true;
    if (postedElsewhere)
        *postedElsewhere = stored->holes;
    // Clearing the error is how callers tell a conflict (false with an empty error and
    // postedElsewhere filled) from a database failure (false with a message).
    if (error)
        error->clear();
    return false;
}

// The same check as a post's, written as bookkeeping (DUMMY 1: nothing is recomputed) so that the row is held
// until the commit; the clear that follows writes the row again.
std::optional<bool> ScorePosting::holdCardAsShown(const TournamentKey& key, int playerId, int round, const Card& shown,
                                                  std::optional<Card>* stored, QString* error)
{
    // Only DUMMY is set, so the condition on the shown holes is the whole point: a matched row
    // shows the card is unchanged, and the update holds that row until the commit.
    const std::optional<int> written =
        writeCardRow(key, playerId, round, QStringLiteral("DUMMY = 1"), {}, &shown, error);
    if (!written)
        return std::nullopt;
    // Results: true when the row is held or there is no card, false when another machine changed
    // it (its holes go to `stored`), nothing when a statement failed.
    if (*written > 0)
        return true;
    const std::optional<StoredCard> now = readStoredCard(m_dm, key, playerId, round, error);
    if (!now)
        return std::nullopt;
    if (!now->found)
        return true; // no card to clear
    if (stored)
        *stored = now->holes;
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
            // Without `holes` only POSTPROC runs, over what is already stored; with them the holes
            // are written with no check against a shown card.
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
            // The holes are written only over a row that still holds `shown`, and POSTPROC runs
            // only after such a write; a conflict rolls the savepoint back.
            if (!writeHoles(key, playerId, round, holes, &shown, postedElsewhere, error))
                return false;
            return postproc(key, playerId, round, hole9, niner, error);
        },
        error);
}

bool ScorePosting::clearShown(const TournamentKey& key, int round, int playerId, ClearCode code,
                              const std::vector<ShownCard>& shown, std::vector<ShownCard>* changedElsewhere,
                              QString* error)
{
    std::vector<ShownCard> changed;
    const bool ok = whole(
        [&] {
            // Every shown card is checked before anything is cleared, so the list of changed cards
            // is complete rather than stopping at the first one.
            for (const ShownCard& card : shown) {
                std::optional<Card> stored;
                const std::optional<bool> held = holdCardAsShown(key, card.playerId, round, card.holes, &stored, error);
                if (!held)
                    return false;
                if (!*held)
                    changed.push_back({card.playerId, *stored, card.player});
            }
            // One changed card is enough to stop the clear: returning false rolls back the holds
            // and nothing is cleared.
            if (!changed.empty())
                return false;
            return m_dm.exec(QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)"),
                             {key.plyfld, key.plyfldno, playerId, round, static_cast<int>(code)}, error);
        },
        error);
    // As with a post, a conflict leaves an empty error and a false result; changedElsewhere is
    // written even when the list is empty.
    if (!changed.empty() && error)
        error->clear();
    if (changedElsewhere)
        *changedElsewhere = std::move(changed);
    return ok;
}

bool ScorePosting::clear(const TournamentKey& key, int round, int playerId, ClearCode code, QString* error)
{
    // With no shown cards nothing is checked and CLRPROC runs at once.
    return clearShown(key, round, playerId, code, {}, nullptr, error);
}

bool ScorePosting::postHandicap(const TournamentKey& key, int round, int game, int team, std::optional<int> gross,
                                std::optional<int> adjusted, const HandicapCourse& course, QString* error)
{
    const auto found = m_dm.rows(QStringLiteral("EXECUTE PROCEDURE FINDPLYR(?, ?, ?, ?)"),
                                 {key.plyfld, key.plyfldno, game, team}, error);
    if (!found)
        return false;
    // FINDPLYR giving no row, or a null player, means there is no player to post for, which counts
    // as success.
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
    return whole([&] { return postTotalsWork(key, round, game, team, values, course, error); }, error);
}

bool ScorePosting::postTotalsOverShown(const TournamentKey& key, int round, int game, int team,
                                       const TotalsValues& values, const std::optional<HandicapCourse>& course,
                                       const ShownTotals& shown, const std::vector<ShownCard>& playerCards,
                                       std::optional<ShownTotals>* postedElsewhere,
                                       std::vector<ShownCard>* changedCards, QString* error)
{
    // Games outside 0..8 have no T<game>_TM column to match, so they are posted without the check
    // against what was shown.
    if (game < 0 || game > 8)
        return postTotals(key, round, game, team, values, course, error);
    // The team's row of the round as shown: held (bookkeeping, as CLRPROC writes team rows) where it still holds
    // the totals shown, the check and the hold one statement, as a card's post does with its holes.
    const QString teamRow = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND PLYERID = %1 AND NET = ? "
                                           "AND T%2_TM = ?")
                                .arg(TEAM_PLYERID)
                                .arg(game);
    // The order follows the placeholders of teamRow: the two tournament keys, the round, the row
    // kind as NET, then the team number.
    const QVariantList keyValues{key.plyfld, key.plyfldno, round, shown.kind, team};
    const QStringList columns{QStringLiteral("H_OUT"), QStringLiteral("H_IN"), QStringLiteral("H_TOT"),
                              QStringLiteral("ADJ_SCORE")};
    bool changed = false;
    std::vector<ShownCard> cardsChanged;
    const bool ok = whole(
        [&] {
            for (const ShownCard& card : playerCards) {
                std::optional<Card> stored;
                const std::optional<bool> held = holdCardAsShown(key, card.playerId, round, card.holes, &stored, error);
                if (!held)
                    return false;
                if (!*held)
                    cardsChanged.push_back({card.playerId, *stored, card.player});
            }
            QStringList unchanged;
            for (const QString& column : columns)
                unchanged << QStringLiteral("COALESCE(%1, 0) = ?").arg(column);
            // Like writeCardRow, the team row is matched only while its four totals still equal
            // the shown ones, with null read as 0.
            const std::optional<int> written = m_dm.execCounted(
                QStringLiteral("UPDATE SCORES SET DUMMY = 1 WHERE %1 AND %2")
                    .arg(teamRow, unchanged.join(QStringLiteral(" AND "))),
                keyValues
                    + QVariantList{shown.out.value_or(0), shown.in.value_or(0), shown.total.value_or(0),
                                   shown.adjusted.value_or(0)},
                error);
            if (!written)
                return false;
            // When the team row did not match, or any player card changed, the team row is read
            // back; finding it means another machine changed something, and its stored totals are
            // handed out while the whole post is rolled back.
            if (*written == 0 || !cardsChanged.empty()) {
                const auto rows = m_dm.rows(
                    QStringLiteral("SELECT %1 FROM SCORES WHERE %2").arg(columns.join(u','), teamRow), keyValues, error);
                if (!rows)
                    return false;
                if (!rows->isEmpty()) {
                    const QSqlRecord& row = rows->first();
                    const auto value = [&row](int i) {
                        return row.value(i).isNull() ? std::nullopt : std::optional<int>(row.value(i).toInt());
                    };
                    if (postedElsewhere)
                        *postedElsewhere = ShownTotals{shown.kind, value(0), value(1), value(2), value(3)};
                    changed = true;
                    return false;
                }
            }
            // Reached when the team row and the player cards are all as shown, or when no team row
            // is found.
            return postTotalsWork(key, round, game, team, values, course, error);
        },
        error);
    if (changed && error)
        error->clear();
    // The changed player cards are handed out only when the conflict stopped the post; otherwise
    // the list is empty.
    if (changedCards)
        *changedCards = changed ? std::move(cardsChanged) : std::vector<ShownCard>{};
    return ok;
}

bool ScorePosting::postTotalsWork(const TournamentKey& key, int round, int game, int team, const TotalsValues& values,
                                  const std::optional<HandicapCourse>& course, QString* error)
{
    // The team's totals are written through CLRPROC under TEAM_PLYERID; empty totals are passed as
    // typed nulls.
    if (!m_dm.exec(QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1)"),
                   {key.plyfld, key.plyfldno, TEAM_PLYERID, round, team, game, intOrNull(values.out),
                    intOrNull(values.in), intOrNull(values.total), intOrNull(values.adjusted)},
                   error))
        return false;
    // A handicap is posted only when a course is given, and only after the totals were written.
    return !course || postHandicap(key, round, game, team, values.total, values.adjusted, *course, error);
}

bool ScorePosting::repostTotals(const TournamentKey& key, int round, int game, int team, std::optional<int> out,
                                std::optional<int> in, std::optional<int> total, std::optional<int> adjusted,
                                const std::optional<HandicapCourse>& course, QString* error)
{
    // The totals and the handicap posting share one savepoint and one commit, so a failed handicap
    // posting undoes the totals too.
    return whole(
        [&] {
            return repostTeamTotals(m_dm, key, round, game, team, {out, in, total, adjusted}, error)
                   && (!course || postHandicap(key, round, game, team, total, adjusted, *course, error));
        },
        error);
}

} // namespace pinvale::scoring
