/*
 * Connects the results printing dialog and several page reports to the hooks that other screens
 * call. registerPrintingScreens hands its runners to each registry: the skins grid runner, the
 * league and Calcutta previewers, and three dialog openers. Each opener turns its own hand-over
 * into a PrintingHandOver and shows Tresultprtfrm modally. Page reports are previewed through
 * previewForm, which skips any form whose source is empty. Tournament labels and the sponsor flag
 * come from the current tournament at the moment a report is asked for. With no tournament open
 * they fall back to empty text and no sponsor.
 */
#include "output/printing/PrintingScreens.h"

#include "core/report/ReportServices.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/WidgetPrompts.h"
#include "output/printing/PageReports.h"
#include "output/printing/PrintingHandOvers.h"
#include "output/printing/TQRskins1frm.h"
#include "output/printing/Tresultprtfrm.h"
#include "output/skins/SkinsGridReport.h"
#include "scoring/results/ResultsHooks.h"
#include "teesheet/print/PrintReports.h"

namespace pinvale::output {

namespace {

void openDialog(ScreenContext& context, const PrintingHandOver& handOver)
{
    // The dialog lives on this call's stack, and execModal returns only when the dialog closes.
    Tresultprtfrm dialog(context, handOver, context.window());
    execModal(dialog);
}

bool tournamentUsesSponsor(const ScreenContext& context)
{
    // With no open tournament there is no sponsor branding.
    const CurrentTournament* tournament = context.currentTournament();
    return tournament && tournament->fields().useSponsor;
}

// A page's own report previewed as every report is (printer check, preview, PDF offer).
void previewForm(ScreenContext& context, ResultReportForm& form, const QString& title, bool useSponsor)
{
    // An empty source prepares no page, so nothing is previewed and no report folder is
    // remembered.
    if (form.suppressed())
        return;
    report::ReportEnvironment environment = context.reportEnvironment(useSponsor);
    report::ReportServices(environment).preview(form.report(), title);
    // The environment used for this preview is passed back to the context after the preview
    // returns.
    context.rememberReportFolder(environment);
}

// The skins window's grid report: previewed, or printed to the current printer once per copy.
void runSkinsGrid(ScreenContext& context, const SkinsGridInput& input, bool preview)
{
    TQRskins1frm form(input);
    // Preview hands the title to previewForm; the print path below sets it on the report itself
    // instead.
    if (preview) {
        previewForm(context, form, input.tournamentName, input.useSponsor);
        return;
    }
    if (form.suppressed())
        return;
    report::ReportEnvironment environment = context.reportEnvironment(input.useSponsor);
    form.report().title = input.tournamentName;
    QString error;
    // An error is shown only when the print fails with a message; a failure with empty error text
    // stays silent.
    if (!report::ReportServices(environment).print(form.report(), &error) && !error.isEmpty())
        context.showError(error);
}

// Reads one text field through a pointer to member, for example &TournamentFields::LB_Date, and
// gives empty text when no tournament is open.
QString tournamentText(ScreenContext& context, QString TournamentFields::*field)
{
    const CurrentTournament* tournament = context.currentTournament();
    return tournament ? tournament->fields().*field : QString();
}

} // namespace

void registerPrintingScreens()
{
    registerSkinsGridReport(runSkinsGrid);
    results::registerLeagueReport([](ScreenContext& context, const results::LeagueReportHandOver& handOver) {
        // The event and date labels are read each time the hook runs, not once at registration.
        TQRLeagRnd form(leagueReportInput(handOver, tournamentText(context, &TournamentFields::LB_Date)));
        previewForm(context, form, handOver.GAME_NAME, tournamentUsesSponsor(context));
    });
    results::registerCalcuttaReport([](ScreenContext& context, const results::CalcuttaReportHandOver& handOver) {
        TqrCalcuttaFrm form(calcuttaReportInput(handOver, tournamentText(context, &TournamentFields::LB_Event),
                                                tournamentText(context, &TournamentFields::LB_Date)));
        previewForm(context, form, handOver.title, tournamentUsesSponsor(context));
    });
    results::registerPrintingDialog([](ScreenContext& context, const results::ReportHandOver& handOver) {
        openDialog(context, printingHandOver(handOver));
    });
    // Score entry's hole-by-hole pictures open the same dialog through their own hand-over
    // conversion.
    registerTournamentScreen<scoring::HoleByHolePictures>(
        TournamentScreen::ResultsPrinting,
        [](ScreenContext& context, const scoring::HoleByHolePictures& holes) {
            openDialog(context, printingHandOver(holes));
        });
    teesheet::registerJpgRosterOpener([](ScreenContext& context, const teesheet::JpgRosterHandOver& roster) {
        openDialog(context, printingHandOver(roster));
    });
}

} // namespace pinvale::output
