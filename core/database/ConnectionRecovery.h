#pragma once

#include <QString>

namespace pinvale {

class TDM;

struct CommandStart
{
    bool proceed = true; // false: the connection is still gone, the command must not run
    QString message;     // what to tell the user first; empty when the connection was never lost
};

// What a command does first: when a statement found the connection to the server gone, it opens the connection
// again once (same location and login) and says whether it could. The work since the last commit went with the
// old connection, and the message says so.
CommandStart reconnectBeforeCommand(TDM& dm);

} // namespace pinvale
