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

// Readies the current tournament for the results form. From the editor nothing is left to do: its command saved
// the tournament (nothing opens when the save is refused), showed the main event, wrote the caption and read the
// flight names. From score entry: the main event is shown and the editor recounts its locks. False when the form
// must not open.
bool prepareResultsOpening(CurrentTournament& tournament, ResultsOpenedFrom from);

} // namespace pinvale::results
