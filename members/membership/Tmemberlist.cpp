/*
 * Builds the whole member list report in the constructor: a title header, a detail band filled
 * record by record from the owned member vector, and a page-number footer. The detail band's
 * beforePrint callback reads the run's record number and copies that member's trimmed PNAME and
 * MEMBER into its two text items, so the record count set on the report must equal the vector's
 * size.
 */
#include "members/membership/Tmemberlist.h"

namespace pinvale {

using namespace report;

Tmemberlist::Tmemberlist(std::vector<Member> members) : m_members(std::move(members))
{
    m_report.title = QStringLiteral("Membership Listing");
    m_report.page = letterColumnsPage(12, 3, 16);

    const double width = m_report.page.printableWidth();
    const double column = m_report.page.columnWidth();

    Band& header = m_report.pageHeader();
    header.height = 44;
    header.addText(QStringLiteral("Title"), QRectF(0, 4, width, 26), QStringLiteral("Membership Listing"),
                   ReportFont::arial(14, true), Qt::AlignHCenter | Qt::AlignTop);

    Band& detail = m_report.detail();
    detail.height = 18;
    constexpr double numberWidth = 70;
    // The name box stops 4 units short of the right-aligned number column, and clipping keeps a
    // long name from running into the number.
    TextItem& name = detail.addText(QStringLiteral("PNAME"), QRectF(0, 1, column - numberWidth - 4, 16), {},
                                    ReportFont::arial(9));
    name.clip = true;
    TextItem& number = detail.addText(QStringLiteral("MEMBER"), QRectF(column - numberWidth, 1, numberWidth, 16),
                                      {}, ReportFont::arial(9), Qt::AlignRight | Qt::AlignTop);
    // The callback keeps `this`; copy and assignment are deleted, so it always reads this report's
    // own members.
    detail.beforePrint = [this, &name, &number](Band&) {
        // Record numbers start at 1, so record 1 prints m_members[0]; at() throws rather than
        // reading past the end.
        const Member& member = m_members.at(m_report.run()->recordNumber() - 1);
        name.text = member.pname.trimmed();
        number.text = member.member.trimmed();
        return true;
    };
    m_report.setRecordCount(static_cast<int>(m_members.size()));

    Band& footer = m_report.pageFooter();
    footer.height = 26;
    footer.addPageNumber(QStringLiteral("PageNumber"), QRectF(0, 6, width, 16), QStringLiteral("Page {page}"),
                         ReportFont::arial(9), Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace pinvale
