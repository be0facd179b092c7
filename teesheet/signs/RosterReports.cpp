/*
 * Builds the three tee roster reports. Each constructor first computes its records (blocks, name
 * entries or rows) in the member initialiser, then lays the shared frame and defines one detail
 * band. It then sets the record count to the vector's size. Each band's `beforePrint` looks up the
 * record at the run's record number, which is 1-based, and fills the items from it. The item
 * pointers and `this` are captured, so the vectors must not change while a report is prepared.
 */
#include "teesheet/signs/RosterReports.h"

#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/RosterFrame.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

// A block with more than five names prints only the first five.
constexpr int kBlockLines = 5; // the team node and up to four members

} // namespace

// `m_blocks` is declared before `m_report`, so it is filled before the body lays out the report.
Tqrttrosterrpt::Tqrttrosterrpt(const PrintSnapshot& s) : m_blocks(rosterBlocks(s))
{
    // The title is fitted up to 22 points.
    layRosterFrame(m_report, s, {rosterRoundLabel(s), 22, QStringLiteral("Pg {page}")});
    m_report.page.columns = 4;
    m_report.page.columnSpacing = 10;
    // The column width is read only after the column count and spacing are set.
    const double column = m_report.page.columnWidth();
    const bool small = s.options.smallFontColumns;
    const double line = small ? 12 : 17;
    const ReportFont timeFont = small ? ReportFont::arial(8) : ReportFont::arial(10, true);
    const ReportFont nameFont = ReportFont::arial(small ? 8 : 11);
    const double timeWidth = small ? 36 : 44;

    report::Band& block = m_report.detail();
    // The hole label defaults to the line below the time.
    report::TextItem* time = &block.addText(QStringLiteral("Time"), {0, 0, timeWidth, line}, {}, timeFont);
    report::TextItem* hole = &block.addText(QStringLiteral("Hole"), {0, line, timeWidth, line}, {}, timeFont);
    std::array<report::TextItem*, kBlockLines> names{};
    for (int k = 0; k < kBlockLines; ++k) {
        // The name rects are left empty here; `beforePrint` places them per block, once `nameLeft`
        // is known.
        names[std::size_t(k)] = &block.addText(QStringLiteral("Name%1").arg(k), {}, {}, nameFont);
        names[std::size_t(k)]->clip = true;
    }
    block.beforePrint = [=, this](report::Band& band) {
        const RosterBlock& current = m_blocks[std::size_t(m_report.run()->recordNumber() - 1)];
        time->text = current.time;
        hole->text = current.hole;
        hole->visible = !current.hole.isEmpty();
        // Individuals in a shotgun start: the label beside the time and the names right of it.
        hole->rect = current.holeBesideTime ? QRectF(timeWidth + 2, 0, timeWidth - 8, line)
                                            : QRectF(0, line, timeWidth, line);
        // With a time width of 44, a label beside the time spans 46–82 and the names start at 88.
        // Otherwise the names start at 48.
        const double nameLeft = current.holeBesideTime ? 2 * timeWidth : timeWidth + 4;
        for (int k = 0; k < kBlockLines; ++k) {
            report::TextItem* name = names[std::size_t(k)];
            // Lines beyond the block's names are hidden and blanked, so a shorter block shows no
            // leftover text.
            name->visible = k < current.names.size();
            name->text = name->visible ? current.names[k] : QString();
            name->rect = {nameLeft, k * line, column - nameLeft, line};
        }
        // The block is at least as tall as its names. A label under the time needs 2 lines, and an
        // empty block still gets 1. For example, 1 name plus a hole label below, in the large
        // font, gives 2 × 17 + 6 = 40.
        const int lines = std::max<int>(int(current.names.size()), hole->visible && !current.holeBesideTime ? 2 : 1);
        band.height = lines * line + (small ? 4 : 6);
        return true;
    };
    m_report.setRecordCount(int(m_blocks.size()));
}

Tqrrosternames::Tqrrosternames(const PrintSnapshot& s) : m_entries(nameEntries(s))
{
    // This roster uses a smaller title cap (18) and a lower-case page format.
    layRosterFrame(m_report, s, {rosterRoundLabel(s), 18, QStringLiteral("pg {page}")});
    m_report.page.columns = 3;
    m_report.page.columnSpacing = 12;
    const double column = m_report.page.columnWidth();
    const bool small = s.options.smallFontColumns;
    const ReportFont font = small ? ReportFont::arial(9) : ReportFont::arial(11, true);
    // A shotgun start needs the wider time column, because the time is followed by two blanks and
    // the start label.
    const double timeWidth = s.shotgun ? 84 : 52;
    // The name column ends 4 short of the time column.
    const double nameWidth = column - timeWidth - 4;

    report::Band& header = m_report.columnHeader();
    header.height = 22;
    header.addText(QStringLiteral("NameHeader"), {0, 2, nameWidth, 18}, QStringLiteral("Name"),
                   ReportFont::arial(10, true, true));
    header.addText(QStringLiteral("TimeHeader"), {column - timeWidth, 2, timeWidth, 18},
                   s.shotgun ? QStringLiteral("Time/Hole") : QStringLiteral("Time"), ReportFont::arial(10, true, true));

    report::Band& row = m_report.detail();
    row.height = small ? 19 : 26;
    report::TextItem* name = &row.addText(QStringLiteral("Name"), {0, 2, nameWidth, row.height - 4}, {}, font);
    // Long names are shrunk down to 6 points to fit the name width.
    name->fitFont(6, int(font.pointSize), nameWidth);
    report::TextItem* time =
        &row.addText(QStringLiteral("Time"), {column - timeWidth, 2, timeWidth, row.height - 4}, {}, font);
    // Only the text changes per entry; the row height stays fixed.
    row.beforePrint = [=, this](report::Band&) {
        const NameEntry& current = m_entries[std::size_t(m_report.run()->recordNumber() - 1)];
        name->text = current.name;
        time->text = current.time;
        return true;
    };
    m_report.setRecordCount(int(m_entries.size()));
}

TQRTRosFrm::TQRTRosFrm(const PrintSnapshot& shown, const std::vector<PrintSnapshot>& rounds)
    : m_rows(multiRoundRows(shown, rounds))
{
    // The frame's round label is empty, because each round's header row carries its own label.
    layRosterFrame(m_report, shown, {{}, 22, QStringLiteral("Pg {page}")});
    const double width = m_report.page.printableWidth();
    const bool fivePlayers = shown.playersPerTeam >= 5;
    // Name columns: fewer than five players per team leave room for the time and label at the left.
    const double columnLeft = (fivePlayers ? 0.10 : 0.137) * width;
    // For five players, 0.10 + 5 × 0.17 + 4 × 0.01 = 0.99 of the width. Otherwise, four columns
    // reach 0.137 + 4 × 0.188 + 3 × 0.0188 ≈ 0.945.
    const double columnWidth = (fivePlayers ? 0.17 : 0.188) * width;
    const double columnGap = (fivePlayers ? 0.01 : 0.0188) * width;
    // Header rules are drawn only when rounds use the default "Round n" labels.
    const bool ruled = !shown.options.customRoundNames;

    report::Band& row = m_report.detail();
    report::TextItem* label = &row.addText(QStringLiteral("RoundLabel"), {0, 12, width * 0.4, 28}, {},
                                           ReportFont::arial(14, true), Qt::AlignLeft | Qt::AlignVCenter);
    // The label takes the size of its text.
    label->autoSize = true;
    report::LineItem* rule = &row.addLine(QStringLiteral("RoundRule"), {0, 26, width, 26}, 2);
    report::TextItem* time = &row.addText(QStringLiteral("Time"), {4, 5, 0.065 * width, 18}, {}, ReportFont::arial(10, true));
    report::TextItem* hole =
        &row.addText(QStringLiteral("Hole"), {0.07 * width, 5, 0.06 * width, 18}, {}, ReportFont::arial(10, true));
    std::array<report::TextItem*, 5> names{};
    for (std::size_t k = 0; k < names.size(); ++k) {
        const double x = columnLeft + double(k) * (columnWidth + columnGap);
        names[k] = &row.addText(QStringLiteral("Name%1").arg(k), {x, 5, columnWidth, 18}, {}, ReportFont::arial(10));
        names[k]->clip = true;
    }
    row.beforePrint = [=, this](report::Band& band) {
        const int at = m_report.run()->recordNumber() - 1;
        const RosterRow& current = m_rows[std::size_t(at)];
        // Rows take turns, grey first, from each round's header on.
        int sinceHeader = 0;
        // The count includes the current row and stops at the nearest header above it. A header
        // counts 0, the first row after it 1 (grey) and the next 2 (white). With no header above,
        // counting runs back to the first row.
        for (int k = at; k >= 0 && !m_rows[std::size_t(k)].roundHeader; --k)
            ++sinceHeader;
        band.height = current.roundHeader ? kHeaderRowHeight : kRowHeight;
        band.background = !current.roundHeader && sinceHeader % 2 == 1 ? kGrey : QColor();
        label->visible = current.roundHeader;
        label->text = current.time;
        rule->visible = current.roundHeader && ruled;
        // The rule starts after the label's 0.4 width when there is a label. For a single-round
        // tournament, whose label is empty, it runs the full width.
        rule->line = {current.time.isEmpty() ? 0 : width * 0.4, 26, width, 26};
        // The item's bounds follow the moved line; `normalized` keeps the width and height
        // positive.
        rule->rect = QRectF(rule->line.p1(), rule->line.p2()).normalized();
        // Header rows show only the label and rule; group rows show only the time, hole and names.
        time->visible = hole->visible = !current.roundHeader;
        time->text = current.roundHeader ? QString() : current.time;
        hole->text = current.roundHeader ? QString() : current.hole;
        for (std::size_t k = 0; k < names.size(); ++k) {
            names[k]->visible = !current.roundHeader && int(k) < current.names.size();
            // Name columns beyond the row's names stay hidden and blank.
            names[k]->text = names[k]->visible ? current.names[qsizetype(k)] : QString();
        }
        return true;
    };
    m_report.setRecordCount(int(m_rows.size()));
}

} // namespace pinvale::teesheet
