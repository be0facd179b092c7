/*
 * One process-wide ReportDialogs lives in a function-local static that is built with the modal
 * default on first use; callers may swap runPreview, and resetReportDialogs puts the default back.
 */
#include "core/report/PreviewRunner.h"

#include "core/report/ReportPreview.h"

namespace pinvale::report {
namespace {

ReportDialogs defaultDialogs()
{
    ReportDialogs dialogs;
    dialogs.runPreview = [](ReportPreview& preview) { preview.exec(); };
    return dialogs;
}

} // namespace

ReportDialogs& reportDialogs()
{
    static ReportDialogs dialogs = defaultDialogs();
    return dialogs;
}

void resetReportDialogs()
{
    reportDialogs() = defaultDialogs();
}

} // namespace pinvale::report
