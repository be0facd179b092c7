/*
 * Derives the scoreboard's measures from its print choices in design pixels. boardGeometry clamps
 * the inputs and takes one row of the paper table. It then builds the row height, box edges, box
 * lines, tier line and handicap label, each from the ones before. tierLineOn decides, entry by
 * entry, whether the tier line draws.
 */
#include "teesheet/signs/BoardGeometry.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

// One paper choice: the paper and its fixed widths, copied as they are into the geometry.
struct PaperMeasures
{
    report::Paper paper;
    int usableWidth, boxAreaEnd, letterAllowance;
};

// By choice: "8.5 X 11 Portrait", "8.5 X 11 Landscape", "8.5 X 14 Portrait", "8.5 X 14 Landscape",
// "11 X 17 Portrait", "11 X 17 Landscape".
constexpr std::array<PaperMeasures, 6> kPapers{{
    {report::Paper::Letter, 720, 700, 4000},
    {report::Paper::Letter, 960, 900, 5170},
    {report::Paper::Legal, 720, 700, 4000},
    {report::Paper::Legal, 1240, 1160, 6580},
    {report::Paper::Tabloid, 960, 900, 5170},
    {report::Paper::Tabloid, 1530, 1400, 8000},
}};

} // namespace

BoardGeometry boardGeometry(const BoardInputs& in)
{
    BoardGeometry g;
    const int choice = std::clamp(in.paperChoice, 0, 5);
    const PaperMeasures& paper = kPapers[std::size_t(choice)];
    // Even choices are portrait and odd choices landscape, which matches the table's order.
    const bool portrait = choice % 2 == 0;
    const int ppt = std::clamp(in.playersPerTeam, 1, 5);
    const int boxes = std::clamp(in.boxes, 1, 12);
    g.paper = paper.paper;
    g.orientation = portrait ? report::Orientation::Portrait : report::Orientation::Landscape;
    g.usableWidth = paper.usableWidth;
    g.boxAreaEnd = paper.boxAreaEnd;
    g.letterAllowance = paper.letterAllowance;
    g.fontSize = std::max(16, in.fontSize);

    // Example: 72 points at 96 dpi gives 96 pixels, so base is 126 and boxLeft is 756.
    const int nameHeight = g.fontSize * kBoardDpi / 72;
    const int base = nameHeight + 30;
    g.boxLeft = 6 * base;
    g.rowHeight = base;
    if (in.highBoxHeight)
        g.rowHeight += base / ppt;
    if (ppt == 1) {
        if (boxes > 6)
            g.rowHeight += base;
        if (boxes > 3 && portrait)
            g.rowHeight += base;
    }
    if (in.letters == 2 || in.letters == 3)
        g.boxLeft -= g.letterAllowance / g.rowHeight;
    g.boxArea = g.usableWidth - g.boxLeft;

    // Example: landscape with teams of two and 8 boxes gives two tiers, so boxesPerLine is 4.
    g.twoTiers = ppt >= 2 ? (portrait ? boxes >= 5 : boxes >= 7) : (boxes > 6 || (portrait && boxes >= 4));
    g.boxesPerLine = g.twoTiers ? (boxes + 1) / 2 : boxes;
    g.boxWidth = g.boxArea / g.boxesPerLine;
    g.lineX[0] = g.boxLeft;
    g.lineShown[0] = true;
    for (int k = 1; k <= 5; ++k) {
        int x = g.boxLeft + k * g.boxWidth - 5;
        if (k >= 2)
            x = std::min(x, g.boxAreaEnd);
        g.lineX[std::size_t(k)] = x;
        g.lineShown[std::size_t(k)] = g.boxesPerLine > k;
    }
    // An odd count leaves the lower tier a box short: the tier line stops at its last box.
    g.tierLineEnd = boxes % 2 == 1 && boxes >= 3 ? g.lineX[std::size_t((boxes - 1) / 2)] : g.usableWidth;
    // For teams of one, three or five, the tier line runs through the middle of the row.
    g.tierLineY = ppt % 2 == 1 ? g.rowHeight / 2 : 0;
    g.boxLineHeight = g.rowHeight - 1;

    g.handicapHeight = (g.fontSize / 2) * kBoardDpi / 72;
    // The label is 1.8 times its height wide and ends at the boxes' left edge. BoardReports uses
    // the same width.
    g.handicapLeft = g.boxLeft - int(1.8 * g.handicapHeight);
    g.handicapTop = int(0.5714 * g.rowHeight);
    g.nameWidth = (in.showHandicaps ? g.handicapLeft : g.boxLeft) - 15;
    return g;
}

// Example: for teams of three, entries 2, 5 and 8 draw the line. Sizes above five use the
// five-player rule.
bool tierLineOn(int entry, int playersPerTeam)
{
    switch (std::clamp(playersPerTeam, 1, 5)) {
    case 1: return true;
    case 2: return entry % 2 == 0;
    case 3: return entry % 3 == 2;
    case 4: return entry % 4 == 3;
    default: return entry % 5 == 3;
    }
}

} // namespace pinvale::teesheet
