/*
 * Runs the players screen's report and export commands. Each one builds a report environment or
 * asks for a file, hands the work to the report builder or the export function, and shows the
 * outcome through the screen context. The editor's fields are read again on each call and are
 * absent when no tournament is current.
 */
#include "setup/players/FieldOfPlayersCommands.h"

#include "core/report/ReportServices.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "setup/players/FieldOfPlayersPrint.h"
#include "setup/players/PlayersSession.h"

#include <QDir>

namespace pinvale::players {

namespace {

const TournamentFields* editorFields(ScreenContext& context)
{
    const CurrentTournament* tournament = context.currentTournament();
    return tournament ? &tournament->fields() : nullptr;
}

report::ReportEnvironment environmentFor(ScreenContext& context, QWidget* parent)
{
    const TournamentFields* fields = editorFields(context);
    // The sponsor option comes from the editor's fields and is off when no tournament is current.
    // A null parent keeps the environment's own parent.
    report::ReportEnvironment environment = context.reportEnvironment(fields && fields->useSponsor);
    if (parent)
        environment.parent = parent;
    return environment;
}

} // namespace

void previewFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent)
{
    report::ReportEnvironment environment = environmentFor(context, parent);
    Tqrchoofrmprt field(fieldReportData(session, editorFields(context)));
    report::ReportServices(environment).preview(field.report(), field.report().title);
    context.rememberReportFolder(environment);
}

void printFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent)
{
    report::ReportEnvironment environment = environmentFor(context, parent);
    Tqrchoofrmprt field(fieldReportData(session, editorFields(context)));
    QString error;
    // A failure that comes with no text shows nothing.
    if (!report::ReportServices(environment).print(field.report(), &error) && !error.isEmpty())
        context.showError(error);
}

void exportFieldOfPlayers(ScreenContext& context, PlayersSession& session, QWidget* parent)
{
    const QString path = chooseSaveFile(parent, {QStringLiteral("Export Player File"), QDir::homePath(),
                                                 QStringLiteral("player.csv"),
                                                 QStringLiteral("Comma Delimited (*.csv);;Text files (*.txt)"),
                                                 QStringLiteral("csv")});
    // An empty path ends the command with no message.
    if (path.isEmpty())
        return;
    QString error;
    // The export reads the main event of the session's tournament, whichever game the screen
    // shows.
    if (exportPlayers(context.dm(), session.key(), path, &error))
        context.inform(exportPlayersSuccess(path));
    else
        context.showError(error);
}

} // namespace pinvale::players
