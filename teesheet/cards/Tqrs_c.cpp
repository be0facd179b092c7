/*
 * Lays out and feeds the custom score card report: one A5 landscape page per card, a header with
 * title, round, start and an optional scoring code, a detail band per player line and a footer
 * with the team. composeCards builds every card up front; the data source walks m_card and m_line
 * through them, and each band's beforePrint fills its items from the current card and line. The
 * report's beforePrint resets the walk so each run starts at the first card.
 */
#include "teesheet/cards/Tqrs_c.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

// Design-unit sizes at 96 dpi: header height, mark cell width and left edges of name, handicap and
// tee circles.
constexpr double kHeaderHeight = 128;
constexpr double kMarkWidth = 20;
constexpr double kNameWidth = 78;          // up to the handicap
constexpr double kHandicapLeft = 80;
constexpr double kFrontTeeLeft = 104;
constexpr double kBackTeeLeft = 431;
const QColor kPanelYellow{255, 255, 128};

ReportFont arialNarrow(double size, bool bold)
{
    return {QStringLiteral("Arial Narrow"), size, bold, false, false};
}

} // namespace

double Tqrs_c::markX(int hole)
{
    // Front nine from 118, back nine from 445, 24 apart: hole 1 at 118, hole 9 at 310, hole 10 at
    // 445, hole 18 at 637.
    return hole <= 9 ? 118 + 24 * (hole - 1) : 445 + 24 * (hole - 10);
}

Tqrs_c::Tqrs_c(const PrintRun& run)
    : m_snapshot(run.snapshot), m_cards(composeCards(run.snapshot, CardLayout::Custom))
{
    const TeeSheetPrintSettings& settings = m_snapshot.settings;
    m_rowHeight = settings.rowHeight;
    m_report.title = m_snapshot.title;
    m_report.page.paper = report::Paper::A5;
    m_report.page.orientation = report::Orientation::Landscape;
    m_report.page.margins = report::Margins::fromHundredthsOfInch(settings.leftMargin, settings.topMargin, 0, 25);
    m_report.page.designDpi = 96;
    // Header first: buildFooter takes the first group of the report, which buildHeader adds.
    buildHeader();
    buildRow();
    buildFooter();

    m_report.beforePrint = [this](report::ReportRun&) {
        m_card = 0;
        m_line = -1;
    };
    m_report.setDataSource([this] {
        if (m_card >= m_cards.size())
            return false;
        if (++m_line >= int(m_cards[m_card].lines.size())) {
            m_line = 0;
            if (++m_card >= m_cards.size())
                return false;
        }
        return true;
    });
}

void Tqrs_c::buildHeader()
{
    // A card starts each `realsome` rows, and always on a page of its own.
    report::Group& card = m_report.addGroup(QStringLiteral("teamprnt"), [this] { return int(m_card); });
    // The group key is the card index, so a header prints each time the walk enters a new card.
    report::Band& header = card.header();
    header.height = kHeaderHeight;
    header.newPageBefore = true;
    const double width = m_report.page.printableWidth();
    header.addText(QStringLiteral("Title"), {250, 24, 262, 20}, m_snapshot.title, ReportFont::arial(10, true, true),
                   Qt::AlignHCenter | Qt::AlignTop);
    auto& round = header.addText(QStringLiteral("RoundLabel"), {250, 48, 120, 16}, {}, ReportFont::arial(8, true));
    auto& start = header.addText(QStringLiteral("TimeHole"), {520, 40, width - 520, 26}, QStringLiteral("Hole"),
                                 arialNarrow(14, true));
    // The start text shrinks from 14 down to 11 points to fit the width right of x 520.
    start.fitFont(11, 14, width - 520);
    // The header's left, beside the title, is free on the stock.
    if (m_snapshot.options.scoringCode)
        m_scoringCode = ScoringCodeItems(header, {0, 12, 104, 104}, {108, 30, 136, 64}, 9);
    header.beforePrint = [this, &round, &start](report::Band&) {
        const ScoreCard& c = m_cards[m_card];
        m_scoringCode.show(c.scoringLink);
        round.text = c.roundLabel;
        round.visible = !c.roundLabel.isEmpty();
        start.text = c.startText;
        // The start text shows only when the snapshot's dtimehole is positive, whatever the card
        // holds.
        start.visible = m_snapshot.dtimehole > 0;
        return true;
    };
}

void Tqrs_c::buildRow()
{
    report::Band& row = m_report.detail();
    row.height = m_rowHeight;
    // A yellow panel behind the shotgun hole's column, placed per card by fillRow.
    m_panel = &row.addFilledRect(QStringLiteral("StartPanel"), {0, 1, 24, m_rowHeight - 2}, kPanelYellow);
    m_panel->penWidth = 0;
    m_first = &row.addText(QStringLiteral("FirstName"), {0, 2, kNameWidth, 18}, {}, ReportFont::arial(10, true));
    m_second = &row.addText(QStringLiteral("LastName"), {0, 22, kNameWidth, 18}, {}, ReportFont::arial(10, true));
    m_handicap = &row.addText(QStringLiteral("Handicap"), {kHandicapLeft, 2, 22, 16}, {}, ReportFont::arial(9, true),
                              Qt::AlignRight | Qt::AlignTop);
    m_frontTee = &row.addCircle(QStringLiteral("FrontTee"), {kFrontTeeLeft, 4, 10, 10}, Qt::white);
    m_backTee = &row.addCircle(QStringLiteral("BackTee"), {kBackTeeLeft, 4, 10, 10}, Qt::white);
    for (int hole = 1; hole <= 18; ++hole) {
        const std::size_t h = std::size_t(hole - 1);
        m_marks[h] = &row.addText(QStringLiteral("Mark%1").arg(hole), {markX(hole), 2, kMarkWidth, 12}, {},
                                  ReportFont::arial(6, true, true));
        // Each hole has both a small mark and a large "--"; fillRow shows at most one of them.
        m_dashes[h] = &row.addText(QStringLiteral("Dash%1").arg(hole), {markX(hole), 0, 22, 33},
                                   QStringLiteral("--"), ReportFont::arial(20, true));
    }
    m_initials = &row.addText(QStringLiteral("Initials"), {665, 12, 60, 18}, {}, ReportFont::arial(10, true));
    row.beforePrint = [this](report::Band&) {
        fillRow();
        return true;
    };
    // The stock's hole row lies between the fourth and the fifth row.
    report::Band& spacer = row.addChild(QStringLiteral("Spacer"), m_rowHeight);
    // m_line 3 is the fourth line, so the spacer only prints on cards of more than four lines.
    spacer.condition = [this] { return m_line == 3 && m_cards[m_card].lines.size() > 4; };
}

void Tqrs_c::fillRow()
{
    const ScoreCard& card = m_cards[m_card];
    const CardLine& line = card.lines[std::size_t(m_line)];
    const PrintOptions& o = m_snapshot.options;
    m_first->text = line.name.first;
    m_second->text = line.name.second;
    for (report::TextItem* name : {m_first, m_second})
        name->fitFont(8, name == m_first ? 10 : 11, kNameWidth);
    m_handicap->text = line.handicap;
    m_handicap->visible = !line.handicap.isEmpty();
    // The handicap moves down to the second line when the name puts it there.
    m_handicap->rect.moveTop(line.name.handicapOnSecond ? 22 : 2);
    m_frontTee->fill = line.frontTee;
    m_backTee->fill = line.backTee;
    m_frontTee->visible = o.teeBoxColors && !line.emptyPlace;
    m_backTee->visible = o.teeBoxColors && !line.emptyPlace && line.backTeeShown;
    for (std::size_t h = 0; h < 18; ++h) {
        m_dashes[h]->visible = line.dashes[h];
        m_marks[h]->text = line.marks[h];
        m_marks[h]->visible = !line.dashes[h] && !line.marks[h].isEmpty();
    }
    m_initials->text = line.name.initials;
    m_panel->visible = card.highlightHole > 0;
    // 15 left of the hole's mark: hole 10 puts the panel at 430.
    if (card.highlightHole > 0)
        m_panel->rect.moveLeft(markX(card.highlightHole) - 15);
}

void Tqrs_c::buildFooter()
{
    // The footer closes the card group, so it prints once at the end of each card.
    report::Group& card = *m_report.groups().front();
    // The card's last band: 194 less the top margin, held inside the page whatever the row height.
    const double rows = std::max(1, m_snapshot.realsome);
    // Header, one row per realsome line (at least one), and the spacer when over four: row height
    // 40 and realsome 6 use 128 + 240 + 40 = 408.
    const double used = kHeaderHeight + rows * m_rowHeight + (rows > 4 ? m_rowHeight : 0);
    const double room = m_report.page.printableHeight() - used;
    // Aims at 194 less the top margin, bounded by the room left but never under 24: a top margin
    // of 50 gives 144 if that much room remains.
    report::Band& footer = card.addFooter(std::clamp(194.0 - m_snapshot.settings.topMargin, 24.0, std::max(24.0, room)));
    auto& label = footer.addText(QStringLiteral("TeamLabel"), {0, 4, 60, 18}, {}, ReportFont::arial(10, true));
    auto& value = footer.addText(QStringLiteral("TeamValue"), {64, 4, 40, 18}, {}, ReportFont::arial(9, true));
    footer.beforePrint = [this, &label, &value](report::Band&) {
        // Footers run once the data has moved on: the card printed is the one before a new card's first line.
        const std::size_t printed = m_line == 0 && m_card < m_cards.size() ? m_card - 1 : std::min(m_card, m_cards.size() - 1);
        const ScoreCard& c = m_cards[printed];
        // Team label and value print only with fewer than two cards per page.
        const bool shown = m_snapshot.options.cardsPer < 2;
        label.text = c.teamLabel;
        label.visible = shown && !c.teamLabel.isEmpty();
        value.text = c.teamValue;
        value.visible = shown && !c.teamValue.isEmpty();
        return true;
    };
}

} // namespace pinvale::teesheet
