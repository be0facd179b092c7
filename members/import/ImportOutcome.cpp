/*
 * Builds the summary texts of an import run from the counts in ImportOutcome, and reads a chosen
 * file through a working copy so the import works on that copy's bytes. heading checks its cases
 * in a fixed order: a malformed file, then a run stopped by a refused write, then any other
 * failure, and only then the completion text with its counts.
 */
#include "members/import/ImportOutcome.h"

#include "core/util/AppPaths.h"

#include <QFile>
#include <QFileInfo>

namespace pinvale {

QString ImportOutcome::countsText() const
{
    return QStringLiteral("  %1 lines read, %2 skipped.").arg(linesRead).arg(skipped);
}

QString ImportOutcome::heading(bool withUpdates) const
{
    // A malformed file outranks every other state, with the failure text appended to the fixed
    // wording.
    if (malformed)
        return QStringLiteral("File is not formatted correctly!  1 errors found.  ") + failure;
    if (stoppedAt > 0)
        return QStringLiteral("The import stopped at line %1: the database could not be written.  %2 %3 were stored.")
            .arg(stoppedAt)
            .arg(added + updated)
            .arg(withUpdates ? QStringLiteral("members") : QStringLiteral("players"));
    // A read or commit failure replaces the whole summary.
    if (!failure.isEmpty())
        return failure;
    QString text = QStringLiteral("File Import Complete.  %1 players were added. ").arg(added);
    // Only member imports update rows, so only their heading counts updates.
    if (withUpdates)
        text += QStringLiteral("%1 players were updated.  ").arg(updated);
    return text + QStringLiteral("%1 errors in the file.").arg(errors) + countsText();
}

std::optional<QByteArray> readThroughWorkingCopy(const QString& chosen, const QString& workingCopy, QString* error)
{
    const QFileInfo source(chosen);
    if (!source.exists() || !source.isFile()) {
        *error = QStringLiteral("The file %1 does not exist.").arg(chosen);
        return std::nullopt;
    }
    if (source.size() > kLargestImportFile) {
        *error = QStringLiteral("The file %1 is %2 bytes long; files above 10 MB are not imported.")
                     .arg(chosen)
                     .arg(source.size());
        return std::nullopt;
    }
    const QFileInfo target(workingCopy);
    // canonicalFilePath is empty for a file that does not exist, so a missing working copy always
    // differs and gets copied; when the chosen file is the working copy itself, the copy step is
    // skipped.
    if (source.canonicalFilePath() != target.canonicalFilePath()) {
        paths::ensureFolder(target.absolutePath());
        // QFile::copy does not overwrite an existing file, so the old working copy has to go
        // first.
        if (target.exists() && !QFile::remove(workingCopy)) {
            *error = QStringLiteral("The working copy %1 could not be replaced.").arg(workingCopy);
            return std::nullopt;
        }
        QFile in(chosen);
        if (!in.copy(workingCopy)) {
            *error = QStringLiteral("The file %1 could not be copied to %2: %3")
                         .arg(chosen, workingCopy, in.errorString());
            return std::nullopt;
        }
    }
    QFile copy(workingCopy);
    if (!copy.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file %1 could not be opened: %2").arg(workingCopy, copy.errorString());
        return std::nullopt;
    }
    return copy.readAll();
}

} // namespace pinvale
