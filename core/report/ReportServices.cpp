/*
 * Carries out the preview and print commands for a report, using the shared environment and a
 * printer target. Both commands stop when the printer dialog check fails. Otherwise they wrap the
 * work in beforePrint, which binds branding from the facility lines and copies the printer's name
 * and copy count into the report, and afterPrint, which sets the copy count back to 1. The preview
 * of prepared pages also hands the chosen report folder back to the environment and then offers
 * the PDF save.
 */
#include "core/report/ReportServices.h"

#include "core/report/PdfSaving.h"
#include "core/report/Report.h"
#include "core/report/PreviewRunner.h"
#include "core/report/ReportDialogs.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportPrinting.h"

namespace pinvale::report {

// Uses the printer target returned by currentPrinter().
ReportServices::ReportServices(ReportEnvironment& environment) : ReportServices(environment, currentPrinter()) {}

ReportServices::ReportServices(ReportEnvironment& environment, PrintTarget& printer)
    : m_env(environment), m_printer(printer)
{
}

// The lines are read once per ReportServices and cached; without a database handle, empty lines
// are cached, so they are not read again later.
const FacilityLines& ReportServices::facilityLines()
{
    if (!m_lines)
        m_lines = m_env.dm ? readFacilityLines(*m_env.dm, m_env.sponsor.sponsorId) : FacilityLines();
    return *m_lines;
}

void ReportServices::beforePrint(Report& report)
{
    // Nothing to adjust to the screen's resolution: pages are scaled to each device when drawn.
    bindReportBranding(report, m_env.sponsor, facilityLines());
    // The printer name is set only when a printer exists, while the copy count is always copied.
    if (PrintersAvailable() > 0)
        report.printerName = m_printer.printerName();
    report.copies = m_printer.copyCount();
}

void ReportServices::afterPrint()
{
    if (PrintersAvailable() > 0)
        m_printer.setCopyCount(1);
}

bool ReportServices::preview(Report& report, const QString& title, const PreviewOptions& options)
{
    if (!printdialogshow())
        return false;
    report.title = title;
    beforePrint(report);
    // The report is prepared after beforePrint, so its branding and printer settings are in place
    // during layout.
    const PageModel pages = report.prepare();
    preview(pages, options);
    afterPrint();
    return true;
}

bool ReportServices::preview(const PageModel& pages, const PreviewOptions& options)
{
    bool savedAsPdf = false;
    {
        // The window lives in its own scope, so it is destroyed before the PDF offer runs.
        ReportPreview window(pages, m_env.parent);
        window.setReportFolder(m_env.reportDir);
        if (options.saveHandler)
            window.setSaveHandler(options.saveHandler);
        // Printing from the preview prints its pages with m_printer's settings and shows any error
        // over the preview window.
        window.setPrintHandler([this](ReportPreview& shown) {
            QString error;
            if (!PrintCopies(shown.pages(), m_printer, &error))
                showReportError(&shown, error);
        });
        reportDialogs().runPreview(window);
        m_env.reportDir = window.reportFolder();
        savedAsPdf = !window.lastSavedFile().isEmpty();
    }
    // A report the preview's own Save already wrote as PDF is not offered again.
    CheckPDF(pages, m_env.pdfVerbose && !savedAsPdf, options.reportWord, m_env.reportDir, m_env.parent);
    return true;
}

bool ReportServices::print(Report& report, QString* error)
{
    if (!printdialogshow())
        return false;
    beforePrint(report);
    const bool printed = PrintCopies(report, m_printer, error);
    afterPrint();
    return printed;
}

} // namespace pinvale::report
