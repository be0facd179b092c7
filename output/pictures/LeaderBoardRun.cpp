/*
 * Turns one input, or each qualifying game of a catalogue, into numbered JPEG pictures. Every path
 * ends in exportInto, which records the folder, appends the written files to the shared state and
 * sets made or error on the result. Pages come from the caller's PageMaker, so branding happens
 * outside this code. The catalogue walk rewrites the input's round and game fields before each
 * page request.
 */
#include "output/pictures/LeaderBoardRun.h"

#include "output/printing/ResultLines.h"
#include "scoring/results/CatalogueWalk.h"

#include <QFileInfo>

namespace pinvale::output {

namespace {

bool exportInto(const report::PageModel& pages, const QString& chosenFile, int evidx, PictureRunState& state,
                PictureRunResult& result)
{
    // The folder is remembered before writing, so it is kept even when the first picture fails.
    state.lboarddir = QFileInfo(chosenFile).absolutePath();
    const PictureExport written = exportPictures(pages, pictureBaseName(chosenFile), evidx);
    // Files written before a failure are added as well, so fns matches what is on disk.
    state.fns << written.written;
    if (!written.ok()) {
        result.error = written.error;
        return false;
    }
    result.made = true;
    return true;
}

} // namespace

bool exportsGame(int rndsfin, int st_rnd, int num_rnds, int roundofInterest)
{
    if (rndsfin <= 0)
        return false;
    // Example: with st_rnd 3, num_rnds 2 and rndsfin 1, roundofInterest 4 passes through the last
    // round (3 + 2 - 1), and roundofInterest 3 passes through the latest finished round (3 + 1 -
    // 1).
    return roundofInterest == 0 || st_rnd + num_rnds - 1 == roundofInterest || st_rnd + rndsfin - 1 == roundofInterest;
}

PictureRunResult createPictures(LeaderBoardInput input, const QString& chosenFile, const PageMaker& makePages,
                                PictureRunState& state)
{
    PictureRunResult result;
    result.chosenFile = chosenFile;
    if (chosenFile.isEmpty())
        return result;
    // Modes 8 and above always export under game number 1, so their files are named base001
    // followed by the page number.
    if (input.whichone >= 8)
        input.evidx = 1;
    report::PageModel pages = makePages(input);
    pages.title = input.whichone == 12 ? input.tournamentName
                                       : input.tournamentName + QStringLiteral(" -- ") + input.game_name;
    exportInto(pages, chosenFile, input.evidx, state, result);
    return result;
}

PictureRunResult createCataloguePictures(LeaderBoardInput first, int roundofInterest, const QString& chosenFile,
                                         results::CatalogueWalk& catalogue, const PageMaker& makePages,
                                         PictureRunState& state, const std::function<void()>& pass)
{
    PictureRunResult result;
    result.chosenFile = chosenFile;
    if (chosenFile.isEmpty())
        return result;
    LeaderBoardInput input = std::move(first);
    // evidx counts only exported games and is incremented before each one, so the first exported
    // game is 1 even when earlier rows are skipped.
    input.evidx = 0;
    // The event date is taken once, from the first input, and reused for the rebuilt lines of
    // every game.
    const QString eventDate = input.results.empty() ? input.date.toString(QStringLiteral("M/d/yyyy"))
                                                    : input.results.front().eventdate;
    // A negative current row starts the walk at row 0.
    for (int index = std::max(0, catalogue.currentRow()); index < catalogue.rowCount(); ++index) {
        if (pass)
            pass();
        const results::CatalogueWalk::Row row = catalogue.row(index);
        input.rndsfin = row.rnds_fin;
        input.st_rnd = row.st_rnd;
        input.num_rnds = row.no_of_rnds;
        if (!exportsGame(row.rnds_fin, row.st_rnd, row.no_of_rnds, roundofInterest))
            continue;
        ++input.evidx;
        results::CatalogueWalk::SelectedGame game = catalogue.select(index);
        if (pass)
            pass();
        input.game_name = game.gameLabel;
        input.tourn_no = row.tourn_no;
        // Cleared before its address goes to Fill_TList, so no value carries over from the
        // previous game.
        input.p_perteam = 0;
        input.results = Fill_TList(game.ranked, game.gameLabel, eventDate, &input.p_perteam);
        state.glob_filenme = pictureBaseName(chosenFile);
        report::PageModel pages = makePages(input);
        pages.title = input.tournamentName + QStringLiteral(" -- ") + input.game_name;
        // The first picture that fails ends the walk; games already exported stay in fns.
        if (!exportInto(pages, chosenFile, input.evidx, state, result))
            return result;
    }
    return result;
}

PictureRunResult savePreviewPictures(const report::PageModel& pages, int evidx, const QString& chosenFile,
                                     PictureRunState& state)
{
    PictureRunResult result;
    result.chosenFile = chosenFile;
    if (!chosenFile.isEmpty())
        exportInto(pages, chosenFile, evidx, state, result);
    return result;
}

} // namespace pinvale::output
