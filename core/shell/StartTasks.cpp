#include "core/shell/StartTasks.h"

#include "core/database/Domain.h"
#include "core/database/ObjectInstaller.h"
#include "core/database/ScoreTriggersOff.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "core/util/AppPaths.h"
#include "core/util/FileErrors.h"

#include <QMap>

namespace pinvale {
namespace {

bool insertDefaultLeague(TDM& dm, int id, QString* error)
{
    QString columns = QStringLiteral("ID, NAME, MFORMAT, LASTRND, PPT, RNDS, DIVS, TPD, KEEP_LAST, HI_THROW, LO_THROW");
    QString marks = QStringLiteral("?, ?, -1, 0, 1, 6, 1, 6, 20, 10, 0");
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        columns += QStringLiteral(", ") + leagueRoundColumn(round);
        marks += QStringLiteral(", 0");
    }
    const QString name = QStringLiteral("League ") + QChar(u'A' + id);
    return dm.exec(QStringLiteral("INSERT INTO LEAGUE (%1) VALUES (%2)").arg(columns, marks), {id, name}, error);
}

} // namespace

bool keepTenLeagues(TDM& dm, QString* error)
{
    QMap<int, int> countById;
    if (!dm.forEachRow(QStringLiteral("SELECT ID, COUNT(*) FROM LEAGUE WHERE ID BETWEEN 0 AND 9 GROUP BY ID"), {},
                       [&countById](const QSqlRecord& row) {
                           countById.insert(row.value(0).toInt(), row.value(1).toInt());
                           return true;
                       },
                       error))
        return false;
    if (!dm.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID IS NULL OR ID < 0 OR ID > 9"), {}, error))
        return false;
    for (int id = 0; id < kLeagueCount; ++id) {
        const int count = countById.value(id, 0);
        if (count == 0 && !insertDefaultLeague(dm, id, error))
            return false;
        if (count > 1 && !dm.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID = ? ROWS ?"), {id, count - 1}, error))
            return false;
    }
    return dm.commitRetaining(error);
}

QDate autoDeleteCutoff(const QDateTime& now, int days)
{
    const QDateTime limit = now.addDays(-days);
    // A date at midnight lies before the limit unless the limit itself is midnight of that date.
    return limit.time() == QTime(0, 0) ? limit.date() : limit.date().addDays(1);
}

int deleteOldTournaments(TDM& dm, const QDateTime& now, int days, QString* error)
{
    const std::optional<int> deleted = dm.execCounted(
        QStringLiteral("DELETE FROM EVENT WHERE TOURN_NO = 0 AND PLYFLD < ?"), {autoDeleteCutoff(now, days)}, error);
    if (!deleted)
        return -1;
    if (!dm.commitRetaining(error))
        return -1;
    return *deleted;
}

bool switchScoreTriggersOn(TDM& dm, QString* error)
{
    // A database whose upgrade has not completed may lack some of them; those that exist are switched on.
    for (const char* name : kTotalsTriggers) {
        const QString trigger = QString::fromLatin1(name);
        if (objectExists(dm, QStringLiteral("trigger"), trigger) && !setTriggerActive(dm, trigger, true, error))
            return false;
    }
    return true;
}

bool prepareReportFolders(SettingsFields& fields, QString* error)
{
    const QString reports = paths::reportFolder();
    const QString pictures = paths::leaderBoardFolder();
    for (const QString& folder : {reports, pictures}) {
        if (!makeFolder(folder, error))
            return false;
    }
    if (fields.reportdir.isEmpty())
        fields.reportdir = reports;
    if (fields.lboarddir.isEmpty())
        fields.lboarddir = pictures;
    return true;
}

} // namespace pinvale
