#pragma once

#include "core/report/PageModel.h"
#include "core/report/ReportBranding.h"
#include "core/report/ReportOutput.h"

#include <QString>

#include <optional>

class QWidget;

namespace pinvale {
class TDM;
}

namespace pinvale::report {

class PrintTarget;
class Report;

// What the main window and the tournament editor hand to every report run. `reportDir` is the remembered folder
// of the preview's PDF saves: the caller gives it and takes it back after a preview (it is stored in the
// settings row at close).
struct ReportEnvironment
{
    TDM* dm = nullptr;          // the club and sponsor rows come from here
    SponsorChoice sponsor;      // "Use Sponsor" and the current sponsor
    bool pdfVerbose = true;     // "Ask for PDF report saves"
    QString reportDir;
    QWidget* parent = nullptr;
};

// The steps every report follows when it is previewed or printed.
class ReportServices : public ReportOutput
{
public:
    explicit ReportServices(ReportEnvironment& environment);
    ReportServices(ReportEnvironment& environment, PrintTarget& printer);

    // Preview command: the printer check; the report's title; before-print; the modal preview; the PDF offer;
    // after-print. False when the printer check stops it.
    bool preview(Report& report, const QString& title, const PreviewOptions& options = {}) override;
    // The same for pages already prepared (a composite job).
    bool preview(const PageModel& pages, const PreviewOptions& options = {});
    // Print command: the printer check; before-print; PrintCopies; after-print.
    bool print(Report& report, QString* error = nullptr) override;

    // When a report starts printing: its logo and header pair (club or sponsor), the current printer's name and
    // copy count.
    void beforePrint(Report& report);
    // After printing: the printer's copy count back to 1 (when a printer exists).
    void afterPrint();

    const FacilityLines& facilityLines();

private:
    ReportEnvironment& m_env;
    PrintTarget& m_printer;
    std::optional<FacilityLines> m_lines;
};

} // namespace pinvale::report
