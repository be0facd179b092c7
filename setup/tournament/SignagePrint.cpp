/*
 * Gathers what a signage form prints and previews it. signageData reads the club's name lines for
 * the configured sponsor and adds the current tournament's name and players per team.
 * previewSignage builds the report environment, hands a TQRSignage filled from signageData to the
 * report services and then remembers the report folder.
 */
#include "setup/tournament/SignagePrint.h"

#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"

namespace pinvale {

SignageData signageData(const ScreenContext& context, SignKind kind)
{
    SignageData data;
    data.kind = kind;
    QString error;
    const report::FacilityLines lines = report::readFacilityLines(context.dm(), context.settings().sponsor_id, &error);
    data.clubName1 = lines.clubName1;
    data.clubName2 = lines.clubName2;
    // Without a current tournament, the name and players-per-team values keep their defaults.
    if (const CurrentTournament* tournament = context.currentTournament()) {
        data.tournamentName = tournament->fields().LB_Event;
        data.ppt = tournament->fields().playersPerTeam;
    }
    return data;
}

void previewSignage(ScreenContext& context, SignKind kind, QWidget* parent)
{
    const CurrentTournament* tournament = context.currentTournament();
    report::ReportEnvironment environment = context.reportEnvironment(tournament && tournament->fields().useSponsor);
    // The environment's own parent is kept unless a widget is given.
    if (parent)
        environment.parent = parent;
    TQRSignage signage(signageData(context, kind));
    report::ReportServices(environment).preview(signage.report(), signTitle(kind));
    context.rememberReportFolder(environment);
}

} // namespace pinvale
