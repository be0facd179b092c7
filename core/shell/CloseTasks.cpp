#include "core/shell/CloseTasks.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"

namespace pinvale {

QStringList runCloseTaskSequence(TDM& dm, RunSwitches& switches, const SettingsFields& fields,
                                 SettingsFields& asRead)
{
    switches.closing = true;
    QStringList messages;
    if (dm.isOpen() && !dm.connectionLost()) {
        QString error;
        // A connection found lost on the way gets the one message below, not one per step.
        if (!saveSettings(dm, fields, asRead, &error) && !dm.connectionLost())
            messages << QStringLiteral("The settings could not be saved: ") + error;
        if (!dm.connectionLost() && !dm.commitRetaining(&error) && !dm.connectionLost())
            messages << QStringLiteral("The last changes could not be committed: ") + error;
    }
    if (dm.connectionLost())
        messages << dm.lostMessage()
                        + QStringLiteral("\nThe settings and the changes since the last save could not be stored.");
    return messages;
}

} // namespace pinvale
