/*
 * Sends prepared pages to a printer through the PrintTarget interface, with a replaceable current
 * printer that falls back to one SystemPrinter. Copies are made by PrintCopies as repeated jobs,
 * so the targets are asked for one copy at a time.
 */
#include "core/report/ReportPrinting.h"

#include "core/report/Report.h"
#include "core/report/PageRenderer.h"
#include "core/report/PageSetup.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace pinvale::report {

namespace {

// Not owned here. Null means the static system printer is current.
PrintTarget* g_current = nullptr;

// Sends the pages to the printer as one job, one copy.
bool printPages(const PageModel& model, QPrinter& printer, QString* error)
{
    // An empty model starts no job and counts as success.
    if (model.isEmpty())
        return true;
    // Full-page mode puts the painter's origin at the paper's corner rather than the printable
    // area's.
    printer.setFullPage(true);
    printer.setDocName(model.title);
    const Page& first = model.pages.front();
    printer.setPageLayout(toQPageLayout(first.paper, first.orientation));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName());
        return false;
    }
    for (std::size_t i = 0; i < model.pages.size(); ++i) {
        const Page& page = model.pages[i];
        if (i > 0) {
            printer.setPageLayout(toQPageLayout(page.paper, page.orientation));
            printer.newPage();
        }
        PageRenderer::paint(painter, page);
    }
    painter.end();
    return true;
}

} // namespace

// The default printer's name is read once, when the object is made.
SystemPrinter::SystemPrinter() : m_name(QPrinterInfo::defaultPrinterName()) {}

SystemPrinter::~SystemPrinter() = default;

bool SystemPrinter::print(const PageModel& pages, QString* error)
{
    if (PrintersAvailable() <= 0) {
        if (error)
            *error = QStringLiteral("There is no printer available");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // An empty name leaves QPrinter on the system default.
    if (!m_name.isEmpty())
        printer.setPrinterName(m_name);
    printer.setCopyCount(1);
    return printPages(pages, printer, error);
}

PrintTarget& currentPrinter()
{
    // Made on first use and kept for the life of the program.
    static SystemPrinter system;
    return g_current ? *g_current : system;
}

void setCurrentPrinter(PrintTarget* printer)
{
    g_current = printer;
}

bool printdialogshow()
{
    return true;
}

int PrintersAvailable()
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

bool PrintCopies(const PageModel& pages, PrintTarget& printer, QString* error)
{
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    // A copy count of 3 gives three jobs; 0 or below gives one. The count is set to 1 before
    // printing, and the first failed copy stops the rest.
    const int times = copies > 0 ? copies : 1;
    for (int i = 0; i < times; ++i)
        if (!printer.print(pages, error))
            return false;
    return true;
}

bool PrintCopies(Report& report, PrintTarget& printer, QString* error)
{
    // The report's own count is set to 1, and the report is prepared once; the same pages serve
    // every copy.
    report.copies = 1;
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    const PageModel pages = report.prepare();
    const int times = copies > 0 ? copies : 1;
    for (int i = 0; i < times; ++i)
        if (!printer.print(pages, error))
            return false;
    return true;
}

} // namespace pinvale::report
