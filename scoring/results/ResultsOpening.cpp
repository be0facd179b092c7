#include "scoring/results/ResultsOpening.h"

#include "core/database/Domain.h"
#include "core/shell/CurrentTournament.h"

namespace pinvale::results {

bool prepareResultsOpening(CurrentTournament& tournament, ResultsOpenedFrom from)
{
    // The editor's own "Results" command has saved, shown the main event, written the caption and read the flight
    // names before it opens the form.
    if (from == ResultsOpenedFrom::TournamentEditor)
        return true;
    if (tournament.fields().tourn_no != kMainEvent)
        tournament.ED_GameChg(kMainEvent);
    tournament.DecideWhatsEnabled();
    return true;
}

} // namespace pinvale::results
