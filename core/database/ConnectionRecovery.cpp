/*
 * Checks the connection before a command and reopens it once if lost, returning whether the
 * command may run and what to tell the user.
 */
#include "core/database/ConnectionRecovery.h"

#include "core/database/DatabaseLocation.h"
#include "core/database/TDM.h"

namespace pinvale {

CommandStart reconnectBeforeCommand(TDM& dm)
{
    CommandStart start;
    // Only an open server connection not yet marked lost is probed; the result is ignored, and
    // only its effect on connectionLost matters.
    if (!dm.connectionLost() && dm.isOpen() && parseDatabaseLocation(dm.path()).onServer())
        dm.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE")); // a dead connection is marked lost
    if (!dm.connectionLost())
        return start;
    QString error;
    if (dm.reconnect(&error)) {
        start.message = QStringLiteral("The connection to the database server is back. Changes not saved before it "
                                       "was lost must be made again.");
        return start;
    }
    start.proceed = false;
    start.message = QStringLiteral("The connection to the database server could not be restored: %1").arg(error);
    return start;
}

} // namespace pinvale
