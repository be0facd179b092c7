#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pinvale {

class TDM;
struct SettingsFields;

// The tasks the main window runs when it is first shown. Each commits its own work and returns false with the
// database's text when it fails. Another machine starting at the same moment runs the same tasks: what it is
// writing is waited for, and a task that met it reads again and finds its work done.

// createleagues: LEAGUE keeps exactly the leagues 0 to 9. A missing id gets the default row ("League A" ...
// "League J"), rows with any other id (or none) are removed, and of two rows with the same id one is kept. Rows
// 0 to 9 that exist are never touched, so no league loses its settings.
bool keepTenLeagues(TDM& dm, QString* error = nullptr);

// The day before which tournaments are too old: a tournament date has no time of day, so a date counts as older
// than `now` minus `days` days when its midnight lies before that moment.
QDate autoDeleteCutoff(const QDateTime& now, int days);

// Deletes the main-event EVENT rows (TOURN_NO 0) dated before the cut-off; returns how many went (-1 on failure).
// The tournament's other rows stay; they are no longer reachable from any list.
int deleteOldTournaments(TDM& dm, const QDateTime& now, int days, QString* error = nullptr);

// Switches the score triggers tottrig, after2 and after3 on, each one that the database holds.
bool switchScoreTriggersOn(TDM& dm, QString* error = nullptr);

// Creates the report and leader-board picture folders when missing and fills an empty reportdir or lboarddir with
// them. False (with the folder named) when a folder cannot be created.
bool prepareReportFolders(SettingsFields& fields, QString* error = nullptr);

// Runs every start task (report folders, the ten leagues, old tournaments when auto-delete is on, the score
// triggers, the current sponsor, which is cleared once it is gone), each whatever became of the others; returns the
// messages of those that failed. The database's tasks need an open connection.
QStringList runStartTaskSequence(TDM& dm, SettingsFields& fields, const QDateTime& now);

} // namespace pinvale
