/*
 * Finds the highest member id still carried by a row in any of the five tables, in a single query,
 * and returns the next one, or no id when the lookup fails or the next id would pass
 * LAST_MEMBER_ID.
 */
#include "members/membership/MemberIds.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"

namespace pinvale {

std::optional<int> nextMemberId(TDM& dm, QString* error)
{
    // The outer MAX skips subqueries whose MAX is NULL; ids outside 1..LAST_MEMBER_ID are excluded
    // by BETWEEN and never raise the result.
    static const QString sql =
        QStringLiteral("SELECT MAX(HIGHEST) FROM ("
                       " SELECT MAX(ID) AS HIGHEST FROM PLAYERS WHERE ID BETWEEN ? AND ?"
                       " UNION ALL SELECT MAX(PLYERID) FROM SCORES WHERE PLYERID BETWEEN ? AND ?"
                       " UNION ALL SELECT MAX(PLYERID) FROM REMOVED WHERE PLYERID BETWEEN ? AND ?"
                       " UNION ALL SELECT MAX(PLYERID) FROM HDCP WHERE PLYERID BETWEEN ? AND ?"
                       " UNION ALL SELECT MAX(PLYERID) FROM LGSCORE WHERE PLYERID BETWEEN ? AND ?)");
    QVariantList range;
    // One pair of bounds per subquery, in placeholder order: ten values for five tables.
    for (int table = 0; table < 5; ++table)
        range << 1 << LAST_MEMBER_ID;
    QString failure;
    const QVariant highest = dm.scalar(sql, range, &failure);
    // Failure is detected through the failure text, since a NULL result is valid and means no ids
    // exist.
    if (!failure.isEmpty()) {
        if (error)
            *error = QStringLiteral("The next member id could not be read: ") + failure;
        return std::nullopt;
    }
    // Example: a highest id of 41 gives 42; no ids at all gives 1.
    const int next = highest.isNull() ? 1 : highest.toInt() + 1;
    if (next > LAST_MEMBER_ID) {
        if (error)
            *error = QStringLiteral("No member can be added: member ids end at %1.").arg(LAST_MEMBER_ID);
        return std::nullopt;
    }
    return next;
}

} // namespace pinvale
