#pragma once

namespace pinvale {
class CurrentTournament;
}

namespace pinvale::results {

// Where the results form is opened from: the tournament editor's "Results" or score entry's.
enum class ResultsOpenedFrom
{
    TournamentEditor,
    ScoreEntry,
};

// Readies the current tournament for the results form. From the editor: the tournament is saved (nothing opens
// when the save is refused), the main event is shown, the window caption names the tournament and the flight
// names are read again. From score entry: the main event is shown and the editor recounts its locks. False when
// the form must not open.
bool prepareResultsOpening(CurrentTournament& tournament, ResultsOpenedFrom from);

} // namespace pinvale::results
