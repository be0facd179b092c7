/*
 * Connects the results printing dialog's leader-board steps (setting up, previewing, creating
 * pictures and e-mailing) to one shared picture run. Each step looks for a PictureRunHolder among
 * the dialog's direct children and makes one when none is found, so all steps of one opening use
 * the same LeaderBoardPictures. setUp deletes any holder left from an earlier opening first, so
 * each opening starts with an empty list of files. The page input is rebuilt from the request at
 * every step rather than kept.
 */
#include "output/pictures/LeaderBoardCommands.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "output/pictures/LeaderBoardPictures.h"
#include "output/pictures/LeaderBoardPreview.h"
#include "output/printing/LeaderBoardPageHooks.h"

#include <QObject>
#include <QWidget>

namespace pinvale::output {

namespace {

// One opening of the dialog keeps one picture run (its `fns` are the e-mail's attachments): the run lives as a
// child of the dialog and goes with it.
class PictureRunHolder : public QObject
{
    Q_OBJECT

public:
    PictureRunHolder(ScreenContext& context, QObject* dialog) : QObject(dialog), pictures(context)
    {
        setObjectName(QStringLiteral("LeaderBoardPictureRun"));
    }
    LeaderBoardPictures pictures;
};

LeaderBoardPictures& picturesOf(LeaderBoardRequest& request)
{
    // Only direct children are searched; with no parent a new, unowned holder is made on each
    // call, so steps then share no run.
    auto* holder = request.parent ? request.parent->findChild<PictureRunHolder*>(QString(), Qt::FindDirectChildrenOnly)
                                  : nullptr;
    if (!holder)
        holder = new PictureRunHolder(*request.context, request.parent);
    QWidget* dialog = request.parent;
    // The callback is set again on every call, so it always refers to the current dialog: the
    // dialog is disabled while a run walks and enabled again when it stops.
    holder->pictures.onWalk = [dialog](bool running) {
        if (dialog)
            dialog->setEnabled(!running);
    };
    return holder->pictures;
}

LeaderBoardInput inputOf(const LeaderBoardRequest& request)
{
    const CurrentTournament* tournament = request.context->currentTournament();
    // With no open tournament the round count falls back to 1.
    return leaderBoardInput(request, tournament ? tournament->fields().main_rnds : 1);
}

} // namespace

void registerLeaderBoardCommands()
{
    LeaderBoardPageHooks hooks;
    // The dialog shows: a fresh run, so `fns` starts empty.
    hooks.setUp = [](LeaderBoardRequest& request) {
        // Deleting the holder also destroys its pictures; when no holder is found, deleting the
        // null pointer does nothing.
        if (request.parent)
            delete request.parent->findChild<PictureRunHolder*>(QString(), Qt::FindDirectChildrenOnly);
        picturesOf(request);
    };
    hooks.preview = [](LeaderBoardRequest& request) {
        previewLeaderBoard(*request.context, picturesOf(request), inputOf(request), request.title);
    };
    hooks.create = [](LeaderBoardRequest& request) {
        const PrintingHandOver& handOver = *request.handOver;
        return picturesOf(request).makePictures(inputOf(request), handOver.roundofInterest, handOver.catalogue,
                                                request.options.email, request.parent);
    };
    hooks.email = [](LeaderBoardRequest& request, const QStringList&) {
        picturesOf(request).email(request.handOver->key, request.parent);
    };
    registerLeaderBoardPages(std::move(hooks));
}

} // namespace pinvale::output

#include "LeaderBoardCommands.moc"
