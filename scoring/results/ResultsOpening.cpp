#include "scoring/results/ResultsOpening.h"

#include "core/database/Domain.h"
#include "core/shell/CurrentTournament.h"

namespace pinvale::results {

bool prepareResultsOpening(CurrentTournament& tournament, ResultsOpenedFrom from)
{
    if (from == ResultsOpenedFrom::TournamentEditor && !tournament.SaveTheEvent())
        return false;
    if (tournament.fields().tourn_no != kMainEvent)
        tournament.ED_GameChg(kMainEvent);
    if (from == ResultsOpenedFrom::ScoreEntry) {
        tournament.DecideWhatsEnabled();
        return true;
    }
    tournament.SetMainCaption(false);
    tournament.LoadFlightNames();
    return true;
}

} // namespace pinvale::results
