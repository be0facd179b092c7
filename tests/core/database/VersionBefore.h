#pragma once

#include "core/database/SchemaUpgrade.h"
#include "core/database/SettingsRow.h"
#include "tests/support/TestDatabase.h"

namespace pinvale::test {

// The database stamped as the version before this one left it, then upgraded as a start upgrades it (the stamp's
// steps with the schema upgrade): the upgrade's outcome, failed with the reason when the stamp could not be written.
inline StampOutcome upgradeFromTheVersionBefore(TestDatabase& db)
{
    if (!db.exec(QStringLiteral("UPDATE REGISTRY SET D18 = ?"), {kStampCurrent - 1}) || !db.dm().commitRetaining()) {
        StampOutcome refused;
        refused.failed = true;
        refused.error = QStringLiteral("the stamp of the version before could not be written: ") + db.lastError();
        return refused;
    }
    SettingsFields fields;
    fields.d18 = kStampCurrent - 1;
    return runSchemaStampSteps(db.dm(), fields, [](TDM& dm, int& progress, QString* error) {
        return updateDB(dm, progress, error);
    });
}

} // namespace pinvale::test
