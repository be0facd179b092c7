#pragma once

#include "core/report/PageModel.h"

namespace pinvale::report {

class Band;
class Report;

// One layout run of a report: places the bands on pages and columns. Handlers reach it through Report::run() to
// ask for breaks or to read where the run stands.
class ReportRun
{
public:
    explicit ReportRun(Report& report);
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    int pageNumber() const { return m_pageNumber; }
    int column() const { return m_column; }        // from 0
    int recordNumber() const { return m_record; }  // the current record, from 1
    // Design pixels left in the current column above the page footer.
    double spaceLeft() const;
    bool pageIsEmpty() const { return !m_pageHasContent; }

    // Breaks taken before the next band is placed (before its handler runs when asked for earlier, e.g. by the
    // data source); a break on an empty page (or column) is ignored.
    void newPage() { m_pendingPage = true; }
    // Moves on to the next column, or to a new page from the last column.
    void newColumn() { m_pendingColumn = true; }

    PageModel execute();

private:
    bool nextRecord();
    void startPage();
    void startColumns();
    void finishPage(bool last);
    void breakPage();
    void nextColumnOrPage();
    void applyPendingBreaks();
    bool place(Band& band);
    void emitBand(Band& band, double x, double y, double width, double height);
    double bandHeight(Band& band);
    bool isColumnar(const Band& band) const;
    double bottomLimit() const;
    bool footerPrintsOn(int page, bool last) const;
    void fillPageNumbers();

    Report& m_report;
    PageModel m_model;
    int m_pageNumber = 0;
    int m_column = 0;
    int m_record = 0;
    double m_y = 0;
    double m_columnTop = 0;
    double m_lowestColumnY = 0;
    bool m_pageHasContent = false;
    bool m_columnHasContent = false;
    bool m_pendingPage = false;
    bool m_pendingColumn = false;
};

} // namespace pinvale::report
