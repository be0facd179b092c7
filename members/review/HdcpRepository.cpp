/*
 * Reads and writes HDCP rows through TDM with bound values. review reads a member's list under a
 * savepoint that is always rolled back, so INSPROC's changes vanish while its index and the rows
 * it left are kept in memory. Each write runs one statement and goes through changed, which
 * commits retaining only on success. post numbers the new posting from the date's existing rows
 * through manualPostingNumber.
 */
#include "members/review/HdcpRepository.h"
#include "core/util/OptionalValues.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale {

namespace {

std::optional<double> optionalDouble(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

QVariant boundDouble(std::optional<double> value)
{
    // An absent value binds as a null typed as double, not an untyped invalid variant.
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

HdcpPosting postingOf(const QSqlRecord& row)
{
    HdcpPosting p;
    // The fields follow HdcpKey's order: player, date, event number, round, league.
    p.key = {row.value(QStringLiteral("PLYERID")).toInt(), row.value(QStringLiteral("PLYFLD")).toDate(),
             row.value(QStringLiteral("PLYFLDNO")).toInt(), row.value(QStringLiteral("RNDNO")).toInt(),
             row.value(QStringLiteral("LEAGUE")).toInt()};
    p.course = row.value(QStringLiteral("CRS_NAME")).toString().trimmed();
    p.gross = optionalInt(row.value(QStringLiteral("GRS_SCORE")));
    p.adjusted = optionalInt(row.value(QStringLiteral("ADJ_SCORE")));
    p.rating = optionalDouble(row.value(QStringLiteral("CRS_RATING")));
    p.slope = optionalInt(row.value(QStringLiteral("CRS_SLOPE")));
    p.differential = optionalDouble(row.value(QStringLiteral("DIFFERENTIAL")));
    return p;
}

const QString kReviewSavepoint = QStringLiteral("HANDICAP_REVIEW");

} // namespace

std::optional<HandicapList> HdcpRepository::review(int plyerid, int league, std::optional<double> storedIndex,
                                                   QString* error)
{
    // If the savepoint fails, nothing runs and no rollback is attempted.
    if (!m_dm.exec(QStringLiteral("SAVEPOINT ") + kReviewSavepoint, {}, error))
        return std::nullopt;
    HandicapList list;
    bool ok = false;
    // INSPROC runs inside the savepoint; the first column of its first row, if any, is the index.
    if (const auto dex = m_dm.rows(QStringLiteral("EXECUTE PROCEDURE INSPROC(?, ?, ?)"),
                                   {plyerid, league, boundDouble(storedIndex)}, error)) {
        // A procedure with no result row leaves the index absent.
        if (!dex->isEmpty())
            list.index = optionalDouble(dex->front().value(0));
        // Only rows with an adjusted score and not hidden are read. They are ordered lowest
        // differential first, null differentials last, then by date, event number and round.
        ok = m_dm.forEachRow(
            QStringLiteral("SELECT PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, CRS_NAME, GRS_SCORE, ADJ_SCORE, "
                           "CRS_RATING, CRS_SLOPE, DIFFERENTIAL FROM HDCP "
                           "WHERE PLYERID = ? AND LEAGUE = ? AND ADJ_SCORE IS NOT NULL AND HIDEIT IS NULL "
                           "ORDER BY DIFFERENTIAL NULLS LAST, PLYFLD, PLYFLDNO, RNDNO"),
            {plyerid, league},
            [&list](const QSqlRecord& row) {
                list.postings.push_back(postingOf(row));
                return true;
            },
            error);
    }
    // Undo the tidying whatever happened; a failure here is reported over an earlier one.
    QString undoError;
    // && skips the release when the rollback fails. The release is needed because rolling back to
    // a savepoint does not remove it.
    const bool undone = m_dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kReviewSavepoint, {}, &undoError)
                        && m_dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kReviewSavepoint, {}, &undoError);
    if (!undone) {
        if (error)
            *error = undoError;
        return std::nullopt;
    }
    // Reached only after a successful undo, so a read failure keeps its own text in error.
    if (!ok)
        return std::nullopt;
    return list;
}

std::optional<HdcpKey> HdcpRepository::post(int plyerid, int league, QDate date, const ManualScore& score,
                                            QString* error)
{
    // MAX and COUNT cover every player's rows on that date, not just this member's.
    const auto onDate = m_dm.rows(QStringLiteral("SELECT MAX(PLYFLDNO), COUNT(*) FROM HDCP WHERE PLYFLD = ?"),
                                  {date}, error);
    if (!onDate || onDate->isEmpty())
        return std::nullopt;
    // Hand-posted scores get round 0. The number comes from the day's maximum (null when the day
    // has no rows) and its row count.
    const HdcpKey key{plyerid, date,
                      manualPostingNumber(optionalInt(onDate->front().value(0)), onDate->front().value(1).toInt()),
                      0, league};
    // GRS_SCORE is written as NULL, so a hand-posted row carries only the adjusted score.
    const bool ok = m_dm.exec(
        QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, ADJ_SCORE, GRS_SCORE, CRS_NAME, "
                       "CRS_RATING, CRS_SLOPE, DIFFERENTIAL) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?)"),
        {key.plyerid, key.plyfld, key.plyfldno, key.rndno, key.league, score.adjusted, score.course, score.rating,
         score.slope, score.differential},
        error);
    if (!changed(ok, error))
        return std::nullopt;
    return key;
}

bool HdcpRepository::correct(const HdcpKey& key, const ManualScore& score, QString* error)
{
    // All five key columns are matched, so only the row in that list is changed.
    return changed(m_dm.exec(QStringLiteral("UPDATE HDCP SET CRS_NAME = ?, CRS_RATING = ?, CRS_SLOPE = ?, "
                                            "ADJ_SCORE = ?, DIFFERENTIAL = ?, GRS_SCORE = NULL "
                                            "WHERE PLYERID = ? AND PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                            "AND LEAGUE = ?"),
                             {score.course, score.rating, score.slope, score.adjusted, score.differential,
                              key.plyerid, key.plyfld, key.plyfldno, key.rndno, key.league},
                             error),
                   error);
}

bool HdcpRepository::removeRound(const HdcpKey& key, QString* error)
{
    // League is not in the WHERE clause, so the round goes from each of the member's lists.
    return changed(m_dm.exec(QStringLiteral("DELETE FROM HDCP WHERE PLYERID = ? AND PLYFLD = ? AND PLYFLDNO = ? "
                                            "AND RNDNO = ?"),
                             {key.plyerid, key.plyfld, key.plyfldno, key.rndno}, error),
                   error);
}

bool HdcpRepository::removeMember(int plyerid, QString* error)
{
    return changed(m_dm.exec(QStringLiteral("DELETE FROM HDCP WHERE PLYERID = ?"), {plyerid}, error), error);
}

bool HdcpRepository::removeEvent(QDate plyfld, int plyfldno, QString* error)
{
    // Neither player nor league is matched, so this deletes the event for everyone.
    return changed(m_dm.exec(QStringLiteral("DELETE FROM HDCP WHERE PLYFLD = ? AND PLYFLDNO = ?"),
                             {plyfld, plyfldno}, error),
                   error);
}

bool HdcpRepository::repost(int plyerid, int league, QString* error)
{
    // REDOHDCP runs under the same commit as the other changes.
    return changed(m_dm.exec(QStringLiteral("EXECUTE PROCEDURE REDOHDCP(?, ?)"), {plyerid, league}, error), error);
}

bool HdcpRepository::changed(bool ok, QString* error)
{
    // The commit runs only after the statement succeeded; a failed commit leaves its text in
    // error.
    return ok && m_dm.commitRetaining(error);
}

} // namespace pinvale
