#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {

// What one import run did: the result list and the counts behind the summary.
struct ImportOutcome
{
    QStringList lines; // "Added: ...", "Updated: ...", "ERROR Adding: ...", "ERROR Updating: ...", "Skipped: ..."
    int added = 0;
    int updated = 0;
    int errors = 0;
    int skipped = 0;
    int linesRead = 0;
    // Set when the file could not be read as a whole (nothing was changed) or the result could not be committed.
    QString failure;
    bool malformed = false; // the file is not formatted correctly: the file view is shown again
    // Set by a line whose write the database file refused (a full disk): the reason. Every later line would meet
    // it too, so the run stops there and `failure` says what was stored.
    QString writeFailure;
    int stoppedAt = 0; // the line the run stopped at for it (0: none)

    void addError(const QString& prefix, const QString& name, const QString& what)
    {
        lines << prefix + name + QStringLiteral(" - ") + what;
        ++errors;
    }

    // "  N lines read, S skipped."
    QString countsText() const;
    // The heading of a member import or, with `withUpdates` false, of a tournament import. A run stopped by a write
    // the database refused gets a short heading that fits the screen's; `failure` says it whole.
    QString heading(bool withUpdates) const;
};

// Files above this size are refused before they are copied.
inline constexpr qint64 kLargestImportFile = 10 * 1024 * 1024;

// Copies the chosen file over the working copy and reads the copy. None, with the reason in `error`, when the
// file is too large or cannot be copied or read.
std::optional<QByteArray> readThroughWorkingCopy(const QString& chosen, const QString& workingCopy, QString* error);

} // namespace pinvale
