/*
 * Builds a portrait payout list from a money grid: one detail line per grid row, with the player's
 * name and, when dollars are shown, the row's amount. The constructor lays out the frame, the
 * column heads and the detail band once. At print time the data source advances m_index, and the
 * detail band's beforePrint reads the row at that index. The report's beforePrint puts the index
 * back to -1, so each run starts from the first row.
 */
#include "output/printing/TQRgridfrm.h"

#include "core/util/Money.h"
#include "output/printing/ResultReportFrame.h"

namespace pinvale::output {

using namespace report;

QString payoutHeading(const QString& filterCaption)
{
    // An empty caption gives plain "Payout"; a caption "Net" gives "Payout - Net".
    return filterCaption.isEmpty() ? QStringLiteral("Payout") : QStringLiteral("Payout - ") + filterCaption;
}

TQRgridfrm::TQRgridfrm(PayoutInput input) : m_input(std::move(input))
{
    m_report.title = m_input.title;
    FrameLabels labels =
        buildResultFrame(m_report, Orientation::Portrait, payoutHeading(m_input.filterCaption));
    labels.title->text = m_input.title;
    labels.game->text = m_input.gameLabel;
    labels.date->text = m_input.date;
    const bool dollars = m_input.options.showDollars;
    constexpr double kLine = 18;

    Band& heads = m_report.columnHeader();
    heads.height = kLine + 6;
    heads.frame.bottom = true;
    heads.addText(QStringLiteral("HeadPlayer"), QRectF(20, 4, 400, kLine), QStringLiteral("Player"),
                  ReportFont::arial(10, true));
    heads.addText(QStringLiteral("HeadPayout"), QRectF(440, 4, 110, kLine), QStringLiteral("Payout"),
                  ReportFont::arial(10, true), Qt::AlignRight | Qt::AlignTop)
        .visible = dollars;

    Band& detail = m_report.detail();
    detail.height = kLine;
    TextItem& name = detail.addText(QStringLiteral("Name"), QRectF(20, 1, 400, kLine - 2), {}, ReportFont::arial(10));
    name.clip = true;
    TextItem& amount = detail.addText(QStringLiteral("Amount"), QRectF(440, 1, 110, kLine - 2), {},
                                      ReportFont::arial(10), Qt::AlignRight | Qt::AlignTop);
    amount.visible = dollars;
    // The band owns the name and amount items and the lambda holds references to them. It runs
    // only after the data source has moved m_index onto a valid row.
    detail.beforePrint = [this, &name, &amount](Band&) {
        const GridLine& row = m_input.rows[static_cast<std::size_t>(m_index)];
        name.text = row.first;
        // A row whose cents are unset prints an empty amount rather than zero.
        amount.text = row.cents ? CentsToStr(*row.cents) : QString();
        return true;
    };

    m_report.beforePrint = [this](ReportRun&) { m_index = -1; };
    m_report.setDataSource([this] {
        // The increment comes first, so the first call moves from -1 to row 0. Past the last row
        // the data source returns false.
        if (++m_index >= static_cast<int>(m_input.rows.size()))
            return false;
        // With moneyOnly, the first row without cents also returns false. That is the same value
        // that ends the data past the last row, so that row is not skipped on its own.
        return !(m_input.options.moneyOnly && !m_input.rows[static_cast<std::size_t>(m_index)].cents);
    });
}

} // namespace pinvale::output
