#include "output/pictures/LeaderBoardPictures.h"

#include "core/report/ReportBranding.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "output/pictures/PictureMail.h"
#include "output/pictures/TQRLeaderBDFrm.h"

#include <QCoreApplication>

namespace pinvale::output {

LeaderBoardPictures::LeaderBoardPictures(ScreenContext& context) : m_context(context)
{
    m_state.lboarddir = context.settings().lboarddir;
}

report::PageModel LeaderBoardPictures::pages(const LeaderBoardInput& input) const
{
    const CurrentTournament* tournament = m_context.currentTournament();
    const report::ReportEnvironment environment =
        m_context.reportEnvironment(tournament && tournament->fields().useSponsor);
    TQRLeaderBDFrm form(input);
    const report::FacilityLines lines =
        environment.dm ? report::readFacilityLines(*environment.dm, environment.sponsor.sponsorId)
                       : report::FacilityLines{};
    report::bindReportBranding(form.report(), environment.sponsor, lines);
    return form.prepare();
}

QString LeaderBoardPictures::askForFile(QWidget* parent) const
{
    SaveDialogRequest request;
    request.title = QStringLiteral("Save to image file");
    request.folder = m_state.lboarddir;
    request.fileName = QStringLiteral("L-Board");
    return chooseSaveFile(parent, request);
}

void LeaderBoardPictures::rememberFolder()
{
    m_context.settings().lboarddir = m_state.lboarddir;
}

void LeaderBoardPictures::create(const LeaderBoardInput& input, int roundofInterest, results::CatalogueWalk* catalogue,
                                 bool emailTicked, QWidget* parent)
{
    const QString chosen = askForFile(parent);
    const PageMaker maker = [this](const LeaderBoardInput& one) { return pages(one); };
    PictureRunResult run;
    run.chosenFile = chosen;
    if (!chosen.isEmpty()) {
        if (input.whichone == 7 && catalogue) {
            if (onWalk)
                onWalk(true);
            run = createCataloguePictures(input, roundofInterest, chosen, *catalogue, maker, m_state,
                                          [] { QCoreApplication::processEvents(); });
            if (onWalk)
                onWalk(false);
        } else
            run = createPictures(input, chosen, maker, m_state);
        rememberFolder();
    }
    if (!run.error.isEmpty()) {
        showError(parent, run.error);
        return;
    }
    bool sent = false;
    QString mailNote;
    if (emailTicked) {
        const PictureMailOutcome outcome = mailPictures(m_context.dm(), input.key, m_state.fns,
                                                        m_context.switches().EmailBCCList, mailSettings());
        sent = outcome.sent;
        if (!outcome.message.isEmpty())
            showError(parent, outcome.message);
        if (!outcome.refused.isEmpty())
            mailNote = QStringLiteral("\nThese addresses were not valid and were left out: ") +
                       outcome.refused.join(QStringLiteral(", "));
    }
    if (!chosen.isEmpty())
        inform(parent, picturesEndMessage(chosen, sent) + mailNote);
}

void LeaderBoardPictures::savePreview(const report::PageModel& pages, int evidx, QWidget* parent)
{
    const QString chosen = askForFile(parent);
    if (chosen.isEmpty())
        return;
    const PictureRunResult run = savePreviewPictures(pages, evidx, chosen, m_state);
    rememberFolder();
    if (!run.error.isEmpty())
        showError(parent, run.error);
    else
        inform(parent, QStringLiteral("Report files successfully copied to ") + chosen + QStringLiteral("######.jpg"));
}

} // namespace pinvale::output
