#include "setup/tournament/EditorLockCounts.h"

namespace pinvale {

std::optional<EditorLockCounts> readEditorLockCounts(TDM&, const TournamentKey&, int, QString*)
{
    return EditorLockCounts{};
}

} // namespace pinvale
