#pragma once

#include "core/report/PageModel.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/PrintSnapshot.h"

#include <functional>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}
namespace pinvale::report {
class PrintTarget;
}

namespace pinvale::teesheet {

// What a run needs from outside the tee sheet: the preview with its PDF offer, the yes/no question, the printer
// and the e-mail settings.
struct DispatchSeams
{
    std::function<bool(const report::PageModel& pages, const QString& reportWord)> preview{};
    std::function<bool(const QString& question)> askYesNo{};
    std::function<bool()> printerCheck{};   // ends the run when it says no
    report::PrintTarget* printer = nullptr; // takes the copy count
    bool emailBCCList = true;               // the main window's e-mail switch
    QString senderAddress{};                // the configured sender's own address
    // The preview of a roster whose saved PDF is e-mailed with these blind copies (the plain preview when unset).
    std::function<bool(const report::PageModel& pages, const QString& reportWord, const QString& bccstr)>
        previewEmailed{};
};

// The reports a score card run with these options calls.
std::vector<PrintReport> cardReports(const PrintOptions& options);
// The report of the tee roster's choice (the multi-round roster when `multiRound`).
PrintReport rosterReport(const PrintOptions& options, bool multiRound);
// True when every report of the list is registered.
bool reportsAvailable(const std::vector<PrintReport>& reports);

// The pages of a score card run: the fronts (and in duplex the backs, taking turns) with the copies the reports
// repeat themselves, and the copies left to the printer. Nothing when a report of the run is not registered.
struct CardPages
{
    report::PageModel pages;
    int printerCopies = 1;
};
std::optional<CardPages> scoreCardPages(const PrintSnapshot& snapshot, QString* error = nullptr);

// SaveSignSettings: the round's TEETIME row gets PPCART and PPTEAM.
bool SaveSignSettings(TDM& dm, const TournamentKey& key, int round, int ppcart, int ppteam, QString* error = nullptr);

// "Preview/Print" of the print tabs: the printer check, the sign settings, the copies, then the report built from
// the snapshot and previewed. Nothing else is written.
class PrintDispatch
{
public:
    PrintDispatch(TDM& dm, DispatchSeams seams);

    bool scoreCards(const PrintSnapshot& snapshot, QString* error = nullptr);
    bool cartSigns(const PrintSnapshot& snapshot, QString* error = nullptr);
    bool scoreboard(const PrintSnapshot& snapshot, QString* error = nullptr);
    bool banner(const PrintSnapshot& snapshot, QString* error = nullptr);
    // `rounds`: the per-round snapshots of the multi-round roster (empty otherwise).
    bool roster(const PrintSnapshot& snapshot, const std::vector<PrintSnapshot>& rounds, QString* error = nullptr);

    // The roster's e-mail choice of the last run (AskRosterEmail).
    bool emailreports() const { return m_emailreports; }
    const QString& bccstr() const { return m_bccstr; }

private:
    bool prepare(const PrintSnapshot& snapshot, QString* error);
    bool run(PrintReport which, const PrintRun& run, const QString& word, QString* error);
    bool askRosterEmail(const PrintSnapshot& snapshot, QString* error);
    void setCopies(int copies);

    TDM& m_dm;
    DispatchSeams m_seams;
    bool m_emailreports = false;
    QString m_bccstr;
};

} // namespace pinvale::teesheet
