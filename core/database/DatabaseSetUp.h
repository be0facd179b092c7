#pragma once

#include "core/database/DatabaseLogin.h"
#include "core/database/SettingsRow.h"

#include <QString>

#include <functional>

namespace pinvale {

class TDM;

// The status text while a start waits for another machine to finish setting up a new database.
inline const QString kAwaitingSetUpStatus = QStringLiteral("Waiting for another computer to set up the database\u2026");

struct SetUpHooks
{
    std::function<void(const QString&)> showStatus; // status window text
    std::function<bool()> stopRequested;            // true once the start is to stop (a termination signal)
    SchemaUpgradeFn upgrade;                         // installs the procedures and triggers of a new database
    // Called between the look that found no settings row and the look at who is attached: where another machine's
    // creation may commit its row and go. A test puts that machine's commit there.
    std::function<void()> betweenLooks;
};

struct SetUpOutcome
{
    bool stopped = false;   // stopped on request while waiting
    bool setUpHere = false; // this start set the database up; how that went is in `stamp`
    StampOutcome stamp;
};

// A new database is made and set up as one step: its creation leaves the tables and the settings row stamped
// kStampBeingMade, and the start that holds the settings row's lock installs the procedures and triggers and
// stores the current stamp with that lock's commit. Every start calls this once logged in on `dm` (as `login`):
// - on a database whose stamp says it is being made, it waits for the machine setting it up (the lock comes free
//   at its commit, and the stamp then says whole), or, when that machine is gone (its lock went with its
//   connection), sets it up itself;
// - on a database whose creation has not yet stored its settings row, it waits while an older attachment is there
//   (the one making it); with none, it makes the missing tables and the settings row of a creation broken off and
//   sets the database up, or goes on as on any database when it is no such creation;
// - on any other database it returns at once: an older version's database is for the stamp steps.
// Between its waits it asks `stopRequested`.
SetUpOutcome awaitDatabaseSetUp(TDM& dm, const Credentials& login, const SetUpHooks& hooks);

} // namespace pinvale
