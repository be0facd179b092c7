#include "core/shell/StartTasks.h"

#include "core/database/BusyRows.h"
#include "core/database/Domain.h"
#include "core/database/ScoreTriggersOff.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "core/shell/FacilityRows.h"
#include "core/util/AppPaths.h"
#include "core/util/ErrorOut.h"
#include "core/util/FileErrors.h"

#include <QMap>
#include <QSqlRecord>

#include <optional>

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

// How many LEAGUE rows each id has, an empty id counted as -1; nothing when the table cannot be read.
std::optional<QMap<int, int>> leagueRowsById(TDM& dm, QString* error)
{
    QMap<int, int> countById;
    if (!dm.forEachRow(QStringLiteral("SELECT COALESCE(ID, -1), COUNT(*) FROM LEAGUE GROUP BY 1"), {},
                       [&countById](const QSqlRecord& row) {
                           countById.insert(row.value(0).toInt(), row.value(1).toInt());
                           return true;
                       },
                       error))
        return std::nullopt;
    return countById;
}

bool isTenLeaguesOnceEach(const QMap<int, int>& countById)
{
    if (countById.size() != kLeagueCount)
        return false;
    for (int id = 0; id < kLeagueCount; ++id)
        if (countById.value(id, 0) != 1)
            return false;
    return true;
}

bool keepTenLeaguesOnce(TDM& dm, QString* error)
{
    // Read first: on the usual start the ten are there, and nothing waits for another machine holding the settings
    // row (setting up the database, or saving its settings) only to find that nothing is to be done.
    const std::optional<QMap<int, int>> before = leagueRowsById(dm, error);
    if (!before)
        return false;
    if (isTenLeaguesOnceEach(*before))
        return true;
    // Counted again under the settings row's lock, held until the commit: another machine starting this moment
    // waits here and then counts the leagues this one added, instead of adding them a second time.
    QString why;
    dm.scalar(QStringLiteral("SELECT FACILID FROM REGISTRY WHERE FACILID = 1 WITH LOCK"), {}, &why);
    if (!why.isEmpty())
        return fail(error, why);
    const std::optional<QMap<int, int>> countById = leagueRowsById(dm, error);
    if (!countById)
        return false;
    if (!dm.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID IS NULL OR ID < 0 OR ID > 9"), {}, error))
        return false;
    for (int id = 0; id < kLeagueCount; ++id) {
        const int count = countById->value(id, 0);
        if (count == 0 && !insertDefaultLeague(dm, id, error))
            return false;
        if (count > 1 && !dm.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID = ? ROWS ?"), {id, count - 1}, error))
            return false;
    }
    return dm.commitRetaining(error);
}

// The score triggers that are switched off; nothing when the catalogue cannot be read.
std::optional<QStringList> inactiveScoreTriggers(TDM& dm, QString* error)
{
    QStringList inactive;
    for (const char* name : kTotalsTriggers) {
        const QString trigger = QString::fromLatin1(name);
        QString why;
        const QVariant off = dm.scalar(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                                      "WHERE RDB$TRIGGER_NAME = ?"),
                                       {trigger}, &why);
        if (!why.isEmpty()) {
            if (error)
                *error = why;
            return std::nullopt;
        }
        if (off.toInt() == 1)
            inactive << trigger;
    }
    return inactive;
}

bool switchScoreTriggersOnOnce(TDM& dm, QString* error)
{
    // Only those that are off: a trigger switched on is a catalogue change another machine may be making too.
    const std::optional<QStringList> inactive = inactiveScoreTriggers(dm, error);
    if (!inactive)
        return false;
    if (inactive->isEmpty())
        return true;
    // Another machine starting this moment finds them off as well. The one that holds the settings row's lock
    // (until its commit) switches them; the other waits for it, reads again and finds them on, instead of meeting
    // the first one's catalogue change half made, at its statement or at its commit. A commit the engine refused
    // keeps the change pending, and would be refused again: what this step began is undone, so that its next try
    // starts clean. Nothing else is pending here: the start tasks before it committed their work.
    QString why;
    dm.scalar(QStringLiteral("SELECT FACILID FROM REGISTRY WHERE FACILID = 1 WITH LOCK"), {}, &why);
    if (!why.isEmpty())
        return fail(error, why);
    const std::optional<QStringList> stillOff = inactiveScoreTriggers(dm, error);
    if (!stillOff)
        return false;
    for (const QString& trigger : *stillOff)
        if (!dm.exec(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(trigger), {}, error)) {
            dm.undoAfterFailure();
            return false;
        }
    if (!dm.commitRetaining(error)) {
        dm.undoAfterFailure();
        return false;
    }
    return true;
}

} // namespace

bool keepTenLeagues(TDM& dm, QString* error)
{
    return retryWhileBusy(dm, [&dm](QString* why) { return keepTenLeaguesOnce(dm, why); }, error);
}

QDate autoDeleteCutoff(const QDateTime& now, int days)
{
    const QDateTime limit = now.addDays(-days);
    // A date at midnight lies before the limit unless the limit itself is midnight of that date.
    return limit.time() == QTime(0, 0) ? limit.date() : limit.date().addDays(1);
}

int deleteOldTournaments(TDM& dm, const QDateTime& now, int days, QString* error)
{
    std::optional<int> deleted;
    const bool ok = retryWhileBusy(
        dm,
        [&](QString* why) {
            deleted = dm.execCounted(QStringLiteral("DELETE FROM EVENT WHERE TOURN_NO = 0 AND PLYFLD < ?"),
                                     {autoDeleteCutoff(now, days)}, why);
            return deleted && dm.commitRetaining(why);
        },
        error);
    return ok ? *deleted : -1;
}

bool switchScoreTriggersOn(TDM& dm, QString* error)
{
    // A database whose upgrade has not completed may lack some of them; those that exist are switched on.
    return retryWhileBusy(dm, [&dm](QString* why) { return switchScoreTriggersOnOnce(dm, why); }, error);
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

QStringList runStartTaskSequence(TDM& dm, SettingsFields& fields, const QDateTime& now)
{
    QStringList failures;
    QString error;
    if (!prepareReportFolders(fields, &error))
        failures << error;
    if (!dm.isOpen())
        return failures;
    if (!keepTenLeagues(dm, &error))
        failures << error;
    if (fields.autodelete && deleteOldTournaments(dm, now, fields.autodays, &error) < 0)
        failures << error;
    if (!switchScoreTriggersOn(dm, &error))
        failures << error;
    // The current sponsor of the printouts: the stored one while it exists (a failed read tells nothing of it).
    error.clear();
    if (fields.sponsor_id > kClubFacilityId && !loadSponsor(dm, fields.sponsor_id, &error)) {
        if (error.isEmpty())
            fields.sponsor_id = 0;
        else
            failures << error;
    }
    return failures;
}

} // namespace pinvale
