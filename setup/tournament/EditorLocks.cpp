#include "setup/tournament/EditorLocks.h"

namespace pinvale {

QStringList lockNoteLines(LockNote)
{
    return {};
}

EditorLockState DecideWhatsEnabled(const EditorLockInput&)
{
    return {};
}

EventBoxesState ShowEventBoxes(const EventBoxesInput&)
{
    return {};
}

RoundRowsState ShowRoundRows(const RoundRowsInput&)
{
    return {};
}

} // namespace pinvale
