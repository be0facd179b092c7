/*
 * Carries out the database work of a close: one reconnect attempt, then the settings save and the
 * commit. Each step is skipped or silenced once the connection is known lost, so a loss yields a
 * single closing message. Messages collect in order, and any failed step clears stored.
 */
#include "core/shell/CloseTasks.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"

namespace pinvale {

QString reconnectForClose(TDM& dm)
{
    const CommandStart start = reconnectBeforeCommand(dm);
    // The result is empty both when nothing needed reopening and when the reconnect was refused.
    // Only a reopen that came with a message is told.
    if (!start.proceed || start.message.isEmpty())
        return {};
    return QStringLiteral("The connection to the database server was lost and has been opened again; changes not "
                          "saved before it was lost are gone.");
}

CloseOutcome runCloseTaskSequence(TDM& dm, RunSwitches& switches, const SettingsFields& fields,
                                  SettingsFields& asRead)
{
    // The flag is set before any early return, so refreshMainCaption stops touching the title even
    // when the database is not open.
    switches.closing = true;
    CloseOutcome outcome;
    // A database that is neither open nor lost has nothing to store. The outcome stays empty, with
    // stored true.
    if (!dm.isOpen() && !dm.connectionLost())
        return outcome;
    // A close that meets the connection gone again gives up with the message below.
    if (const QString reopened = reconnectForClose(dm); !reopened.isEmpty())
        outcome.messages << reopened;
    if (!dm.connectionLost()) {
        QString error;
        // A connection found lost on the way gets the one message below, not one per step.
        if (!saveSettings(dm, fields, asRead, &error) && !dm.connectionLost()) {
            outcome.messages << QStringLiteral("The settings could not be saved: ") + error;
            outcome.stored = false;
        }
        // The commit is skipped when saving the settings lost the connection.
        if (!dm.connectionLost() && !dm.commitRetaining(&error) && !dm.connectionLost()) {
            outcome.messages << QStringLiteral("The last changes could not be committed: ") + error;
            outcome.stored = false;
        }
    }
    if (dm.connectionLost()) {
        outcome.messages << dm.lostMessage()
                                + QStringLiteral("\nThe settings and the changes since the last save could not be "
                                                 "stored.");
        outcome.stored = false;
    }
    return outcome;
}

} // namespace pinvale
