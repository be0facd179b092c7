/*
 * Runs the MATCH stored procedure. MatchCall prepares it once when it is built. Each call binds
 * the eight query values in parameter order, executes the procedure and reads twenty outputs by
 * position. matchBets makes one call through a fresh MatchCall.
 */
#include "core/database/MatchBets.h"

#include "core/database/TDM.h"

#include <QVariant>

namespace pinvale {

std::optional<MatchBets> matchBets(TDM& dm, const MatchQuery& query, QString* error)
{
    return MatchCall(dm)(query, error);
}

MatchCall::MatchCall(TDM& dm) : m_dm(dm), m_query(dm.db())
{
    m_prepared = m_dm.prepare(m_query, QStringLiteral("EXECUTE PROCEDURE MATCH(?, ?, ?, ?, ?, ?, ?, ?)"),
                              &m_prepareError);
}

std::optional<MatchBets> MatchCall::operator()(const MatchQuery& query, QString* error)
{
    // A failed prepare is kept and reported again on every call, without trying to prepare a
    // second time.
    if (!m_prepared) {
        if (error)
            *error = m_prepareError;
        return std::nullopt;
    }
    const QVariantList values{query.plyfld, query.plyfldno, query.round, query.sides,
                              query.one,    query.two,      query.pressAt, query.invest};
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values[i]);
    if (!m_dm.execPrepared(m_query, error))
        return std::nullopt;
    if (!m_query.next()) {
        // When there is no row, the message is set only when fetchEnded returns true; otherwise
        // `error` keeps whatever fetchEnded put there.
        if (m_dm.fetchEnded(m_query, error) && error)
            *error = QStringLiteral("The match procedure returned no result.");
        return std::nullopt;
    }
    MatchBets bets;
    // Outputs 0..8 are the front nine and 9..17 the back nine; 18 and 19 follow as press9 and
    // press18.
    for (int i = 0; i < 9; ++i) {
        bets.front[static_cast<std::size_t>(i)] = m_query.value(i).toInt();
        bets.back[static_cast<std::size_t>(i)] = m_query.value(9 + i).toInt();
    }
    bets.press9 = m_query.value(18).toInt();
    bets.press18 = m_query.value(19).toInt();
    // finish() releases the result, so the next call can bind and execute the same prepared
    // statement again.
    m_query.finish();
    return bets;
}

} // namespace pinvale
