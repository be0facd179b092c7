#pragma once

#include "core/report/Report.h"

namespace pinvale::output {

// A result report form: its band design over a source of its own. A form whose source is empty prepares no page
// (nothing is previewed or printed).
class ResultReportForm
{
public:
    ResultReportForm() = default;
    virtual ~ResultReportForm() = default;
    ResultReportForm(const ResultReportForm&) = delete;
    ResultReportForm& operator=(const ResultReportForm&) = delete;

    report::Report& report() { return m_report; }
    virtual bool suppressed() const = 0;
    report::PageModel prepare() { return suppressed() ? report::PageModel{} : m_report.prepare(); }

protected:
    report::Report m_report;
};

} // namespace pinvale::output
