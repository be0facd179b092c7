#pragma once

#include "core/report/Report.h"
#include "members/review/HdcpRepository.h"

namespace pinvale {

// What the score list report prints: the member, the stored index, the list's name and the list as the review
// shows it.
struct ScoreListData
{
    QString playerName;
    std::optional<double> storedIndex;
    QString listName; // the league list's text ("Tournament" or the league's name)
    HandicapList list;
};

// The score list report: US Letter portrait, the member's name, "Current USGA HDCP Index...." with the stored
// index and the list's name + " HDCP Index...." with the computed one, the column headings, then one line per
// posting in the order listed.
class TQRListForm
{
public:
    explicit TQRListForm(ScoreListData data);
    TQRListForm(const TQRListForm&) = delete;
    TQRListForm& operator=(const TQRListForm&) = delete;

    report::Report& report() { return m_report; }
    report::PageModel prepare() { return m_report.prepare(); }

private:
    ScoreListData m_data;
    report::Report m_report;
};

} // namespace pinvale
