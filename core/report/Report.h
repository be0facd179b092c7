#pragma once

#include "core/report/Band.h"
#include "core/report/HeaderLines.h"
#include "core/report/PageModel.h"
#include "core/report/PageSetup.h"
#include "core/report/ReportRun.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pinvale::report {

class ImageItem;
class TextItem;


// A group: its header prints before the first record and whenever the key changes, its footer (when added)
// after the group's last record, when the next record's key differs or the data ends. Footer handlers therefore
// run when the data has already moved on.
class Group
{
public:
    Group(const QString& name, std::function<QVariant()> key);

    std::function<QVariant()> key;
    Band& header() { return *m_header; }
    Band& addFooter(double height);
    Band* footer() { return m_footer.get(); }

private:
    std::unique_ptr<Band> m_header;
    std::unique_ptr<Band> m_footer;
};

// The header pair and logo a report shows: the club's or the current sponsor's (see ReportBranding.h). The
// report services bind them when the report starts printing.
struct BrandingSlots
{
    ImageItem* logo = nullptr;
    TextItem* headerFirst = nullptr;
    TextItem* headerSecond = nullptr;
    double headerWidth = 0; // as a rule the header frame's width less 20
    // The pairs offered to the header; empty: the club's two name lines and the sponsor's "Sponsored by" line with
    // its first advertising line.
    std::function<HeaderLines(const FacilityLines&)> lines;
};

// A report definition: page set-up, bands and the data they print. `prepare` lays it out into pages.
//
//     Report report;
//     report.page = {Paper::Letter, Orientation::Portrait, Margins::all(10), 96};
//     Band& header = report.pageHeader();
//     header.height = 120;
//     header.addText("title", {0, 0, 700, 30}, "Tee Roster", ReportFont::arial(18, true)).fitFont(10, 22, 700);
//     Group& team = report.addGroup("team", [&] { return rows.current().team; });
//     team.header().height = 24;
//     TextItem& name = report.detail().addText("name", {10, 2, 300, 20}, {}, ReportFont::arial(11));
//     report.detail().height = 24;
//     report.detail().beforePrint = [&](Band&) { name.text = rows.current().name; return true; };
//     report.setDataSource([&] { return rows.next(); });
//     PageModel pages = report.prepare();
class Report
{
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup page;
    QString title;
    int copies = 1;
    QString printerName;
    BrandingSlots branding;

    // The standard bands; each is created when first asked for. The detail band always exists.
    Band& pageHeader();
    Band& titleBand();       // first page only, below the page header
    Band& columnHeader();    // top of every column
    Band& detail() { return *m_detail; }
    Band& summary();         // after the last record
    Band& pageFooter();      // at the foot of the page
    Group& addGroup(const QString& name, std::function<QVariant()> key);

    Band* pageHeaderBand() const { return m_pageHeader.get(); }
    Band* titleBandIfAny() const { return m_title.get(); }
    Band* columnHeaderBand() const { return m_columnHeader.get(); }
    Band* summaryBand() const { return m_summary.get(); }
    Band* pageFooterBand() const { return m_pageFooter.get(); }
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

    // Pull model: before every detail the report asks for the next record; false ends the data. Handlers read
    // their own current record. Without a data source the detail band never prints.
    void setDataSource(std::function<bool()> next);
    // A data source of n records (the run's recordNumber() tells which one is current).
    void setRecordCount(int n);

    // The report's own start: runs first in every prepare (as a rule it sets up texts, visibility and sizes).
    std::function<void(ReportRun&)> beforePrint;

    // Lays the report out into pages. Runs every handler; may run again.
    PageModel prepare();
    // The run in progress while preparing (for handlers that request breaks), else nullptr.
    ReportRun* run() const { return m_run; }

private:
    friend class ReportRun;

    std::unique_ptr<Band> m_pageHeader;
    std::unique_ptr<Band> m_title;
    std::unique_ptr<Band> m_columnHeader;
    std::unique_ptr<Band> m_detail;
    std::unique_ptr<Band> m_summary;
    std::unique_ptr<Band> m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::function<bool()> m_next;
    std::optional<int> m_recordCount;
    ReportRun* m_run = nullptr;
};

} // namespace pinvale::report
