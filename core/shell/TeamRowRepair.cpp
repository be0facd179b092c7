#include "core/shell/TeamRowRepair.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QVariant>

#include <array>

namespace pinvale {
namespace {

struct SlotColumns
{
    const char* team;
    const char* position;
};

// Column names of the secondary event slots 1 to 8; SQL takes them from this table only.
constexpr std::array<SlotColumns, 8> kSlots = {{{"T1_TM", "T1_CP"}, {"T2_TM", "T2_CP"}, {"T3_TM", "T3_CP"},
                                               {"T4_TM", "T4_CP"}, {"T5_TM", "T5_CP"}, {"T6_TM", "T6_CP"},
                                               {"T7_TM", "T7_CP"}, {"T8_TM", "T8_CP"}}};

constexpr int kTeamPlayerId = -99;
constexpr int kFirstPlayer = 1;
constexpr int kTeamRowPosition = 20;

} // namespace

TeamRowRepairResult repairMissingTeamRows(TDM& dm)
{
    TeamRowRepairResult result;
    const auto failed = [&result](const QString& text) {
        result.ok = false;
        result.error = text;
        return result;
    };
    for (const SlotColumns& slot : kSlots) {
        const QString team = QString::fromLatin1(slot.team);
        const QString position = QString::fromLatin1(slot.position);

        QString error;
        const auto players = dm.rows(
            QStringLiteral("SELECT PLYFLD, PLYFLDNO, RNDNO, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, %1 FROM SCORES "
                           "WHERE NET = 1 AND %1 IS NOT NULL AND %2 = ? "
                           "AND PLYFLD IS NOT NULL AND PLYFLDNO IS NOT NULL AND RNDNO IS NOT NULL")
                .arg(team, position),
            {kFirstPlayer}, &error);
        if (!players)
            return failed(error);

        const QString countSql = QStringLiteral(
            "SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND PLYERID = ? "
            "AND %1 = ? AND %2 = ?").arg(position, team);
        const QString insertSql = QStringLiteral(
            "INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, "
            "COURSE_GRP, %1, %2) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 1, ?, ?)").arg(position, team);
        for (const QSqlRecord& player : *players) {
            const auto column = [&player](const char* name) { return player.value(QLatin1String(name)); };
            const QVariant count = dm.scalar(countSql,
                                             {column("PLYFLD"), column("PLYFLDNO"), column("RNDNO"), kTeamPlayerId,
                                              kTeamRowPosition, player.value(team)},
                                             &error);
            if (!count.isValid())
                return failed(error);
            if (count.toInt() > 0)
                continue;
            if (!dm.exec(insertSql,
                         {column("PLYFLD"), column("PLYFLDNO"), column("RNDNO"), kTeamPlayerId, column("TEEORDER"),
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
