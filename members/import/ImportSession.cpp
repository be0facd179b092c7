/*
 * Holds the import dialog's state from choosing a file through running the import to closing.
 * choose must succeed first: it sets m_filename, which importEnabled needs before runImport does
 * anything. runImport reads the file through the working copy for its kind, hands the bytes to
 * importField or importMembers, and takes the outcome's heading as the dialog's. A tournament run
 * that was not malformed sets m_spent, so it cannot run a second time. close commits what the runs
 * left and lets the players screen repaint.
 */
#include "members/import/ImportSession.h"

#include "core/database/TDM.h"
#include "core/util/AppPaths.h"
#include "core/util/CsvFile.h"
#include "members/import/MemberFileExport.h"
#include "members/import/MemberFileImport.h"

#include <QFile>
#include <QFileInfo>

namespace pinvale {

ImportSession::ImportSession(TDM& dm, ImportOptions options) : m_dm(dm), m_options(std::move(options))
{
    m_heading = m_options.tournament ? QStringLiteral("Import players from a comma-delimited file")
                                     : QStringLiteral("Import members from a comma-delimited file");
}

QString ImportSession::structureText() const
{
    return QStringLiteral("File Structure\n\n") +
           (m_options.tournament ? QStringLiteral("     team num,last name,first name,hdcp index,member num ")
                                 : QStringLiteral("     member num,last name,first name,gender,hdcp index,hdcp sys num "));
}

QString ImportSession::openCaption() { return QStringLiteral("Import Player File"); }

QString ImportSession::openFilter()
{
    return QStringLiteral("Comma Delimited files (*.csv);;Text files (*.txt);;All files (*.*)");
}

bool ImportSession::choose(const QString& path, QString* view, QString* error)
{
    // Cleared before any check, so a failed choice leaves importEnabled false.
    m_filename.clear();
    const QFileInfo info(path);
    // A path that does not exist has size 0 here and fails at the open below instead.
    if (info.size() > kLargestImportFile) {
        *error = QStringLiteral("The file %1 is %2 bytes long; files above 10 MB are not imported.")
                     .arg(path)
                     .arg(info.size());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file %1 could not be opened: %2").arg(path, file.errorString());
        return false;
    }
    *view = csv::decode(file.readAll());
    m_filename = path;
    m_heading = QStringLiteral("You have chosen to import ") + path +
                QStringLiteral(".  If this is not correct, please chose another, otherwise select the import button.");
    return true;
}

std::optional<ImportOutcome> ImportSession::runImport(QString* error)
{
    if (!importEnabled())
        return std::nullopt;
    const QString copy = m_options.tournament ? paths::scoresImportCopy() : paths::playersImportCopy();
    const std::optional<QByteArray> content = readThroughWorkingCopy(m_filename, copy, error);
    if (!content)
        return std::nullopt;
    ImportOutcome outcome;
    if (m_options.tournament) {
        outcome = importField(m_dm, *content, m_options.field);
        // A malformed file adds nobody, so the run may be repeated; any other run has used up
        // non-member ids and team numbers.
        m_spent = !outcome.malformed;
    } else {
        outcome = importMembers(m_dm, *content);
        // Called after every member run, including one that changed nothing.
        if (m_options.membersChanged)
            m_options.membersChanged();
    }
    m_heading = outcome.heading(!m_options.tournament);
    return outcome;
}

bool ImportSession::exportAvailable() const
{
    // The query yields a value only when PLAYERS has at least one row; an empty table gives an
    // invalid QVariant and hides Export.
    return m_dm.scalar(QStringLiteral("SELECT FIRST 1 1 FROM PLAYERS")).isValid();
}

bool ImportSession::exportTo(const QString& path, QString* error) const
{
    return exportMembers(m_dm, path, error);
}

QString ImportSession::exportDoneText(const QString& path)
{
    return QStringLiteral("Membership file ") + path + QStringLiteral(" successfully created.");
}

void ImportSession::close()
{
    // Commits whatever the import runs left in the transaction, once, when the dialog closes.
    m_dm.commitRetaining();
    if (m_options.fromchoo && m_options.repaintgrids)
        m_options.repaintgrids(0, 0);
}

} // namespace pinvale
