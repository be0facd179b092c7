#include "core/database/WriteUnit.h"

#include "core/database/TDM.h"

namespace pinvale {
namespace {

const QString kSavepoint = QStringLiteral("WRITE_UNIT");

} // namespace

bool runWriteUnit(TDM& dm, const UnitSteps& steps, QString* error)
{
    QString why;
    if (!dm.exec(QStringLiteral("SAVEPOINT ") + kSavepoint, {}, &why)) {
        if (error)
            *error = why;
        return false;
    }
    if (steps(&why) && dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint, {}, &why)
        && dm.commitRenewing(&why))
        return true;
    // The first failure is the one reported; undoing is best effort on top of it.
    dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    if (error)
        *error = why;
    return false;
}

} // namespace pinvale
