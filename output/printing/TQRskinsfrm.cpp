/*
 * Turns a skins or winnings tree into printed lines for a two-column portrait report.
 * skinsReportLines walks the tree, indents each node by its level and cuts the dollar part from
 * top-level text when dollars are hidden. It marks which lines open a new column and, for a skins
 * tree with dollars shown, appends a totals block taken from the money grid. The form rebuilds
 * these lines in the report's beforePrint, and its data source steps through them, asking the run
 * for a new column before any line marked so.
 */
#include "output/printing/TQRskinsfrm.h"

#include "core/util/Money.h"
#include "output/printing/ResultReportFrame.h"


namespace pinvale::output {

using namespace report;

namespace {

// The top-level node at `first` and the deeper nodes after it, the tree's last node never counted.
int blockSize(const std::vector<TreeLine>& tree, std::size_t first)
{
    // For levels [0,1,1,0,1], the block at index 0 counts 3. The block at index 3 counts 1,
    // because the loop stops before the tree's last element.
    int count = 1;
    for (std::size_t i = first + 1; i + 1 < tree.size() && tree[i].level > 0; ++i)
        ++count;
    return count;
}

} // namespace

std::vector<SkinsPrintLine> skinsReportLines(const SkinsTreeInput& input)
{
    std::vector<SkinsPrintLine> lines;
    // counter is the position the next line takes in the current column, starting at 1. A break
    // resets it to 1, and adding that line makes it 2.
    int counter = 1;
    const auto add = [&](double indent, const QString& text, bool breakBefore) {
        if (breakBefore)
            counter = 1;
        lines.push_back({indent, text, breakBefore});
        ++counter;
    };
    for (std::size_t i = 0; i < input.tree.size(); ++i) {
        const TreeLine& node = input.tree[i];
        const bool top = node.level == 0;
        // For example, with counter 25 and a block of 5 nodes, 30 reaches kSkinsLinesPerColumn and
        // the round moves to a new column.
        const bool moves = top && blockSize(input.tree, i) + counter >= kSkinsLinesPerColumn;
        QString text = node.text;
        if (top && !input.options.showDollars && text.contains(u'$'))
            text = text.left(text.indexOf(u'$'));
        // In a breakdown every line sits at 20. Otherwise level 0 sits at 20, level 1 at 70 and
        // level 2 at 120.
        add(input.breakdown ? 20 : node.level * 50 + 20, text, moves);
    }
    if (input.breakdown || !input.options.showDollars || input.tree.empty())
        return lines;

    std::vector<QString> totals{QStringLiteral("Total Skin Winnings----")};
    for (const GridLine& row : input.grid) {
        // Totals stop at the first grid row without cents, so rows after it are left out even if
        // they have cents.
        if (!row.cents)
            break;
        totals.push_back(row.first.trimmed() + QStringLiteral(" ...  $") + CentsToStr(*row.cents));
    }
    const int block = static_cast<int>(totals.size());
    // The block moves as a whole only when it would reach the column's end and is shorter than a
    // column. A longer block is split line by line on the full check below.
    const bool blockMoves = block + counter >= kSkinsLinesPerColumn && block < kSkinsLinesPerColumn;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const bool full = counter >= kSkinsLinesPerColumn;
        // The heading line sits at 20 and the player lines at 70.
        add(i == 0 ? 20 : 70, totals[i], (i == 0 && blockMoves) || full);
    }
    return lines;
}

TQRskinsfrm::TQRskinsfrm(SkinsTreeInput input) : m_input(std::move(input))
{
    m_report.title = m_input.title;
    FrameLabels labels = buildResultFrame(m_report, Orientation::Portrait, m_input.heading);
    labels.fill(m_input.title, m_input.gameLabel, m_input.date);
    m_report.page.columns = 2;
    m_report.page.columnSpacing = 10;
    const IndentedLine text(m_report.detail(), 20, m_report.page.columnWidth(), 9);
    m_report.detail().beforePrint = [this, text](Band&) {
        const SkinsPrintLine& line = m_lines[static_cast<std::size_t>(m_index)];
        text.set(line.indent, line.text);
        return true;
    };

    m_report.beforePrint = [this](ReportRun&) {
        m_lines = skinsReportLines(m_input);
        m_index = -1;
    };
    m_report.setDataSource([this] {
        if (++m_index >= static_cast<int>(m_lines.size()))
            return false;
        if (m_lines[static_cast<std::size_t>(m_index)].newColumn)
            m_report.run()->newColumn();
        return true;
    });
}

} // namespace pinvale::output
