#include "core/database/DatabaseSetUp.h"

#include "core/database/BusyRows.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/SettingsKey.h"
#include "core/database/TableCatalogue.h"
#include "core/database/TDM.h"

#include <QSqlRecord>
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

// True when no attachment older than this one (other than the server's own) is there: the start that made the
// database holds the oldest one until its settings row is stored.
std::optional<bool> oldestAttached(TDM& dm)
{
    const QVariant older = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                                    "WHERE MON$ATTACHMENT_ID < CURRENT_CONNECTION "
                                                    "AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"));
    if (!older.isValid())
        return std::nullopt;
    return older.toInt() == 0;
}

// A creation that ended before its settings row was stored (the machine making it went): what it did not make of
// the table sources (tables, their columns, indexes and generators, compared with the catalogue one by one, since
// it may have ended between a table and its index) and the settings row, stamped as being made, so that the set-up
// follows and installs the procedures, triggers and functions the database lacks. They are made here, before any
// start holds the settings row's lock, under which an index of that table could not be made. Only a database whose
// tables are all this program's and that is missing some of them, or whose settings table is empty, counts as such;
// any other (a table dropped from a database in use, another program's database) is left as it is. False when
// nothing was made and no settings row came meanwhile.
bool makeRestOfCreation(TDM& dm)
{
    const auto found = dm.rows(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                              "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    if (!found)
        return false;
    QStringList existing;
    for (const QSqlRecord& row : *found)
        existing << row.value(0).toString();
    const QStringList ours = tableNames();
    QStringList missing;
    for (const QString& table : ours)
        if (!existing.contains(table))
            missing << table;
    for (const QString& table : existing)
        if (!ours.contains(table))
            return false;
    if (missing == QStringList{QStringLiteral("REGISTRY")})
        return false;
    const std::optional<QStringList> statements = missingTableStatements(dm);
    if (!statements)
        return false;
    for (const QString& statement : *statements)
        if (!dm.exec(statement) || !dm.commitRetaining())
            return false;
    // The creating machine may have stored its row and gone after this start found none: the unique key refuses
    // this second row, and the next look finds that machine's.
    if (!insertNewSettingsRow(dm, kStampBeingMade))
        return dm.lastFailureWasDuplicate();
    return dm.commitRetaining();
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
            // Made this moment by another machine's start, which is still attached: its settings row is waited for.
            // With nobody attached before this start, whoever made it is gone: this start makes the rest, or goes
            // on as on any other database when it is no creation broken off.
            if (hooks.betweenLooks)
                hooks.betweenLooks();
            const std::optional<bool> oldest = oldestAttached(dm);
            if (!oldest)
                return outcome;
            if (*oldest) {
                if (!makeRestOfCreation(dm))
                    return outcome;
                continue;
            }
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
        // A creation the version before began may have left the settings key not unique. Its change waits for any
        // lock on the row, so it is made before this start takes the lock: the set-up under the lock then finds
        // it made. On a database this version made, the key is only read.
        keepOneSettingsRow(dm);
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
        // Taken before the rollback, whose own statement clears it: a lock wait that ran out is no failure, the
        // set-up simply takes longer than the engine waits.
        const bool setUpElsewhere = why.isEmpty() || claim->lastFailureWasBusy();
        claim->rollbackRetaining();
        if (!setUpElsewhere)
            return outcome;
        waiting();
    }
}

} // namespace pinvale
