/*
 * Lays out a report's bands into a PageModel of pages, each holding placed band records and items.
 * execute drives the run: it starts the first page, places the title, starts the columns, then for
 * each record places group footers and headers where a key changed, followed by the detail band;
 * it ends with the closing group footers, the summary, the last page footer and the page-number
 * texts. place is the central step: it checks the band's condition and handlers, takes pending
 * breaks, and moves to the next column or page when the band does not fit. emitBand then writes
 * the band onto the last page in m_model. The cursor m_y, the column state, the content flags and
 * the pending-break flags set by newPage and newColumn are shared by every step, and startPage
 * must run before any band is emitted.
 */
#include "core/report/ReportRun.h"

#include "core/report/ItemLayout.h"
#include "core/report/Report.h"

#include <algorithm>

namespace pinvale::report {

namespace {

// Slack allowed when a band's bottom is compared with the limit, so rounding in summed heights
// does not push a band that just fits onto the next column or page.
constexpr double kEpsilon = 0.001;

// Page header, page footer and column header bands skip pending breaks, newPageBefore and the fit
// check, and never mark a page or column as having content.
bool isStructural(BandKind kind)
{
    return kind == BandKind::PageHeader || kind == BandKind::PageFooter || kind == BandKind::ColumnHeader;
}

} // namespace

ReportRun::ReportRun(Report& report) : m_report(report) {}

// The lowest y a non-structural band may reach on this page. Example: printable bottom 1000 with a
// NotFirst footer 60 high gives 1000 on page 1 and 940 on page 2.
double ReportRun::bottomLimit() const
{
    const PageSetup& setup = m_report.page;
    double bottom = setup.printableRect().bottom();
    // The footer's room is kept free on every page it may print on; whether a page is the last is not known
    // while it fills.
    if (Band* footer = m_report.pageFooterBand(); footer && footer->enabled) {
        // mayPrint is false only for a FirstOnly footer after page 1; notSkipped is false only for
        // a NotFirst footer on page 1.
        const bool mayPrint = footer->pageRule != PageRule::FirstOnly || m_pageNumber == 1;
        const bool notSkipped = footer->pageRule != PageRule::NotFirst || m_pageNumber > 1;
        if (mayPrint && notSkipped)
            bottom -= footer->height;
    }
    return bottom;
}

// Clamped to zero because a band taller than an empty page is still printed, which can leave m_y
// below the limit.
double ReportRun::spaceLeft() const
{
    return std::max(0.0, bottomLimit() - m_y);
}

// Expects a page footer band to exist, which finishPage checks before calling; `last` matters only
// for the LastOnly and NotLast rules.
bool ReportRun::footerPrintsOn(int page, bool last) const
{
    switch (m_report.pageFooterBand()->pageRule) {
    case PageRule::EveryPage:
        return true;
    case PageRule::FirstOnly:
        return page == 1;
    case PageRule::NotFirst:
        return page > 1;
    case PageRule::LastOnly:
        return last;
    case PageRule::NotLast:
        return !last;
    }
    // Reached only for a rule value outside the listed cases.
    return true;
}

// Title, summary and the page header and footer span the printable width, and every other kind
// follows the column grid; place also requires more than one column before treating a band as
// columnar.
bool ReportRun::isColumnar(const Band& band) const
{
    switch (band.kind()) {
    case BandKind::PageHeader:
    case BandKind::PageFooter:
    case BandKind::Title:
    case BandKind::Summary:
        return false;
    default:
        return true;
    }
}

// A fixed record count, when set, is used in preference to the m_next callback; with neither,
// there are no records. Example: with a count of 3, calls return true while m_record is 0, 1 and
// 2, so recordNumber reads 1 to 3, and the fourth call returns false.
bool ReportRun::nextRecord()
{
    bool more = false;
    if (m_report.m_recordCount)
        more = m_record < *m_report.m_recordCount;
    else if (m_report.m_next)
        more = m_report.m_next();
    if (more)
        ++m_record;
    return more;
}

// The new Page is appended first, so every later emitBand lands on it. The page header goes
// through place as a structural band, so a page holding only its header still counts as empty and
// a break asked for there is ignored.
void ReportRun::startPage()
{
    ++m_pageNumber;
    const PageSetup& setup = m_report.page;
    Page page;
    page.number = m_pageNumber;
    page.paper = setup.paper;
    page.orientation = setup.orientation;
    page.designDpi = setup.designDpi;
    page.size = setup.pageSize();
    page.background = setup.pageColor;
    m_model.pages.push_back(std::move(page));

    m_column = 0;
    m_y = setup.printableRect().top();
    m_pageHasContent = false;
    m_columnHasContent = false;

    if (Band* header = m_report.pageHeaderBand()) {
        const bool allowed = (header->pageRule != PageRule::FirstOnly || m_pageNumber == 1) &&
                             (header->pageRule != PageRule::NotFirst || m_pageNumber > 1);
        if (allowed)
            place(*header);
    }
}

// m_columnTop is fixed below the title and page header, so each later column restarts at this y;
// m_lowestColumnY starts here as the floor for full-width bands.
void ReportRun::startColumns()
{
    m_column = 0;
    m_columnTop = m_y;
    m_lowestColumnY = m_y;
    m_columnHasContent = false;
    if (Band* header = m_report.columnHeaderBand())
        place(*header);
}

// The footer is pinned to the bottom of the printable rect, not placed at m_y. It is skipped when
// it is disabled, its rule excludes this page, its condition fails or its beforePrint vetoes;
// afterPrint runs only when it was drawn.
void ReportRun::finishPage(bool last)
{
    Band* footer = m_report.pageFooterBand();
    if (!footer || !footer->enabled || !footerPrintsOn(m_pageNumber, last))
        return;
    if (footer->condition && !footer->condition())
        return;
    if (footer->beforePrint && !footer->beforePrint(*footer))
        return;
    const QRectF printable = m_report.page.printableRect();
    const double height = bandHeight(*footer);
    emitBand(*footer, printable.left(), printable.bottom() - height, printable.width(), height);
    if (footer->afterPrint)
        footer->afterPrint(*footer);
}

// The order matters: the footer goes onto the old page while it is still pages.back(), then the
// new page is appended and its columns restart below its header.
void ReportRun::breakPage()
{
    finishPage(false);
    startPage();
    startColumns();
}

// Example with 3 columns: from column 1 the cursor moves to column 2 at m_columnTop; from column 2
// the page breaks. A column count below 1 counts as 1. m_lowestColumnY keeps the deepest column
// bottom, so a following full-width band goes below all columns.
void ReportRun::nextColumnOrPage()
{
    if (m_column + 1 < std::max(1, m_report.page.columns)) {
        m_lowestColumnY = std::max(m_lowestColumnY, m_y);
        ++m_column;
        m_y = m_columnTop;
        m_columnHasContent = false;
        if (Band* header = m_report.columnHeaderBand())
            place(*header);
    } else {
        breakPage();
    }
}

// A page break also drops a pending column break, since the new page starts at column 0. Flags are
// cleared even when the break is ignored on an empty page or column.
void ReportRun::applyPendingBreaks()
{
    if (m_pendingPage) {
        m_pendingPage = false;
        m_pendingColumn = false;
        if (m_pageHasContent)
            breakPage();
    }
    if (m_pendingColumn) {
        m_pendingColumn = false;
        if (m_columnHasContent)
            nextColumnOrPage();
    }
}

// A stretching band only grows, to the deepest visible word-wrapped text item. Each such item is
// laid out at the band origin, and its top is added to the height its text needs. Example: a
// designed height of 40 with text at top 10 needing 50 gives 60.
double ReportRun::bandHeight(Band& band)
{
    if (!band.stretch)
        return band.height;
    double height = band.height;
    const int dpi = m_report.page.designDpi;
    for (const auto& item : band.items()) {
        if (!item->visible || item->kind() != ReportItem::Kind::Text)
            continue;
        const auto& text = static_cast<const TextItem&>(*item);
        if (!text.wordWrap)
            continue;
        PageItem laid = layoutItem(text, QPointF(0, 0), dpi, band.name());
        height = std::max(height, laid.rect.top() + neededTextHeight(laid, dpi));
    }
    return height;
}

// Returns false, placing no children, when the band is disabled, its condition fails or its
// beforePrint vetoes. Otherwise it emits the band, runs afterPrint, places each child band through
// the same checks, and turns newPageAfter into a pending break for the next non-structural band.
bool ReportRun::place(Band& band)
{
    if (!band.enabled)
        return false;
    if (band.condition && !band.condition())
        return false;
    const bool structural = isStructural(band.kind());
    // Breaks asked for by the data source or earlier bands come first, so the handler sees the page and column
    // the band goes to; a break its own handler asks for still comes before the band.
    if (!structural)
        applyPendingBreaks();
    if (band.beforePrint && !band.beforePrint(band))
        return false;

    if (!structural) {
        applyPendingBreaks();
        // newPageBefore is ignored on a page with no content yet, so it never leaves a blank page.
        if (band.newPageBefore && m_pageHasContent)
            breakPage();
    }

    const QRectF printable = m_report.page.printableRect();
    // With a single column, every band takes the full printable width.
    const bool columnar = isColumnar(band) && m_report.page.columns > 1;
    const double width = columnar ? m_report.page.columnWidth() : printable.width();
    const double height = bandHeight(band);

    if (!structural && !columnar && band.kind() != BandKind::Title)
        m_y = std::max(m_y, m_lowestColumnY); // a full-width band goes below every column
    // Example: with a limit of 940, m_y at 900 and a height of 50, 950 exceeds 940.001, so the
    // band moves on.
    if (!structural && m_y + height > bottomLimit() + kEpsilon) {
        // A band taller than an empty page still prints, overflowing, rather than looping for ever.
        const bool emptySpace = columnar ? !m_columnHasContent : !m_pageHasContent;
        if (!emptySpace) {
            if (columnar)
                nextColumnOrPage();
            else
                breakPage();
        }
    }

    // Example: left 50, column width 200, spacing 20 and column 2 give 50 + 2 × 220 = 490.
    const double x =
        printable.left() + (columnar ? m_column * (m_report.page.columnWidth() + m_report.page.columnSpacing) : 0);
    emitBand(band, x, m_y, width, height);
    m_y += height;
    // Columnar bands leave the floor alone; nextColumnOrPage folds in each finished column's
    // bottom, and the current column's m_y is taken by the max before the next full-width band.
    if (!columnar)
        m_lowestColumnY = std::max(m_lowestColumnY, m_y);
    // Headers never count as content, so they alone do not let a pending break take effect.
    if (!structural) {
        m_pageHasContent = true;
        m_columnHasContent = true;
    }
    if (band.afterPrint)
        band.afterPrint(band);

    for (const auto& child : band.children())
        place(*child);
    // The break is deferred; when no non-structural band follows, it is never taken and no empty
    // page is added.
    if (band.newPageAfter)
        m_pendingPage = true;
    return true;
}

// Appends to the last page, in this order: the band's placement record with the current column, a
// fill shape when the background is valid, each visible item laid out from the band's top-left,
// and one line item for each framed edge.
void ReportRun::emitBand(Band& band, double x, double y, double width, double height)
{
    Page& page = m_model.pages.back();
    const int dpi = m_report.page.designDpi;
    const QRectF rect(x, y, width, height);
    page.bands.push_back({band.name(), band.kind(), rect, m_column});

    if (band.background.isValid()) {
        PageItem fill;
        fill.kind = ReportItem::Kind::Shape;
        fill.band = band.name();
        fill.rect = rect;
        fill.fill = band.background;
        page.items.push_back(std::move(fill));
    }
    for (const auto& item : band.items()) {
        if (!item->visible)
            continue;
        PageItem laid = layoutItem(*item, rect.topLeft(), dpi, band.name());
        // This matches the height bandHeight reserved, so wrapped text in a stretching band shows
        // all its lines.
        if (band.stretch && laid.kind == ReportItem::Kind::Text && laid.wordWrap)
            laid.rect.setHeight(std::max(laid.rect.height(), neededTextHeight(laid, dpi)));
        page.items.push_back(std::move(laid));
    }
    const BandFrame& frame = band.frame;
    auto rule = [&](const QLineF& line) {
        PageItem item;
        item.kind = ReportItem::Kind::Line;
        item.band = band.name();
        item.line = line;
        // normalized() keeps the rect valid whatever the direction of the line; a horizontal or
        // vertical rule gets a zero height or width.
        item.rect = QRectF(line.p1(), line.p2()).normalized();
        item.penWidth = frame.width;
        item.penColor = frame.color;
        page.items.push_back(std::move(item));
    };
    if (frame.top)
        rule(QLineF(rect.topLeft(), rect.topRight()));
    if (frame.bottom)
        rule(QLineF(rect.bottomLeft(), rect.bottomRight()));
    if (frame.left)
        rule(QLineF(rect.topLeft(), rect.bottomLeft()));
    if (frame.right)
        rule(QLineF(rect.topRight(), rect.bottomRight()));
}

// Runs after the last page exists, so {pages} is the final count. Example: the format "Page {page}
// of {pages}" on page 2 of 5 gives "Page 2 of 5"; the lines are laid out again because the text
// length changed.
void ReportRun::fillPageNumbers()
{
    const QString count = QString::number(m_model.pageCount());
    for (Page& page : m_model.pages) {
        for (PageItem& item : page.items) {
            if (!item.pageNumbers)
                continue;
            item.text = QString(item.pageNumberFormat)
                            .replace(QStringLiteral("{page}"), QString::number(page.number))
                            .replace(QStringLiteral("{pages}"), count);
            layoutTextLines(item, page.designDpi);
        }
    }
}

PageModel ReportRun::execute()
{
    m_model = PageModel();
    m_model.title = m_report.title;
    // The handler gets the run itself, so it can ask for breaks or read the position.
    if (m_report.beforePrint)
        m_report.beforePrint(*this);

    startPage();
    if (Band* title = m_report.titleBandIfAny())
        place(*title);
    startColumns();

    const auto& groups = m_report.groups();
    // Holds the last key seen at each group level, outermost first.
    std::vector<QVariant> keys(groups.size());
    bool any = false;
    while (nextRecord()) {
        // groups.size() means no level changed. On the first record `any` is false, so level 0
        // changes and every header prints. Example: keys [N, A] followed by [N, B] give changed =
        // 1.
        std::size_t changed = groups.size();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const QVariant key = groups[i]->key ? groups[i]->key() : QVariant();
            if (!any || key != keys[i]) {
                changed = i;
                break;
            }
        }
        if (changed < groups.size()) {
            // Footers close from the innermost level out to the changed one; every level below the
            // change then reopens with its header.
            if (any)
                for (std::size_t i = groups.size(); i-- > changed;)
                    if (Band* footer = groups[i]->footer())
                        place(*footer);
            for (std::size_t i = changed; i < groups.size(); ++i) {
                keys[i] = groups[i]->key ? groups[i]->key() : QVariant();
                place(groups[i]->header());
            }
        }
        any = true;
        place(m_report.detail());
    }
    // With no records, no group header or footer prints, but the summary still does.
    if (any)
        for (std::size_t i = groups.size(); i-- > 0;)
            if (Band* footer = groups[i]->footer())
                place(*footer);
    if (Band* summary = m_report.summaryBand())
        place(*summary);
    // The footer rule is judged with last = true, and page numbers are filled only after every
    // page exists.
    finishPage(true);
    fillPageNumbers();
    // The model is moved out; m_model stays moved-from until the next execute resets it.
    return std::move(m_model);
}

} // namespace pinvale::report
