/*
 * Drives one comma-delimited import: parse the whole file, let the import prepare, hand each
 * record to its line step, then commit. steps and outcome link the caller's work to the run:
 * importLine records a write failure in outcome.writeFailure, and the run then stops and writes
 * the final failure message.
 */
#include "members/import/CsvImportRun.h"

#include "core/database/TDM.h"
#include "core/util/CsvFile.h"

#include <optional>
#include <utility>

namespace pinvale {

void runCsvImport(TDM& dm, const QByteArray& file, const CsvImportSteps& steps, ImportOutcome& outcome)
{
    // The whole file is parsed before anything else, so a malformed file stops the run before
    // prepare touches the database.
    const csv::ReadResult read = csv::parse(file);
    if (!read.ok) {
        outcome.malformed = true;
        outcome.failure = read.error;
        return;
    }
    // A failed prepare returns with neither a commit nor a rollback.
    if (!steps.prepare())
        return;
    bool first = true;
    std::optional<int> stoppedAt; // the line whose write the database file refused
    qsizetype linesLeft = 0;
    for (const csv::Record& record : read.records) {
        // Checked before each record; the return skips the commit below.
        if (dm.connectionLost()) {
            outcome.failure = dm.lostMessage();
            return;
        }
        // Blank and heading lines are counted as read too.
        ++outcome.linesRead;
        if (record.blank) {
            ++outcome.skipped;
            continue;
        }
        // std::exchange makes only the first non-blank record a heading candidate, and an empty
        // isHeading function is never called.
        if (std::exchange(first, false) && steps.isHeading && steps.isHeading(record)) {
            ++outcome.skipped;
            outcome.lines << QStringLiteral("Skipped: heading line %1").arg(record.line);
            continue;
        }
        steps.importLine(record);
        if (!outcome.writeFailure.isEmpty()) {
            stoppedAt = record.line;
            outcome.stoppedAt = record.line;
            // For example, with 10 records and a stop at the 4th, linesRead is 4 and linesLeft is
            // 6, which are the lines after the stopped one.
            linesLeft = read.records.size() - outcome.linesRead;
            break;
        }
    }
    QString error;
    const bool committed = dm.commitRetaining(&error);
    if (!committed) {
        // Undoing the uncommitted work keeps a later commit from saving lines that were reported
        // as not stored.
        dm.rollbackRetaining();
        outcome.failure = QStringLiteral("The imported %1 could not be saved: ").arg(steps.imported) + error;
    }
    if (stoppedAt) {
        // When the commit also failed, its message is folded into the stop message.
        const QString stored = committed ? QStringLiteral("%1 %2 were stored (%3 added, %4 updated)")
                                               .arg(outcome.added + outcome.updated)
                                               .arg(steps.imported)
                                               .arg(outcome.added)
                                               .arg(outcome.updated)
                                         : QStringLiteral("Nothing was stored: ") + outcome.failure;
        outcome.failure = QStringLiteral("The import stopped at line %1, which could not be written to the database: "
                                         "%2. %3; line %1 and the %4 lines after it were not imported.")
                              .arg(*stoppedAt)
                              .arg(outcome.writeFailure, stored)
                              .arg(linesLeft);
    }
}

} // namespace pinvale
