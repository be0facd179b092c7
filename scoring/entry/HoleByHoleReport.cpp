/*
 * Lays out the hole-by-hole report on letter portrait paper. It has a page header with title,
 * round, logo and branding lines, a column header, a detail band and a page footer with the page
 * number. The constructor computes the page breaks once. The data source then steps m_next through
 * the rows and forces a new page where m_pageStarts says so. The detail band's beforePrint fills
 * its cells from the row the data source just passed. reportColumns() is called by both the column
 * header and the detail band, so heads and cells share the same order and x positions.
 */
#include "scoring/entry/HoleByHoleReport.h"

#include "core/database/Domain.h"

#include <functional>

namespace pinvale::scoring {

using namespace report;

namespace {

constexpr double kLineHeight = 18;
constexpr double kNameWidth = 150;
constexpr double kHcpWidth = 30;
constexpr double kHoleWidth = 22;
// buildDetail tells sum columns from hole columns by this width alone, so a hole column must not
// be given the same width.
constexpr double kSumWidth = 32;

// The report's columns after the name: heads, widths and the row's value of each.
struct ReportColumn
{
    QString head;
    double width;
    std::function<std::optional<int>(const GridRow&)> value;
};

// Builds the columns in this order: holes 1 to 9, OUT, holes 10 to kHoleCount, IN, TOT, CUM. Hole
// h reads holes[h - 1].
std::vector<ReportColumn> reportColumns()
{
    std::vector<ReportColumn> columns;
    const auto hole = [](int h) {
        return [h](const GridRow& r) { return r.holes[static_cast<std::size_t>(h - 1)]; };
    };
    for (int h = 1; h <= 9; ++h)
        columns.push_back({QString::number(h), kHoleWidth, hole(h)});
    columns.push_back({QStringLiteral("OUT"), kSumWidth, [](const GridRow& r) { return r.out; }});
    for (int h = 10; h <= kHoleCount; ++h)
        columns.push_back({QString::number(h), kHoleWidth, hole(h)});
    columns.push_back({QStringLiteral("IN"), kSumWidth, [](const GridRow& r) { return r.in; }});
    columns.push_back({QStringLiteral("TOT"), kSumWidth, [](const GridRow& r) { return r.total; }});
    columns.push_back({QStringLiteral("CUM"), kSumWidth, [](const GridRow& r) { return r.cumulative; }});
    return columns;
}

} // namespace

std::vector<bool> holeByHolePageStarts(const std::vector<GridRow>& rows, int linesPerPage)
{
    std::vector<bool> starts(rows.size(), false);
    int lines = 0;
    std::size_t first = 0;
    while (first < rows.size()) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].gameTeam == rows[first].gameTeam)
            ++end;
        const int size = static_cast<int>(end - first);
        // lines > 0 keeps a page from starting before the first row, or on a page that is still
        // empty.
        if (lines > 0 && lines + size > linesPerPage) {
            starts[first] = true;
            lines = 0;
        }
        for (std::size_t r = first; r < end; ++r) {
            // Only reached inside a block larger than a page; it cuts the block at each full page.
            if (lines == linesPerPage) {
                starts[r] = true;
                lines = 0;
            }
            ++lines;
        }
        first = end;
    }
    return starts;
}

const QColor& Tqrscrrptfrm::netRowColour()
{
    // Built once on first call and returned by reference, so callers may keep the reference.
    static const QColor colour(255, 255, 225);
    return colour;
}

const QColor& Tqrscrrptfrm::teamRowColour()
{
    static const QColor colour(216, 208, 200);
    return colour;
}

Tqrscrrptfrm::Tqrscrrptfrm(HoleByHoleContent content)
    : m_content(std::move(content)), m_pageStarts(holeByHolePageStarts(m_content.rows))
{
    m_report.title = QStringLiteral("Hole by Hole");
    m_report.page.paper = Paper::Letter;
    m_report.page.orientation = Orientation::Portrait;
    m_report.page.margins = Margins::all(10);
    m_report.page.designDpi = 96;
    // The paper, orientation and margins are set first because the printable width is derived from
    // them.
    const double width = m_report.page.printableWidth();
    buildHeader(width);
    buildDetail();
    buildFooter(width);

    // Each run of the report starts again from the first row.
    m_report.beforePrint = [this](ReportRun&) { m_next = 0; };
    m_report.setDataSource([this] {
        if (m_next >= static_cast<int>(m_content.rows.size()))
            return false;
        // The new page is requested before m_next moves, so the break falls before this row.
        if (m_pageStarts[static_cast<std::size_t>(m_next)])
            m_report.run()->newPage();
        ++m_next;
        return true;
    });
}

void Tqrscrrptfrm::buildHeader(double width)
{
    Band& header = m_report.pageHeader();
    header.height = 112;
    header.addText(QStringLiteral("TitleLabel"), QRectF(0, 0, width - 110, 24), m_content.title,
                   ReportFont::arial(14, true))
        .fitFont(9, 14, width - 110);
    header.addText(QStringLiteral("RoundLabel"), QRectF(0, 26, width - 110, 20), m_content.roundLabel,
                   ReportFont::arial(11, true));
    ImageItem& logo = header.addImage(QStringLiteral("Logo"), QRectF(width - 100, 0, 100, 64), {},
                                      ImageFit::KeepAspectCentered);
    TextItem& first = header.addText(QStringLiteral("HeaderFirst"), QRectF(0, 50, width - 110, 22), {},
                                     ReportFont::arial(12, true), Qt::AlignHCenter | Qt::AlignTop);
    TextItem& second = header.addText(QStringLiteral("HeaderSecond"), QRectF(0, 72, width - 110, 18), {},
                                      ReportFont::arial(10), Qt::AlignHCenter | Qt::AlignTop);
    m_report.branding.logo = &logo;
    m_report.branding.headerFirst = &first;
    m_report.branding.headerSecond = &second;
    m_report.branding.headerWidth = width - 130;
    // With the sponsor the header names it and its first advertising line, and the footer shows its two
    // advertising lines; without it the header stays empty and the footer shows the club's two name lines.
    m_report.branding.lines = [this](const FacilityLines& rows) {
        const bool sponsor = m_content.useSponsor;
        // m_footerLines is filled by buildFooter after buildHeader returns; the lambda runs only
        // at print time, when both items exist.
        m_footerLines[0]->text = sponsor ? rows.sponsorBlip1 : rows.clubName1;
        m_footerLines[1]->text = sponsor ? rows.sponsorBlip2 : rows.clubName2;
        return HeaderLines{QString(), QString(), rows.sponsoredBy(), rows.sponsorBlip1};
    };

    Band& heads = m_report.columnHeader();
    heads.height = kLineHeight + 2;
    heads.frame.bottom = true;
    heads.addText(QStringLiteral("HeadPlayer"), QRectF(2, 2, kNameWidth - 4, kLineHeight), QStringLiteral("Player"),
                  ReportFont::arial(9, true));
    heads.addText(QStringLiteral("HeadHcp"), QRectF(kNameWidth, 2, kHcpWidth, kLineHeight), QStringLiteral("hcp"),
                  ReportFont::arial(9, true), Qt::AlignHCenter | Qt::AlignTop);
    double x = kNameWidth + kHcpWidth;
    for (const ReportColumn& column : reportColumns()) {
        heads.addText(QStringLiteral("Head") + column.head, QRectF(x, 2, column.width, kLineHeight), column.head,
                      ReportFont::arial(9, true), Qt::AlignHCenter | Qt::AlignTop);
        x += column.width;
    }
}

void Tqrscrrptfrm::buildDetail()
{
    Band& detail = m_report.detail();
    detail.height = kLineHeight;
    TextItem& name = detail.addText(QStringLiteral("thename"), QRectF(2, 2, kNameWidth - 4, kLineHeight - 3), {},
                                    ReportFont::arial(9));
    name.clip = true;
    TextItem& hdcp = detail.addText(QStringLiteral("HDCP"), QRectF(kNameWidth, 2, kHcpWidth, kLineHeight - 3), {},
                                    ReportFont::arial(9), Qt::AlignHCenter | Qt::AlignTop);
    std::vector<std::pair<TextItem*, ReportColumn>> cells;
    double x = kNameWidth + kHcpWidth;
    for (const ReportColumn& column : reportColumns()) {
        // Sum columns (OUT, IN, TOT, CUM) print bold.
        const bool sum = column.width == kSumWidth;
        TextItem& cell = detail.addText(QStringLiteral("Col") + column.head, QRectF(x, 2, column.width, kLineHeight - 3),
                                        {}, ReportFont::arial(9, sum), Qt::AlignHCenter | Qt::AlignTop);
        cells.emplace_back(&cell, column);
        x += column.width;
    }
    // name and hdcp refer to items held by the band; cells is copied into the lambda.
    detail.beforePrint = [this, &name, &hdcp, cells](Band& band) {
        // The data source has already advanced m_next, so the row being printed is m_next - 1.
        const GridRow& row = m_content.rows.at(static_cast<std::size_t>(m_next - 1));
        name.text = row.theName;
        // Rows of kind 1 (painted with netRowColour below when not a team row) leave the hcp cell
        // blank.
        hdcp.text = row.kind == 1 ? QString() : optionalText(row.hdcp);
        for (const auto& [cell, column] : cells)
            cell->text = optionalText(column.value(row));
        // In totals-only mode a team row prints on white.
        if (row.team && !m_content.totalsOnly)
            band.background = teamRowColour();
        else if (!row.team && row.kind == 1)
            band.background = netRowColour();
        else
            band.background = Qt::white;
        return true;
    };
}

void Tqrscrrptfrm::buildFooter(double width)
{
    Band& footer = m_report.pageFooter();
    // 54 fits the three 16-high lines placed at 4, 20 and 36.
    footer.height = 54;
    footer.frame.top = true;
    m_footerLines[0] = &footer.addText(QStringLiteral("FooterFirst"), QRectF(0, 4, width, 16), {},
                                       ReportFont::arial(9, true), Qt::AlignHCenter | Qt::AlignTop);
    m_footerLines[1] = &footer.addText(QStringLiteral("FooterSecond"), QRectF(0, 20, width, 16), {},
                                       ReportFont::arial(9), Qt::AlignHCenter | Qt::AlignTop);
    footer.addPageNumber(QStringLiteral("PageNumber"), QRectF(0, 36, width, 16), QStringLiteral("Page {page}"),
                         ReportFont::arial(8), Qt::AlignRight | Qt::AlignTop);
}

} // namespace pinvale::scoring
