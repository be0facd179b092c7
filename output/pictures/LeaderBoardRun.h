#pragma once

#include "output/pictures/LeaderBoardInput.h"
#include "output/pictures/PictureFiles.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pinvale::results {
class CatalogueWalk;
}

namespace pinvale::output {

// Whether mode 7 exports a game: it has a finished round, and either every game is wanted (roundofInterest 0) or
// its last round or its latest finished round is the round of interest.
bool exportsGame(int rndsfin, int st_rnd, int num_rnds, int roundofInterest);

// What one opening of the printing dialog keeps of its picture runs: the files made (the e-mail's attachments)
// and the remembered picture folder.
struct PictureRunState
{
    QStringList fns;
    QString lboarddir;
    QString glob_filenme; // the results form's remembered file base (mode 7)
};

// Where a picture run draws its pages: the report of one input, prepared with the program's branding.
using PageMaker = std::function<report::PageModel(const LeaderBoardInput& input)>;

struct PictureRunResult
{
    bool made = false;    // pictures were made (false: cancelled, or nothing to export)
    QString error;        // a picture that could not be written; the run stopped
    QString chosenFile;   // as typed
};

// "Create LB" of modes 6 and 8 to 12: one game's pages under the chosen name. Modes 8 to 12 number the game 1;
// mode 12's report title is the tournament name alone.
PictureRunResult createPictures(LeaderBoardInput input, const QString& chosenFile, const PageMaker& makePages,
                                PictureRunState& state);

// Mode 7: every game of the catalogue from its current row on that qualifies, numbered from 1 in export order,
// its lines rebuilt from the form's selection. `pass` runs before each row and after each selection (the
// message queue).
PictureRunResult createCataloguePictures(LeaderBoardInput first, int roundofInterest, const QString& chosenFile,
                                         results::CatalogueWalk& catalogue, const PageMaker& makePages,
                                         PictureRunState& state, const std::function<void()>& pass = {});

// The preview's Save: the previewed pages under the chosen name with the dialog's current game number.
PictureRunResult savePreviewPictures(const report::PageModel& pages, int evidx, const QString& chosenFile,
                                     PictureRunState& state);

} // namespace pinvale::output
