#pragma once

#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOver.h"
#include "output/printing/ResultReportForm.h"

#include <vector>

namespace pinvale::output {

struct SkinsTreeInput
{
    std::vector<TreeLine> tree;
    bool breakdown = false;      // the merged-pay winnings breakdown (MPTree), else a skins tree
    std::vector<GridLine> grid;  // the skins money grid, for the totals part
    QString heading;             // the dialog's first choice: "Skins", "Team Skins", "Money Winners"
    QString title;
    QString gameLabel;           // "Individual Skins", "Team Skins", "Winnings Breakdown"
    QString date;
    PrintOptions options;
};

inline constexpr int kSkinsLinesPerColumn = 30;

// A printed line of the skins report: where it starts, its text and whether it opens a new column.
struct SkinsPrintLine
{
    double indent = 20;
    QString text;
    bool newColumn = false;
};

// The lines in print order with their column breaks: a round's block that would reach the column's 30th line
// starts the next column; the totals part moves as one block when it does not fit but fits a fresh column, else
// it fills each column to its 30th line.
std::vector<SkinsPrintLine> skinsReportLines(const SkinsTreeInput& input);

// Skins and winnings tree report (portrait, two columns).
class TQRskinsfrm : public ResultReportForm
{
public:
    explicit TQRskinsfrm(SkinsTreeInput input);

    bool suppressed() const override { return m_input.tree.empty(); }

private:
    SkinsTreeInput m_input;
    std::vector<SkinsPrintLine> m_lines;
    int m_index = -1;
};

} // namespace pinvale::output
