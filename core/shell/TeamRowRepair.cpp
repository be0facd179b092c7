/*
 * For each secondary game slot, reads that slot's captain net rows from SCORES. For each one it
 * counts the team rows that match on tournament, round, TEAM_PLYERID, kTeamRowPosition and team
 * number, and inserts a row only when the count is zero. Each insert is committed at once with
 * commitRetaining, so rows added before a failure stay stored. Any failed query ends the walk.
 */
#include "core/shell/TeamRowRepair.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QVariant>

namespace pinvale {

TeamRowRepairResult repairMissingTeamRows(TDM& dm)
{
    TeamRowRepairResult result;
    // The lambda returns a copy of result, so a failure still reports how many rows were inserted
    // before it.
    const auto failed = [&result](const QString& text) {
        result.ok = false;
        result.error = text;
        return result;
    };
    // The secondary events, games 1 to 8.
    for (int game = kMainEvent + 1; game < kGameCount; ++game) {
        const QString team = teamColumn(game);
        const QString position = positionColumn(game);

        QString error;
        // %1 is the slot's team column and %2 its position column; only captain rows with a team
        // number, tournament and round are read.
        const auto players = dm.rows(
            QStringLiteral("SELECT PLYFLD, PLYFLDNO, RNDNO, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, %1 FROM SCORES "
                           "WHERE NET = 1 AND %1 IS NOT NULL AND %2 = ? "
                           "AND PLYFLD IS NOT NULL AND PLYFLDNO IS NOT NULL AND RNDNO IS NOT NULL")
                .arg(team, position),
            {kCaptainPosition}, &error);
        if (!players)
            return failed(error);

        // Both statements are built once per game and reused for every captain row.
        const QString countSql = QStringLiteral(
            "SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND PLYERID = ? "
            "AND %1 = ? AND %2 = ?").arg(position, team);
        const QString insertSql = QStringLiteral(
            "INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, "
            "COURSE_GRP, %1, %2) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 1, ?, ?)").arg(position, team);
        for (const QSqlRecord& player : *players) {
            const auto column = [&player](const char* name) { return player.value(QLatin1String(name)); };
            // An invalid QVariant signals a failed query, while a valid 0 means the team row is
            // missing.
            const QVariant count = dm.scalar(countSql,
                                             {column("PLYFLD"), column("PLYFLDNO"), column("RNDNO"), TEAM_PLYERID,
                                              kTeamRowPosition, player.value(team)},
                                             &error);
            if (!count.isValid())
                return failed(error);
            // Skipping existing rows is what makes a second run add nothing.
            if (count.toInt() > 0)
                continue;
            // The count for a later captain row of the same team and round runs on the same TDM,
            // so it sees this insert and adds no duplicate.
            if (!dm.exec(insertSql,
                         {column("PLYFLD"), column("PLYFLDNO"), column("RNDNO"), TEAM_PLYERID, column("TEEORDER"),
                          column("ORGORDER"), column("SK_R2"), column("THE_FLIGHT"), kTeamRowPosition,
                          player.value(team)},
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
