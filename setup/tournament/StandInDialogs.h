#pragma once

#include "setup/tournament/TournamentEditor.h"

#include <QString>

#include <optional>

class QWidget;

namespace pinvale {

// Until the "New Tournament" and "New Game" dialogs exist, the editor creates with these answers.

// A tournament of today named "New Tournament": no league, no round robin, registered index, scores posted.
std::optional<NewTournamentAnswers> standInNewTournament(QWidget* parent);

// The name of a new secondary event, asked in a plain text box; none when cancelled or left empty.
std::optional<QString> standInNewGameName(QWidget* parent);

} // namespace pinvale
