#pragma once

#include "core/report/PageModel.h"
#include "teesheet/JpgRosterHandOver.h"
#include "teesheet/print/PrintSnapshot.h"

#include <functional>
#include <vector>

namespace pinvale {
class ScreenContext;
}

namespace pinvale::teesheet {

// The printouts the tee sheet starts. Each is registered by the code that lays it out; the tee sheet keeps a
// command disabled while its report is missing.
enum class PrintReport
{
    CustomCard,
    LandscapeCard,
    PortraitCard,
    PgaCard,
    PortraitBack,
    PgaBack,
    CartSigns,
    Scoreboard,
    Banner,
    RosterByName,
    RosterByHole,
    RosterMultiRound,
};

// One run of a report: the snapshot, the further rounds of a multi-round roster, and how often the report
// repeats its own pages (the printer then prints one copy).
struct PrintRun
{
    const PrintSnapshot& snapshot;
    const std::vector<PrintSnapshot>& rounds;
    int repeats = 1;
    bool emailreports = false; // the roster e-mails its saved PDF
    QString bccstr{};          // blind copies, each address followed by ";"
};

// A report lays its pages out from the run alone: no database, no screen.
using PrintReportFn = std::function<report::PageModel(const PrintRun& run)>;

void registerPrintReport(PrintReport which, PrintReportFn report);
// The registered report, or none.
const PrintReportFn* printReport(PrintReport which);
// Drops every registration (tests).
void clearPrintReports();

// The results printing dialog's opener for "JPG Report"; the button stays disabled until one is registered.
using JpgRosterOpener = std::function<void(ScreenContext& context, const JpgRosterHandOver&)>;
void registerJpgRosterOpener(JpgRosterOpener opener);
const JpgRosterOpener* jpgRosterOpener();

} // namespace pinvale::teesheet
