#pragma once

#include <QString>

namespace pinvale {

class TDM;

struct CommandStart
{
    bool proceed = true; // false: the connection is still gone, the command must not run
    QString message;     // what to tell the user first; empty when the connection was never lost
};

// What a command does first: when the connection to the server is gone, it opens the connection again once (same
// location and login) and says whether it could. The work since the last commit went with the old connection, and
// the message says so. A connection to a server is tried first with a statement that reads nothing, so that the
// first command of a machine left idle while its server restarted finds the old connection dead and opens a new
// one, instead of failing on it.
CommandStart reconnectBeforeCommand(TDM& dm);

} // namespace pinvale
