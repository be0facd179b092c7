/*
 * Prints a compressed results listing in five landscape columns. A group keyed on team_no gives
 * each entry a header with its place and team amount, and the detail band prints each line's
 * player name and player amount. The money columns show only when dollars are on. nextLine
 * advances m_index and current() reads the line at it for both bands; the report's beforePrint
 * resets the index before each run.
 */
#include "output/printing/TqrCOMPResultsReportFrm.h"

#include "output/printing/ListingText.h"
#include "output/printing/ResultReportFrame.h"

namespace pinvale::output {

using namespace report;

namespace {

constexpr double kCompetitionLine = 15;
constexpr int kColumns = 5;
constexpr double kSpacing = 8;

} // namespace

TqrCOMPResultsReportFrm::TqrCOMPResultsReportFrm(ListingInput input) : m_input(std::move(input))
{
    buildListingFrame(m_report, Orientation::Landscape, m_input);
    m_report.page.columns = kColumns;
    m_report.page.columnSpacing = kSpacing;
    // Read after the column count and spacing are set, and used as the width for the heads and for
    // both bands.
    const double width = m_report.page.columnWidth();
    // Money takes the right 62 points of each column; place and name share what is left.
    const double moneyWidth = 62;

    Band& heads = m_report.columnHeader();
    heads.height = kCompetitionLine + 4;
    heads.frame.bottom = true;
    heads.addText(QStringLiteral("HeadPlace"), QRectF(0, 2, width - moneyWidth, kCompetitionLine), QStringLiteral("Place"),
                  ReportFont::arial(9, true));
    TextItem& payHead = heads.addText(QStringLiteral("HeadPayoff"), QRectF(width - moneyWidth, 2, moneyWidth, kCompetitionLine),
                                      QStringLiteral("Payoff"), ReportFont::arial(9, true), Qt::AlignRight | Qt::AlignTop);
    payHead.visible = m_input.options.showDollars;

    // Lines that follow one another with the same team_no share one entry header.
    Band& entry = m_report.addGroup(QStringLiteral("crrprnt"), [this] { return current().team_no; }).header();
    entry.height = kCompetitionLine;
    TextItem& place = entry.addText(QStringLiteral("Place"), QRectF(0, 1, width - moneyWidth, kCompetitionLine - 1), {},
                                    ReportFont::arial(8, true));
    TextItem& entryMoney = entry.addText(QStringLiteral("EntryMoney"),
                                         QRectF(width - moneyWidth, 1, moneyWidth, kCompetitionLine - 1), {},
                                         ReportFont::arial(8, true), Qt::AlignRight | Qt::AlignTop);
    entry.beforePrint = [this, &place, &entryMoney](Band&) {
        // A field width of 9 pads the place text on the left to nine characters.
        place.text = QStringLiteral("%1").arg(current().placestr, 9);
        entryMoney.text = m_input.options.showDollars ? moneyText(current().tamount) : QString();
        return true;
    };

    Band& detail = m_report.detail();
    detail.height = kCompetitionLine;
    // The name starts 12 points in, under the place, and is clipped so it cannot run into the
    // money.
    TextItem& name = detail.addText(QStringLiteral("Name"), QRectF(12, 1, width - moneyWidth - 12, kCompetitionLine - 1), {},
                                    ReportFont::arial(8));
    name.clip = true;
    TextItem& money = detail.addText(QStringLiteral("PlayerMoney"),
                                     QRectF(width - moneyWidth, 1, moneyWidth, kCompetitionLine - 1), {}, ReportFont::arial(8),
                                     Qt::AlignRight | Qt::AlignTop);
    detail.beforePrint = [this, &name, &money](Band&) {
        name.text = current().pn.trimmed();
        money.text = m_input.options.showDollars ? moneyText(current().pamount) : QString();
        return true;
    };

    m_report.beforePrint = [this](ReportRun&) { m_index = -1; };
    m_report.setDataSource([this] { return nextLine(); });
}

bool TqrCOMPResultsReportFrm::nextLine()
{
    if (++m_index >= static_cast<int>(m_input.lines.size()))
        return false;
    // With moneyOnly, a line paying under one cent returns false, the same value that ends the
    // data. Removed lines get no special treatment here.
    return !(m_input.options.moneyOnly && current().pamount < 1);
}

} // namespace pinvale::output
