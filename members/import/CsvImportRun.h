#pragma once

#include "members/import/ImportOutcome.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace pinvale {

class TDM;

namespace csv {
struct Record;
}

// What one comma-delimited import does with its file: getting ready, and each line.
struct CsvImportSteps
{
    std::function<bool()> prepare; // false: the outcome's failure says why, and no line is read
    // Whether the file's first line that is not blank is a heading to skip; empty: files have no heading.
    std::function<bool(const csv::Record&)> isHeading;
    std::function<void(const csv::Record&)> importLine;
    QString imported; // "players", "members": who could not be saved when the commit fails
};

// The run every comma-delimited import shares: a file not formatted correctly is said (`malformed`) and nothing is
// read; each line is counted, a blank one or the heading skipped, the others handed to the import; a lost connection
// ends the run with its one message (every later line would fail alike); the lines' work is committed at the end,
// and undone when the commit fails, so that nothing reported unsaved is saved by a later commit. A line whose write
// the database file refused (`writeFailure`, a full disk) stops the run there: what the lines before it did is
// committed, and `failure` says how much was stored and from which line nothing was imported.
void runCsvImport(TDM& dm, const QByteArray& file, const CsvImportSteps& steps, ImportOutcome& outcome);

} // namespace pinvale
