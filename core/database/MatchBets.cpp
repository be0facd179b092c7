#include "core/database/MatchBets.h"

#include "core/database/TDM.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pinvale {

std::optional<MatchBets> matchBets(TDM& dm, const MatchQuery& query, QString* error)
{
    QSqlQuery call(dm.db());
    bool ok = call.prepare(QStringLiteral("EXECUTE PROCEDURE MATCH(?, ?, ?, ?, ?, ?, ?, ?)"));
    if (ok) {
        const QVariantList values{query.plyfld, query.plyfldno, query.round,   query.sides,
                                  query.one,    query.two,      query.pressAt, query.invest};
        for (int i = 0; i < values.size(); ++i)
            call.bindValue(i, values.at(i));
        ok = call.exec() && call.next();
    }
    if (!ok) {
        if (error)
            *error = sqlErrorText(call.lastError());
        return std::nullopt;
    }
    MatchBets bets;
    for (int i = 0; i < 9; ++i) {
        bets.front[static_cast<std::size_t>(i)] = call.value(i).toInt();
        bets.back[static_cast<std::size_t>(i)] = call.value(9 + i).toInt();
    }
    bets.press9 = call.value(18).toInt();
    bets.press18 = call.value(19).toInt();
    return bets;
}

} // namespace pinvale
