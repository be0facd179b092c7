#include "core/database/MatchBets.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QVariant>

namespace pinvale {

std::optional<MatchBets> matchBets(TDM& dm, const MatchQuery& query, QString* error)
{
    const auto found = dm.rows(QStringLiteral("EXECUTE PROCEDURE MATCH(?, ?, ?, ?, ?, ?, ?, ?)"),
                               {query.plyfld, query.plyfldno, query.round, query.sides, query.one, query.two,
                                query.pressAt, query.invest},
                               error);
    if (!found)
        return std::nullopt;
    if (found->isEmpty()) {
        if (error)
            *error = QStringLiteral("The match procedure returned no result.");
        return std::nullopt;
    }
    const QSqlRecord& result = found->first();
    MatchBets bets;
    for (int i = 0; i < 9; ++i) {
        bets.front[static_cast<std::size_t>(i)] = result.value(i).toInt();
        bets.back[static_cast<std::size_t>(i)] = result.value(9 + i).toInt();
    }
    bets.press9 = result.value(18).toInt();
    bets.press18 = result.value(19).toInt();
    return bets;
}

} // namespace pinvale
