/*
 * Builds the "Field of Players" report once, in the constructor. It lays out the header, column
 * heading, detail and footer bands, then wires two callbacks. The data source walks m_data.rows by
 * index with m_next and m_current. It starts a new column whenever the row about to print is the
 * next entry of m_columnStarts. The report's beforePrint resets both cursors, so every run begins
 * at the first row and the first break. The detail band's beforePrint copies the current row into
 * its four text items. The lambdas hold `this` and references into the bands, which is why copying
 * is deleted.
 */
#include "setup/players/Tqrchoofrmprt.h"

namespace pinvale::players {

using namespace report;

Tqrchoofrmprt::Tqrchoofrmprt(FieldReportData data)
    : m_data(std::move(data)), m_columnStarts(fieldColumnStarts(m_data.rows, m_data.playersPerTeam))
{
    m_report.title = m_data.title;
    m_report.page = letterColumnsPage(10, 2, 24);

    const double width = m_report.page.printableWidth();
    const double column = m_report.page.columnWidth();

    Band& header = m_report.pageHeader();
    header.pageRule = PageRule::FirstOnly;
    header.height = 112;
    m_report.branding.logo = &header.addImage(QStringLiteral("Logo"), {0, 0, 100, 100}, {}, ImageFit::KeepAspect);
    // The text area leaves 110 points on each side, the logo's width plus a gap, so the centred
    // lines sit centred on the page: its width is the printable width minus 220.
    const double textLeft = 110, textWidth = width - 2 * textLeft;
    header.addText(QStringLiteral("Title"), {textLeft, 0, textWidth, 30}, m_data.title, ReportFont::arial(18, true),
                   Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(10, 18, textWidth);
    header.addText(QStringLiteral("Game"), {textLeft, 32, textWidth, 24}, m_data.game, ReportFont::arial(13, true),
                   Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(8, 13, textWidth);
    header.addText(QStringLiteral("EventLine"), {textLeft, 58, textWidth, 22}, m_data.eventLine,
                   ReportFont::arial(11), Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(7, 11, textWidth);
    header.addText(QStringLiteral("TeamSize"), {textLeft, 82, textWidth, 22}, m_data.teamSizeLine,
                   ReportFont::arial(11), Qt::AlignHCenter | Qt::AlignTop);

    // Name, index, handicap and the mark across one column.
    const double markWidth = 30, numberWidth = 70;
    // The columns are placed from the right edge of one report column: the 30-wide mark, then the
    // 70-wide handicap, then an 8 gap and the 70-wide index. For a column width of 300: hdcpLeft =
    // 200, indexLeft = 122, nameWidth = 114.
    const double hdcpLeft = column - markWidth - numberWidth, indexLeft = hdcpLeft - numberWidth - 8;
    const double nameWidth = indexLeft - 8;

    Band& heading = m_report.columnHeader();
    heading.height = 22;
    heading.frame.bottom = true;
    heading.addText(QStringLiteral("PlayerHeading"), {4, 2, nameWidth, 18}, QStringLiteral("Player"),
                    ReportFont::arial(10, true));
    heading.addText(QStringLiteral("IndexHeading"), {indexLeft, 2, numberWidth, 18}, m_data.indexHeading,
                    ReportFont::arial(10, true), Qt::AlignRight | Qt::AlignTop)
        .fitFont(6, 10, numberWidth);
    heading.addText(QStringLiteral("HdcpHeading"), {hdcpLeft, 2, numberWidth, 18}, QStringLiteral("Hdcp"),
                    ReportFont::arial(10, true), Qt::AlignRight | Qt::AlignTop);

    Band& detail = m_report.detail();
    detail.height = 21;
    TextItem& name = detail.addText(QStringLiteral("ZNAME"), {4, 2, nameWidth, 18}, {}, ReportFont::arial(10));
    // Long names are clipped to their box instead of running into the index column.
    name.clip = true;
    TextItem& index = detail.addText(QStringLiteral("CAPDEX"), {indexLeft, 2, numberWidth, 18}, {},
                                     ReportFont::arial(10), Qt::AlignRight | Qt::AlignTop);
    TextItem& hdcp = detail.addText(QStringLiteral("HDCP"), {hdcpLeft, 2, numberWidth, 18}, {}, ReportFont::arial(10),
                                    Qt::AlignRight | Qt::AlignTop);
    TextItem& mark = detail.addText(QStringLiteral("Mark"), {column - markWidth, 2, markWidth, 18}, {},
                                    ReportFont::arial(10, true), Qt::AlignHCenter | Qt::AlignTop);
    // The item references stay valid because the items live in the detail band, which is part of
    // m_report for the object's lifetime; the callback returns true for every row.
    detail.beforePrint = [this, &name, &index, &hdcp, &mark](Band&) {
        const FieldRow& row = current();
        name.text = row.name;
        index.text = row.index;
        hdcp.text = row.hdcp;
        // The mark depends on the row and on whether flights are in play and whether this is a
        // team game.
        mark.text = fieldMark(row, m_data.flightsInPlay, m_data.teamGame);
        return true;
    };

    Band& footer = m_report.pageFooter();
    footer.pageRule = PageRule::LastOnly;
    footer.height = 62;
    footer.addPageNumber(QStringLiteral("PageNumber"), {0, 2, width, 16}, QStringLiteral("Page {page}"),
                         ReportFont::arial(9), Qt::AlignHCenter | Qt::AlignTop);
    footer.addLine(QStringLiteral("Rule"), {0, 20, width, 20});
    m_report.branding.headerFirst = &footer.addText(QStringLiteral("FooterFirst"), {0, 22, width, 20}, {},
                                                    ReportFont::arial(10, true), Qt::AlignHCenter | Qt::AlignTop);
    m_report.branding.headerSecond = &footer.addText(QStringLiteral("FooterSecond"), {0, 40, width, 20}, {},
                                                     ReportFont::arial(10), Qt::AlignHCenter | Qt::AlignTop);
    // The header pair is given 20 points less than the full printable width.
    m_report.branding.headerWidth = width - 20;

    m_report.beforePrint = [this](ReportRun&) {
        // Without this reset, a second run (such as a print after a preview) would find m_next at
        // the end and print no rows.
        m_next = 0;
        m_nextStart = 0;
    };
    m_report.setDataSource([this] {
        // Returning false ends the data once every row has been given.
        if (m_next >= m_data.rows.size())
            return false;
        m_current = m_next++;
        // Breaks are consumed in order through m_nextStart, so each start is reached only if
        // m_columnStarts is ascending.
        if (m_nextStart < m_columnStarts.size() && m_columnStarts[m_nextStart] == m_current) {
            // A start at row 0 only advances m_nextStart, because the first column is already
            // open.
            if (m_current > 0)
                if (ReportRun* run = m_report.run())
                    run->newColumn();
            ++m_nextStart;
        }
        return true;
    });
}

} // namespace pinvale::players
