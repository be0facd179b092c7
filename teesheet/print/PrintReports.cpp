/*
 * Keeps one registry of report layouts keyed by PrintReport, and one JPG roster opener. Each lives
 * in a function-local static that is built on first use. Lookups return null for a missing entry
 * or an empty one.
 */
#include "teesheet/print/PrintReports.h"

#include <map>

namespace pinvale::teesheet {

namespace {

std::map<PrintReport, PrintReportFn>& reports()
{
    static std::map<PrintReport, PrintReportFn> registered;
    return registered;
}

JpgRosterOpener& opener()
{
    static JpgRosterOpener registered;
    return registered;
}

} // namespace

void registerPrintReport(PrintReport which, PrintReportFn report)
{
    reports()[which] = std::move(report);
}

const PrintReportFn* printReport(PrintReport which)
{
    const auto found = reports().find(which);
    // An entry registered with an empty function counts as missing, so its command stays disabled.
    return found == reports().end() || !found->second ? nullptr : &found->second;
}

void clearPrintReports()
{
    reports().clear();
    opener() = nullptr;
}

void registerJpgRosterOpener(JpgRosterOpener jpg)
{
    opener() = std::move(jpg);
}

const JpgRosterOpener* jpgRosterOpener()
{
    return opener() ? &opener() : nullptr;
}

} // namespace pinvale::teesheet
