/*
 * Keeps one process-wide skins grid report runner in a function-local static; it starts empty and
 * each registration replaces the earlier one.
 */
#include "output/skins/SkinsGridReport.h"

namespace pinvale::output {

namespace {

SkinsGridReportRunner& runner()
{
    static SkinsGridReportRunner registered;
    return registered;
}

} // namespace

void registerSkinsGridReport(SkinsGridReportRunner run)
{
    runner() = std::move(run);
}

const SkinsGridReportRunner& skinsGridReport()
{
    return runner();
}

} // namespace pinvale::output
