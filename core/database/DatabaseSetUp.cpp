#include "core/database/DatabaseSetUp.h"

#include "core/database/BusyRows.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/TDM.h"

#include <QThread>

#include <memory>

namespace pinvale {
namespace {

// How long a start waiting for another machine's creation sleeps between two looks at the database.
constexpr unsigned long kLookAgainMs = 200;

enum class Making { Whole, BeingMade, NoSettingsRow };

// What the database's last commit says of its making. A database that cannot be read counts as whole here: the
// start's next step reads it again and says what is wrong.
Making makingOf(TDM& dm)
{
    if (!dm.commitRenewing())
        return Making::Whole;
    if (!dm.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'REGISTRY'")).isValid())
        return Making::NoSettingsRow;
    QString why;
    const QVariant rows = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRY"), {}, &why);
    if (!rows.isValid())
        return Making::Whole;
    if (rows.toInt() == 0)
        return Making::NoSettingsRow;
    return dm.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM REGISTRY WHERE D18 = ?)"),
                     {kStampBeingMade})
                   .isValid()
               ? Making::BeingMade
               : Making::Whole;
}

// Installs what the database lacks with `dm` and stores the current stamp through `claim`, which holds the settings
// row's lock: its commit lets the waiting starts in.
StampOutcome setUp(TDM& dm, TDM& claim, const SetUpHooks& hooks)
{
    StampOutcome outcome;
    if (hooks.showStatus)
        hooks.showStatus(kCreatingDatabaseStatus);
    QString error;
    if (hooks.upgrade(dm, outcome.progress, &error) && raiseStamp(claim, kStampCurrent, &error) &&
        claim.commitRetaining(&error)) {
        outcome.upgraded = true;
    } else {
        dm.rollbackRetaining();
        claim.rollbackRetaining();
        outcome.failed = true;
        outcome.error = error;
    }
    return outcome;
}

} // namespace

SetUpOutcome awaitDatabaseSetUp(TDM& dm, const Credentials& login, const SetUpHooks& hooks)
{
    SetUpOutcome outcome;
    std::unique_ptr<TDM> claim;
    const auto waiting = [&hooks] {
        if (hooks.showStatus)
            hooks.showStatus(kAwaitingSetUpStatus);
    };
    for (;;) {
        if (hooks.stopRequested && hooks.stopRequested()) {
            outcome.stopped = true;
            return outcome;
        }
        switch (makingOf(dm)) {
        case Making::Whole:
            return outcome;
        case Making::NoSettingsRow: {
            // Made this moment by another machine's start, which is still attached; with nobody else here the
            // database is no new one being made, and the start goes on as on any other.
            const std::optional<int> others = otherAttachments(dm);
            if (!others || *others == 0)
                return outcome;
            waiting();
            QThread::msleep(kLookAgainMs);
            continue;
        }
        case Making::BeingMade:
            break;
        }
        // Whoever holds the settings row's lock sets the database up. The lock waits for a machine holding it now
        // (at most the lock timeout, then the loop looks again); a commit under it ends the wait with a conflict,
        // and the next look finds the database whole.
        if (!claim) {
            claim = std::make_unique<TDM>(dm.db().connectionName() + QStringLiteral("-set-up"));
            if (!claim->open(dm.path(), login.user, login.password))
                return outcome; // the start's next step meets the same failure and says so
            claim->afterDisconnect = nullptr;
        }
        QString why;
        const QVariant held = claim->scalar(
            QStringLiteral("SELECT FACILID FROM REGISTRY WHERE D18 = ? WITH LOCK"), {kStampBeingMade}, &why);
        if (held.isValid()) {
            outcome.setUpHere = true;
            outcome.stamp = setUp(dm, *claim, hooks);
            claim->close();
            // A fresh transaction sees the stamp the claim stored (a snapshot taken before would refuse to write
            // the row after it).
            dm.commitRenewing();
            return outcome;
        }
        claim->rollbackRetaining();
        if (!why.isEmpty() && !claim->lastFailureWasBusy())
            return outcome;
        waiting();
    }
}

} // namespace pinvale
