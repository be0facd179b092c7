/*
 * Prints three adjacent columns of a skins grid, starting at startColumn, with one detail line per
 * grid row and the first row in bold. The data source advances m_index, the detail band's
 * beforePrint fills the three cells from that row, and the report's beforePrint resets the index
 * before each run.
 */
#include "output/printing/TQRskins1frm.h"

#include "output/printing/ResultReportFrame.h"

#include <array>

namespace pinvale::output {

using namespace report;

TQRskins1frm::TQRskins1frm(SkinsGridInput input) : m_input(std::move(input))
{
    m_report.title = m_input.tournamentName;
    FrameLabels labels = buildResultFrame(m_report, Orientation::Portrait, m_input.title);
    // Lets the heading's type shrink from 16 down to 9 so a long heading stays within its box.
    labels.heading->fitFont(9, 16, labels.heading->rect.width());
    labels.title->text = m_input.tournamentName;
    labels.game->text = m_input.gameLabel;
    labels.date->text = m_input.date;
    constexpr double kLine = 18;

    Band& detail = m_report.detail();
    detail.height = kLine;
    const std::array<QRectF, 3> cells{QRectF(20, 1, 80, kLine - 2), QRectF(110, 1, 420, kLine - 2),
                                      QRectF(540, 1, 80, kLine - 2)};
    const std::array<QString, 3> names{QStringLiteral("Hole"), QStringLiteral("Skin"), QStringLiteral("Score")};
    // The band owns these items; the pointers are copied into the detail lambda.
    std::array<TextItem*, 3> items{};
    for (std::size_t c = 0; c < cells.size(); ++c) {
        items[c] = &detail.addText(names[c], cells[c], {}, ReportFont::arial(10));
        items[c]->clip = true;
    }
    detail.beforePrint = [this, items](Band&) {
        const QStringList& row = m_input.rows[static_cast<std::size_t>(m_index)];
        for (std::size_t c = 0; c < items.size(); ++c) {
            const qsizetype column = m_input.startColumn + qsizetype(c);
            // A column outside the row prints empty. For example, with startColumn 4 and a row of
            // 5 cells, the first cell shows column 4 and the other two stay blank.
            items[c]->text = column >= 0 && column < row.size() ? row[column] : QString();
            // Only grid row 0 prints bold, and every other row resets bold, because the same items
            // are reused for each line.
            items[c]->font.bold = m_index == 0;
        }
        return true;
    };
    m_report.beforePrint = [this](ReportRun&) { m_index = -1; };
    m_report.setDataSource([this] { return ++m_index < static_cast<int>(m_input.rows.size()); });
}

} // namespace pinvale::output
