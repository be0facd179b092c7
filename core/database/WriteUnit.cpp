/*
 * Runs one change under a named savepoint inside the current transaction, with the waiting sign
 * shown from the savepoint to the commit when the database is on a server. On success the
 * savepoint is released and the transaction committed and renewed. On any failure the work is
 * rolled back to the savepoint and the savepoint released.
 */
#include "core/database/WriteUnit.h"

#include "core/database/DatabaseLocation.h"
#include "core/database/TDM.h"

namespace pinvale {
namespace {

const QString kWriteUnitSavepoint = QStringLiteral("WRITE_UNIT");

} // namespace

WriteWaitShown::WriteWaitShown(const TDM& dm) : WaitingSignScope(parseDatabaseLocation(dm.path()).onServer())
{
}

bool runWriteUnit(TDM& dm, const UnitSteps& steps, QString* error)
{
    const WriteWaitShown waiting(dm);
    QString why;
    if (!dm.exec(QStringLiteral("SAVEPOINT ") + kWriteUnitSavepoint, {}, &why)) {
        if (error)
            *error = why;
        return false;
    }
    // Short-circuit order: release runs only after the steps succeed, and the commit only after
    // the release.
    if (steps(&why) && dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kWriteUnitSavepoint, {}, &why)
        && dm.commitRenewing(&why))
        return true;
    // The first failure is the one reported; undoing is best effort on top of it.
    dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kWriteUnitSavepoint);
    // Releasing after the rollback frees the savepoint name for the next unit.
    dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kWriteUnitSavepoint);
    if (error)
        *error = why;
    return false;
}

} // namespace pinvale
