/*
 * Shows the large-type pages in the report preview and wires its Save button to
 * LeaderBoardPictures::savePreview, so saving writes JPEG pictures under the input's game number.
 * Unlike LeaderBoardPictures::pages, it does not call bindReportBranding itself; it hands the
 * environment to ReportServices.
 */
#include "output/pictures/LeaderBoardPreview.h"

#include "core/report/ReportPreview.h"
#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "output/pictures/LeaderBoardPictures.h"
#include "output/pictures/TQRLeaderBDFrm.h"

namespace pinvale::output {

bool previewLeaderBoard(ScreenContext& context, LeaderBoardPictures& pictures, const LeaderBoardInput& input,
                        const QString& reportTitle)
{
    const CurrentTournament* tournament = context.currentTournament();
    report::ReportEnvironment environment = context.reportEnvironment(tournament && tournament->fields().useSponsor);
    TQRLeaderBDFrm form(input);
    report::PreviewOptions options;
    const int evidx = input.evidx;
    // The handler captures pictures by reference, so pictures must outlive the preview. evidx is
    // copied at this point.
    options.saveHandler = [&pictures, evidx](report::ReportPreview& preview) {
        pictures.savePreview(preview.pages(), evidx, &preview);
    };
    report::ReportServices services(environment);
    const bool shown = services.preview(form.report(), reportTitle, options);
    // Runs after the preview call returns, whether or not the preview was shown.
    context.rememberReportFolder(environment);
    return shown;
}

} // namespace pinvale::output
