#pragma once

#include <functional>

namespace pinvale::report {

class ReportPreview;

// The report services' own dialog: the preview. The runner may be replaced (tests look at the preview without a
// screen); the default shows the preview modally.
struct ReportDialogs
{
    // Shows the preview and returns when it is closed.
    std::function<void(ReportPreview& preview)> runPreview;
};

ReportDialogs& reportDialogs();
// Puts the default preview runner back.
void resetReportDialogs();

} // namespace pinvale::report
