#pragma once

#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOver.h"
#include "output/printing/PrintingModes.h"
#include "output/printing/ResultLine.h"
#include "output/printing/ResultReportForm.h"

#include <QString>

#include <memory>
#include <vector>

namespace pinvale::report {
class ReportOutput;
}

namespace pinvale::output {

// The report choices of the dialog: the first radio button (its report depends on the mode) and the others.
enum class ReportChoice
{
    First,
    Compressed, // "Compressed Listing by Standing"
    ByEntry,    // "Listed by Entry"
    Horizontal,
    SideBySide, // "Side by side "
};

// The dialog's controls as the reports read them when they print.
struct DialogValues
{
    PrintOptions options;
    QString certificateText; // "Starting Certificate Number"
    QString expiration;      // "Custom expiration notice"
};

// Which tournament the printouts are about.
struct TournamentLabels
{
    QString name; // the report title
    QString date; // the tournament date as the tournament screen shows it (short format)
};

// The results printing dialog without its window: the lines of the mode, the report chosen and its title, and
// the report forms made from them.
class ResultsPrintingSession
{
public:
    ResultsPrintingSession(const PrintingHandOver& handOver, TournamentLabels tournament);

    const PrintingHandOver& handOver() const { return m_handOver; }
    const ModeSetup& mode() const { return m_mode; }
    const TournamentLabels& tournament() const { return m_tournament; }

    std::vector<mnObj>& lines() { return m_lines; } // tl
    int playersPerEntry() const { return m_perTeam; } // p_perteam

    // A choice clicked: sorts the lines as the choice says and selects its report.
    void choose(ReportChoice choice);
    ReportChoice choice() const { return m_choice; }
    ResultReport report() const;
    bool certificateChosen() const;
    QString title() const;

    // The chosen report over the lines and the dialog's values; nothing for the large-type pages.
    std::unique_ptr<ResultReportForm> makeForm(const DialogValues& values) const;

    // Print (modes 1 .. 5): the chosen report printed through `output`. A report with an empty source sends
    // nothing. True when something was printed; after printed certificates `values.certificateText` holds the next
    // number. A failed print leaves the number and fills `error`.
    bool print(DialogValues& values, report::ReportOutput& output, QString* error) const;
    // Preview: the chosen report previewed through `output`; the certificate number is left as it was.
    bool preview(const DialogValues& values, report::ReportOutput& output) const;

private:
    PrintingHandOver m_handOver;
    TournamentLabels m_tournament;
    const ModeSetup& m_mode;
    std::vector<mnObj> m_lines;
    int m_perTeam = 1;
    ReportChoice m_choice = ReportChoice::First;
};

} // namespace pinvale::output
