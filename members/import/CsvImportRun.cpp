#include "members/import/CsvImportRun.h"

#include "core/database/TDM.h"
#include "core/util/CsvFile.h"

#include <utility>

namespace pinvale {

void runCsvImport(TDM& dm, const QByteArray& file, const CsvImportSteps& steps, ImportOutcome& outcome)
{
    const csv::ReadResult read = csv::parse(file);
    if (!read.ok) {
        outcome.malformed = true;
        outcome.failure = read.error;
        return;
    }
    if (!steps.prepare())
        return;
    bool first = true;
    for (const csv::Record& record : read.records) {
        if (dm.connectionLost()) {
            outcome.failure = dm.lostMessage();
            return;
        }
        ++outcome.linesRead;
        if (record.blank) {
            ++outcome.skipped;
            continue;
        }
        if (std::exchange(first, false) && steps.isHeading && steps.isHeading(record)) {
            ++outcome.skipped;
            outcome.lines << QStringLiteral("Skipped: heading line %1").arg(record.line);
            continue;
        }
        steps.importLine(record);
    }
    QString error;
    if (!dm.commitRetaining(&error)) {
        dm.rollbackRetaining();
        outcome.failure = QStringLiteral("The imported %1 could not be saved: ").arg(steps.imported) + error;
    }
}

} // namespace pinvale
