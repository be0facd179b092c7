#include "core/shell/TeamRowRepair.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pinvale {
namespace {

struct FirstPlayerRow
{
    QVariant plyfld, plyfldno, rndno, teeorder, orgorder, skR2, flight, team;
};

} // namespace

TeamRowRepairResult repairMissingTeamRows(TDM& dm)
{
    TeamRowRepairResult result;
    const auto failed = [&result](const QString& text) {
        result.ok = false;
        result.error = text;
        return result;
    };
    // The secondary events, games 1 to 8.
    for (int game = kMainEvent + 1; game < kGameCount; ++game) {
        const QString team = teamColumn(game);
        const QString position = positionColumn(game);

        QList<FirstPlayerRow> players;
        {
            QSqlQuery query(dm.db());
            query.setForwardOnly(true);
            const QString sql = QStringLiteral(
                "SELECT PLYFLD, PLYFLDNO, RNDNO, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, %1 FROM SCORES "
                "WHERE NET = 1 AND %1 IS NOT NULL AND %2 = ? "
                "AND PLYFLD IS NOT NULL AND PLYFLDNO IS NOT NULL AND RNDNO IS NOT NULL").arg(team, position);
            if (!query.prepare(sql))
                return failed(sqlErrorText(query.lastError()));
            query.addBindValue(kCaptainPosition);
            if (!query.exec())
                return failed(sqlErrorText(query.lastError()));
            while (query.next())
                players.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4),
                                query.value(5), query.value(6), query.value(7)});
        }

        const QString countSql = QStringLiteral(
            "SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND PLYERID = ? "
            "AND %1 = ? AND %2 = ?").arg(position, team);
        const QString insertSql = QStringLiteral(
            "INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, "
            "COURSE_GRP, %1, %2) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 1, ?, ?)").arg(position, team);
        for (const FirstPlayerRow& player : players) {
            QString error;
            const QVariant count = dm.scalar(
                countSql, {player.plyfld, player.plyfldno, player.rndno, TEAM_PLYERID, kTeamRowPosition, player.team},
                &error);
            if (!count.isValid())
                return failed(error);
            if (count.toInt() > 0)
                continue;
            if (!dm.exec(insertSql,
                         {player.plyfld, player.plyfldno, player.rndno, TEAM_PLYERID, player.teeorder, player.orgorder,
                          player.skR2, player.flight, kTeamRowPosition, player.team},
                         &error))
                return failed(error);
            ++result.inserted;
            if (!dm.commitRetaining(&error))
                return failed(error);
        }
    }
    return result;
}

} // namespace pinvale
