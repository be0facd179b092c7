/*
 * Prints the calcutta list: player, buyer and price per row, with the total in a summary band.
 * Pages break by row count rather than by height. The data source counts the rows on the current
 * page and asks the run for a new page once the limit is reached: 34 rows on the first page and 35
 * on each later page. The report's beforePrint resets the index, the count and the limit, so every
 * run paginates from the start.
 */
#include "output/printing/TqrCalcuttaFrm.h"

#include "core/util/Money.h"
#include "output/printing/ResultReportFrame.h"

namespace pinvale::output {

using namespace report;

TqrCalcuttaFrm::TqrCalcuttaFrm(CalcuttaReportInput input) : m_input(std::move(input))
{
    m_report.title = m_input.tournamentName;
    FrameLabels labels = buildResultFrame(m_report, Orientation::Portrait, m_input.calcuttaTitle);
    // The date goes on the title line, because this form fills no separate game or date label.
    labels.title->text = m_input.tournamentName + QStringLiteral(" -- ") + m_input.date;
    constexpr double kLine = 20;
    constexpr double kPlayerX = 20, kBuyerX = 300, kPriceX = 560, kPriceWidth = 120;

    Band& heads = m_report.columnHeader();
    heads.height = kLine + 6;
    heads.frame.bottom = true;
    const ReportFont bold = ReportFont::arial(10, true);
    heads.addText(QStringLiteral("HeadPlayer"), QRectF(kPlayerX, 4, 270, kLine),
                  m_input.playerHeading.isEmpty() ? QStringLiteral("Player") : m_input.playerHeading, bold);
    heads.addText(QStringLiteral("HeadBuyer"), QRectF(kBuyerX, 4, 250, kLine), QStringLiteral("Buyer"), bold);
    heads.addText(QStringLiteral("HeadPrice"), QRectF(kPriceX, 4, kPriceWidth, kLine), QStringLiteral("Price "), bold,
                  Qt::AlignRight | Qt::AlignTop);

    Band& detail = m_report.detail();
    detail.height = kLine;
    const ReportFont font = ReportFont::arial(10);
    TextItem& player = detail.addText(QStringLiteral("Player"), QRectF(kPlayerX, 2, 270, kLine - 4), {}, font);
    TextItem& buyer = detail.addText(QStringLiteral("Buyer"), QRectF(kBuyerX, 2, 250, kLine - 4), {}, font);
    TextItem& price = detail.addText(QStringLiteral("Price"), QRectF(kPriceX, 2, kPriceWidth, kLine - 4), {}, font,
                                     Qt::AlignRight | Qt::AlignTop);
    // Player and buyer are clipped to their boxes; the right-aligned price is not.
    player.clip = buyer.clip = true;
    detail.beforePrint = [this, &player, &buyer, &price](Band&) {
        const CalcuttaRow& row = m_input.rows[static_cast<std::size_t>(m_index)];
        player.text = row.player;
        buyer.text = row.buyer;
        price.text = CentsToStr(row.price);
        return true;
    };

    Band& summary = m_report.summary();
    summary.height = kLine + 8;
    summary.frame.top = true;
    summary.addText(QStringLiteral("TotalLabel"), QRectF(kBuyerX, 6, 250, kLine), QStringLiteral("Total...."), bold);
    // The total is fixed at construction from m_input.total, not summed from the printed rows.
    summary.addText(QStringLiteral("Total"), QRectF(kPriceX, 6, kPriceWidth, kLine), CentsToStr(m_input.total), bold,
                    Qt::AlignRight | Qt::AlignTop);

    m_report.beforePrint = [this](ReportRun&) {
        m_index = -1;
        m_rowsOnPage = 0;
        m_pageLimit = kCalcuttaFirstPageRows;
    };
    m_report.setDataSource([this] {
        if (++m_index >= static_cast<int>(m_input.rows.size()))
            return false;
        // For example, rows 1 to 34 fill page 1. Row 35 finds the count at 34, opens page 2 and
        // restarts the count, so page 2 holds rows 35 to 69 and row 70 starts page 3.
        if (m_rowsOnPage == m_pageLimit) {
            // The page break is asked for before returning true, so the current row prints at the
            // top of the new page.
            m_report.run()->newPage();
            m_rowsOnPage = 0;
            m_pageLimit = kCalcuttaLaterPageRows;
        }
        ++m_rowsOnPage;
        return true;
    });
}

} // namespace pinvale::output
