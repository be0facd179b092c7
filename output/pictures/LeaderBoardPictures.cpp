/*
 * Drives the printing dialog's picture output. makePictures asks for a file and hands the pages to
 * the run functions, email sends what has been gathered, and savePreview exports a preview's
 * pages. m_state lives as long as this object: fns collects every picture made since construction,
 * and lboarddir carries the folder between save dialogs and back into settings. makePictures sets
 * m_lastChosen and m_lastFailed and email reads them, so email relies on makePictures having run
 * first.
 */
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
    // Starts from the saved folder, so the first save dialog opens there.
    m_state.lboarddir = context.settings().lboarddir;
}

report::PageModel LeaderBoardPictures::pages(const LeaderBoardInput& input) const
{
    const CurrentTournament* tournament = m_context.currentTournament();
    // Sponsor branding is requested only when a current tournament exists and its Use Sponsor
    // field is set; otherwise reportEnvironment is called with false.
    const report::ReportEnvironment environment =
        m_context.reportEnvironment(tournament && tournament->fields().useSponsor);
    TQRLeaderBDFrm form(input);
    // Without a database handle, the branding gets empty facility lines instead of reading them.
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

QStringList LeaderBoardPictures::makePictures(const LeaderBoardInput& input, int roundofInterest,
                                              results::CatalogueWalk* catalogue, bool emailFollows, QWidget* parent)
{
    const QString chosen = askForFile(parent);
    // Reset on every call so that email acts on this run only. A cancelled dialog leaves an empty
    // name, and email then shows no end message.
    m_lastChosen = chosen;
    m_lastFailed = false;
    const PageMaker maker = [this](const LeaderBoardInput& one) { return pages(one); };
    PictureRunResult run;
    // An empty name means the dialog was cancelled: nothing is exported, the folder is not stored,
    // and no message appears.
    if (!chosen.isEmpty()) {
        if (input.whichone == 7 && catalogue) {
            if (onWalk)
                onWalk(true);
            run = createCataloguePictures(input, roundofInterest, chosen, *catalogue, maker, m_state,
                                          [] { QCoreApplication::processEvents(); });
            if (onWalk)
                onWalk(false);
        } else {
            run = createPictures(input, chosen, maker, m_state);
        }
        // After any run, including a failed one, the folder the run recorded in m_state is written
        // back to settings.
        rememberFolder();
    }
    if (!run.error.isEmpty()) {
        m_lastFailed = true;
        showError(parent, run.error);
    } else if (!chosen.isEmpty() && !emailFollows) {
        inform(parent, picturesEndMessage(chosen, false));
    }
    // fns is cumulative; it holds the files of every run since construction, not just this one.
    return m_state.fns;
}

void LeaderBoardPictures::email(const TournamentKey& key, QWidget* parent)
{
    // A run that stopped on a picture it could not write sends nothing: its message has been shown.
    if (m_lastFailed)
        return;
    if (m_state.fns.isEmpty()) {
        inform(parent, QStringLiteral("No pictures were made, so nothing was e-mailed."));
        return;
    }
    const PictureMailOutcome outcome =
        mailPictures(m_context.dm(), key, m_state.fns, m_context.switches().EmailBCCList, mailSettings());
    if (!outcome.message.isEmpty())
        showError(parent, outcome.message);
    QString note;
    if (!outcome.refused.isEmpty())
        note = QStringLiteral("\nThese addresses were not valid and were left out: ") +
               outcome.refused.join(QStringLiteral(", "));
    // After a cancelled dialog there is no file name to report, so only an error message, if there
    // is one, appears.
    if (!m_lastChosen.isEmpty())
        inform(parent, picturesEndMessage(m_lastChosen, outcome.toMembers) + note);
}

void LeaderBoardPictures::create(const LeaderBoardInput& input, int roundofInterest, results::CatalogueWalk* catalogue,
                                 bool emailTicked, QWidget* parent)
{
    makePictures(input, roundofInterest, catalogue, emailTicked, parent);
    // The e-mail step runs even when the file dialog was cancelled. It then sends the files of
    // earlier runs, or reports that nothing was made.
    if (emailTicked)
        email(input.key, parent);
}

void LeaderBoardPictures::savePreview(const report::PageModel& pages, int evidx, QWidget* parent)
{
    const QString chosen = askForFile(parent);
    if (chosen.isEmpty())
        return;
    // The preview's files join the same fns, so a later e-mail step attaches them too.
    const PictureRunResult run = savePreviewPictures(pages, evidx, chosen, m_state);
    rememberFolder();
    if (!run.error.isEmpty())
        showError(parent, run.error);
    else
        inform(parent, QStringLiteral("Report files successfully copied to ") + chosen + QStringLiteral("######.jpg"));
}

} // namespace pinvale::output
