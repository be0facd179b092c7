#pragma once

#include "members/import/FieldFileImport.h"
#include "members/import/ImportOutcome.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pinvale {

class TDM;

// What the opener of the import dialog sets before showing it.
struct ImportOptions
{
    QString gfilename = QStringLiteral("players.txt");
    QString dbtablename = QStringLiteral("PLAYERS"); // kept for the opener's sake: every part works on PLAYERS
    bool tournament = false;                         // import the players screen's field instead of members
    bool fromchoo = false;                           // refresh the players screen at close
    // Tournament import: the field to add to (key, players per team, blind draw, the players screen's adder).
    FieldImportOptions field;
    // The players screen's repaint (status, pid), called at close when fromchoo is set.
    std::function<void(int, int)> repaintgrids;
    // The membership screen's list follows the members again after a member import.
    std::function<void()> membersChanged;
};

// The decisions and texts of the import dialog, without a window.
class ImportSession
{
public:
    ImportSession(TDM& dm, ImportOptions options);

    const ImportOptions& options() const { return m_options; }

    QString heading() const { return m_heading; }
    // "File Structure", an empty line and the fields of a line.
    QString structureText() const;

    // The file dialog's caption and filters.
    static QString openCaption();
    static QString openFilter();

    // A file was chosen: the heading names it and `view` gets its text for the file view. False (with the reason
    // in `error`) when it cannot be shown; Import stays disabled then.
    bool choose(const QString& path, QString* view, QString* error);
    bool importEnabled() const { return !m_filename.isEmpty() && !m_spent; }
    QString filename() const { return m_filename; }

    // Runs the import of the chosen file through its working copy. None, with the reason in `error`, when the
    // file cannot be copied or read; the outcome otherwise (its heading is the dialog's heading then).
    std::optional<ImportOutcome> runImport(QString* error);

    // Export is offered while PLAYERS holds a row.
    bool exportAvailable() const;
    bool exportTo(const QString& path, QString* error) const;
    static QString exportDoneText(const QString& path);

    // Closing: commit, and let the players screen redraw.
    void close();

private:
    TDM& m_dm;
    ImportOptions m_options;
    QString m_filename;
    QString m_heading;
    bool m_spent = false; // a tournament import ran: its ids and team numbers are used
};

} // namespace pinvale
