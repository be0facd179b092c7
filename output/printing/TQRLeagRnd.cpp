/*
 * Lays out the league round or season report as an indented tree of nodes. leaguePageStarts
 * precomputes, for each node, whether a page break comes before it. Each run the report's
 * beforePrint recomputes these breaks and resets m_index to -1. The data source then moves m_index
 * forward and forces a new page at each marked node. The detail band's beforePrint draws the node
 * at m_index, indented by its level and bold at the top level.
 */
#include "output/printing/TQRLeagRnd.h"

#include "output/printing/ResultReportFrame.h"


namespace pinvale::output {

using namespace report;

std::vector<bool> leaguePageStarts(const LeagueReportInput& input)
{
    const std::vector<TreeLine>& tree = input.tree;
    std::vector<bool> starts(tree.size(), false);
    int count = 0;
    // Season pages break by count alone: 60 lines give new pages at index 28 and index 57 (28 +
    // 29).
    if (input.kind == LeagueReportKind::Season) {
        int limit = kSeasonFirstPageLines;
        for (std::size_t i = 0; i < tree.size(); ++i) {
            if (count == limit) {
                starts[i] = true;
                count = 0;
                limit = kSeasonLaterPageLines;
            }
            ++count;
        }
        return starts;
    }
    // The block size is the first top-level node plus its level-1 children; levels 0,1,1,2,0 give
    // 3, since level 2 is not counted and the second top-level node ends the scan.
    int block = 0;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].level == 0) {
            if (block > 0)
                break;
            block = 1;
        } else if (block > 0 && tree[i].level == 1) {
            ++block;
        }
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].level == 0 && i > 0 && count + 1 + block >= kRoundPageLines) {
            starts[i] = true;
            count = 0;
            continue; // the line that opens the page is not counted
        }
        ++count;
    }
    return starts;
}

TQRLeagRnd::TQRLeagRnd(LeagueReportInput input) : m_input(std::move(input))
{
    m_report.title = m_input.title;
    FrameLabels labels = buildResultFrame(m_report, Orientation::Portrait,
                                          m_input.kind == LeagueReportKind::Season ? QStringLiteral("Season Results")
                                                                                   : QStringLiteral("League Results"));
    labels.fill(m_input.title, m_input.gameLabel, m_input.date);
    const IndentedLine line(m_report.detail(), 22, m_report.page.printableWidth(), 10);
    // The lambda keeps its own copy of line, whose text pointer refers into the detail band.
    m_report.detail().beforePrint = [this, line](Band&) {
        const TreeLine& node = m_input.tree[static_cast<std::size_t>(m_index)];
        // The indent is 15 plus 25 per level, so a level-2 node starts at 65.
        line.set(node.level * 25 + 15, node.text);
        line.item().font.bold = node.level == 0;
        return true;
    };

    // Recomputing here lets a second run, such as a print after a preview, start again from node
    // 0.
    m_report.beforePrint = [this](ReportRun&) {
        m_starts = leaguePageStarts(m_input);
        m_index = -1;
    };
    m_report.setDataSource([this] {
        if (++m_index >= static_cast<int>(m_input.tree.size()))
            return false;
        // The new page is forced before this node's band prints, so the node heads the new page.
        if (m_starts[static_cast<std::size_t>(m_index)])
            m_report.run()->newPage();
        return true;
    });
}

} // namespace pinvale::output
