#pragma once

#include <QStringList>

namespace pinvale {

class TDM;
struct RunSwitches;
struct SettingsFields;

// What every close of the main window does with the database, whichever way it comes (the Exit button, the window's
// close box, a termination signal, or the deadline of an orderly end): the run is marked closing, the settings this
// machine changed are written back and the work since the last commit is committed. Returns the messages to tell,
// in order: a step that failed, or, when the connection was found lost, one message for the whole close (the
// connection is not tried step by step after it). A database that is not open is not written to.
QStringList runCloseTaskSequence(TDM& dm, RunSwitches& switches, const SettingsFields& fields,
                                 SettingsFields& asRead);

} // namespace pinvale
