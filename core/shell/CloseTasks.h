#pragma once

#include <QStringList>

namespace pinvale {

class TDM;
struct RunSwitches;
struct SettingsFields;

// What a close did with the database: the messages to tell, in order, and whether everything it had to store was
// stored (false: the run ends with a failure, the messages saying why).
struct CloseOutcome
{
    QStringList messages;
    bool stored = true;
};

// The one try of the server a close makes before it stores anything: a connection found gone (also one that died
// unnoticed while the machine stood idle) is opened again. Returns what to tell when it was: the work not yet
// saved went with the old connection. Empty otherwise, also when it could not be opened (the close says so).
QString reconnectForClose(TDM& dm);

// What every close of the main window does with the database, whichever way it comes (the Exit button, the window's
// close box, a termination signal, or the deadline of an orderly end): the run is marked closing, the settings this
// machine changed are written back and the work since the last commit is committed. A connection to the server
// found gone (also one that died unnoticed while the machine stood idle) is opened again once before the close gives
// up on it. The messages are a step that failed, or, when the connection stays lost, one message for the whole close
// (the connection is not tried step by step after it). A database that is not open is not written to.
CloseOutcome runCloseTaskSequence(TDM& dm, RunSwitches& switches, const SettingsFields& fields,
                                  SettingsFields& asRead);

} // namespace pinvale
