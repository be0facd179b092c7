/*
 * Builds the large-type pages' input from the printing dialog's request. Scalar fields are copied
 * whatever the mode; of the line lists, only the one belonging to `whichone` is filled. lineCount
 * reads the size of that same list.
 */
#include "output/pictures/LeaderBoardInput.h"

#include "output/printing/LeaderBoardPageHooks.h"

namespace pinvale::output {

// For example, mode 9 with three skins winners gives 3. Modes 6, 7 and any other mode outside 8 to
// 12 count `results`. That list is only filled for 6 and 7, so other modes give 0.
int LeaderBoardInput::lineCount() const
{
    switch (whichone) {
    case 8:
        return int(moneyGrid.size());
    case 9:
        return int(skins.size());
    case 10:
        return int(winnings.size());
    case 11:
        return int(holes.size());
    case 12:
        return int(roster.size());
    default:
        return int(results.size());
    }
}

LeaderBoardInput leaderBoardInput(const LeaderBoardRequest& request, int tournamentRounds)
{
    const PrintingHandOver& handOver = *request.handOver;
    LeaderBoardInput input;
    input.whichone = handOver.whichone;
    input.key = handOver.key;
    input.tournamentName = request.tournamentName;
    input.game_name = handOver.game_name;
    input.tourn_no = handOver.tourn_no;
    input.rndsfin = handOver.rndsfin;
    input.st_rnd = handOver.st_rnd;
    input.num_rnds = handOver.num_rnds;
    input.evidx = handOver.evidx;
    input.thenet = handOver.thenet;
    input.strthole = handOver.strthole;
    input.endhole = handOver.endhole;
    input.shotgun = handOver.shotgun;
    input.p_perteam = request.playersPerEntry;
    input.tournamentRounds = tournamentRounds;
    input.date = request.date;
    input.options = request.options;
    input.strokeIndexes = handOver.strokeIndexes;
    switch (handOver.whichone) {
    case 6:
    case 7:
        // With no lines in the request, `results` stays empty and lineCount returns 0.
        if (request.lines)
            input.results = *request.lines;
        break;
    case 8:
        // The grid is taken whole, as the hand-over holds it.
        input.moneyGrid = handOver.grid;
        break;
    case 9:
        input.skins.assign(handOver.skinsWinners.begin(), handOver.skinsWinners.end());
        break;
    case 10:
        input.winnings.assign(handOver.mergedDetails.begin(), handOver.mergedDetails.end());
        break;
    case 11:
        input.holes.assign(handOver.holeLines.begin(), handOver.holeLines.end());
        break;
    case 12:
        input.roster.assign(handOver.roster.begin(), handOver.roster.end());
        break;
    default:
        break;
    }
    return input;
}

} // namespace pinvale::output
