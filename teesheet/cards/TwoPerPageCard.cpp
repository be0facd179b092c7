/*
 * Builds the two-per-page score card as a single detail band, laid out once from a Geometry and
 * refilled for each card. The constructor stacks the rows down from Geometry::top: tee rows, par,
 * four player rows, the hole row, a fifth player row and yards. It then rules the grid and adds
 * the foot, and the running y passed between these steps makes their order fix the layout. The
 * builders keep item pointers in RowItems, CourseItems and member fields. fill is called from the
 * band's beforePrint for the card at m_current, writes those items and checks for null the ones a
 * geometry may not create.
 */
#include "teesheet/cards/TwoPerPageCard.h"

#include "core/report/ReportBranding.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

// The yellow is used for the start-hole panel, a found yardage caption and a turn cell that is the
// start. kTimeColour backs the finish cell and a turn cell that is not the start.
const QColor kPanelLightYellow{255, 255, 128};
const QColor kTimeColour{255, 236, 236};

ReportFont times(double size)
{
    return {QStringLiteral("Times New Roman"), size, true, true, false};
}

QString holeCaption(int hole, bool backNineStars)
{
    // Back-nine holes read *1 to *9 when backNineStars is set (hole 14 gives *5); otherwise the
    // caption is the hole number.
    return hole > 9 && backNineStars ? QStringLiteral("*%1").arg(hole - 9) : QString::number(hole);
}

} // namespace

double TwoPerPageCard::Geometry::holeX(int hole) const
{
    // Holes 1-9 start right after the name column, and holes 10-18 start after the turn column. In
    // portrait, hole 1 is at 150, hole 9 at 358, the turn column at 384-428 and hole 10 at 428.
    return hole <= 9 ? nameWidth + holeWidth * (hole - 1) : turnX() + turnWidth + holeWidth * (hole - 10);
}

TwoPerPageCard::Geometry TwoPerPageCard::portrait()
{
    // The portrait layout is the Geometry defaults, with three tee rows and a 20-high team row.
    return {};
}

TwoPerPageCard::Geometry TwoPerPageCard::landscape()
{
    // Landscape has one tee row and no team row (teamRow 0, so buildFoot adds no team cells), with
    // smaller rows and dashes to fit the 322-high card.
    Geometry g;
    g.landscape = true;
    g.width = 966;
    g.height = 322;
    g.gap = 72;
    g.nameWidth = 200;
    g.holeWidth = 30;
    g.turnWidth = 60;
    g.top = 46;
    g.teeRow = 18;
    g.parRow = 18;
    g.playerRow = 28;
    g.holeRow = 20;
    g.yardRow = 18;
    g.teamRow = 0;
    g.bottomLine = 18;
    g.teeRows = 1;
    g.dashPoints = 18;
    g.dashHeight = 24;
    g.dashDown = 0;
    return g;
}

TwoPerPageCard::TwoPerPageCard(const PrintRun& run, const Geometry& geometry)
    : m_snapshot(run.snapshot), m_g(geometry),
      m_cards(repeatCards(composeCards(run.snapshot, geometry.landscape ? CardLayout::Landscape : CardLayout::Portrait),
                          run.repeats))
{
    m_report.title = m_snapshot.title;
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = m_g.landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
    m_report.page.margins = {11.94, 12.7, 11.94, 12.7};
    m_report.page.designDpi = 96;

    m_card = &m_report.detail();
    m_card->height = m_g.height;
    m_card->frame = report::BandFrame::box();
    // The start hole's column lies behind everything else of the card.
    m_panel = &m_card->addFilledRect(QStringLiteral("StartPanel"), {0, m_g.top, m_g.holeWidth - 1, 0}, kPanelLightYellow);
    // The panel starts with height 0 and is sized once the grid's bottom is known. Its width,
    // holeWidth - 1, keeps it inside one hole's column.
    m_panel->penWidth = 0;

    // buildTop leaves y alone, so the grid starts at m_g.top. In portrait: tee rows 58-118, par to
    // 138, players 1-4 to 282, hole row to 304, player 5 to 340, yards to 360.
    double y = m_g.top;
    buildTop();
    const double gridTop = y;
    for (int t = 0; t < m_g.teeRows; ++t, y += m_g.teeRow)
        m_teeRows.push_back(buildCourseRow(QStringLiteral("Tee%1").arg(QChar(u'A' + t)), y, m_g.teeRow, false));
    m_par = buildCourseRow(QStringLiteral("Par"), y, m_g.parRow, false);
    m_par.caption->text = QStringLiteral("PAR");
    y += m_g.parRow;
    for (int slot = 1; slot <= 4; ++slot, y += m_g.playerRow)
        buildPlayerRow(slot, y);
    // The hole row sits between the fourth and fifth player rows.
    buildHoleRow(y);
    y += m_g.holeRow;
    buildPlayerRow(5, y);
    y += m_g.playerRow;
    m_yards = buildCourseRow(QStringLiteral("Yards"), y, m_g.yardRow, true);
    y += m_g.yardRow;
    // The panel reaches from the grid's top to the bottom of the yards row; in portrait that is
    // 360 - 58 = 302.
    m_panel->rect.setHeight(y - m_g.top);
    // buildGrid works out the row edges again from the geometry, so it must follow the same row
    // order as above.
    buildGrid(gridTop, y);
    buildFoot(y);

    // A blank band after the first card of a sheet brings the second card to the sheet's lower half.
    report::Band& gap = m_card->addChild(QStringLiteral("Gap"), m_g.gap);
    // The gap follows cards 0, 2, 4 and so on, the first of each sheet, and is left out after the
    // second.
    gap.condition = [this] { return m_current % 2 == 0; };

    // As in the other cards, the reset runs first, so the data source's first call makes m_current
    // 0 and it stops past the last card.
    m_report.beforePrint = [this](report::ReportRun&) { m_current = -1; };
    m_report.setDataSource([this] { return ++m_current < int(m_cards.size()); });
    m_card->beforePrint = [this](report::Band&) {
        fill();
        return true;
    };
}

// Every text item of the card is made here, so hole cells get the default Qt::AlignCenter.
report::TextItem& TwoPerPageCard::cell(const QString& name, const QRectF& rect, const QString& text,
                                       const report::ReportFont& font, Qt::Alignment alignment)
{
    return m_card->addText(name, rect, text, font, alignment);
}

void TwoPerPageCard::buildTop()
{
    const report::FacilityLines& f = m_snapshot.facility;
    const bool sponsor = m_snapshot.useSponsor;
    // Landscape puts the club line, logo, title and round on the top line, with the start text and
    // team number below them. m_teamNumber is made here because this geometry has no team row in
    // the foot.
    if (m_g.landscape) {
        m_club = &cell(QStringLiteral("ClubLine"), {4, 2, 330, 22}, {}, times(10), Qt::AlignLeft | Qt::AlignVCenter);
        m_club->fitFont(8, 14, 330);
        m_logo = &m_card->addImage(QStringLiteral("Logo"), {340, 2, 60, 42}, {}, report::ImageFit::KeepAspect);
        m_title = &cell(QStringLiteral("Title"), {404, 2, 380, 22}, m_snapshot.title, times(12),
                        Qt::AlignLeft | Qt::AlignVCenter);
        m_title->fitFont(8, 14, 380);
        m_round = &cell(QStringLiteral("RoundLabel"), {788, 2, 174, 20}, {}, ReportFont::arial(10, true),
                        Qt::AlignRight | Qt::AlignVCenter);
        m_startText = &cell(QStringLiteral("TimeHole"), {404, 24, 300, 22}, {}, ReportFont::arial(16, true),
                            Qt::AlignLeft | Qt::AlignVCenter);
        m_startText->fitFont(12, 16, 300);
        m_teamNumber = &cell(QStringLiteral("TeamNumber"), {800, 24, 162, 20}, {}, ReportFont::arial(10, true),
                             Qt::AlignRight | Qt::AlignVCenter);
        m_logo->image = report::logoPicture(sponsor ? f.sponsorLogo : f.clubLogo);
        return;
    }
    // Portrait places the logo at the left, then the club line, the centred title with the round
    // below it, the start text, and a second logo at the right end.
    m_logo = &m_card->addImage(QStringLiteral("Logo"), {2, 2, 54, 54}, {}, report::ImageFit::KeepAspect);
    m_club = &cell(QStringLiteral("ClubLine"), {60, 2, 220, 24}, {}, times(10), Qt::AlignLeft | Qt::AlignVCenter);
    m_club->fitFont(8, 14, 220);
    m_title = &cell(QStringLiteral("Title"), {284, 2, 270, 24}, m_snapshot.title, times(12),
                    Qt::AlignHCenter | Qt::AlignVCenter);
    m_title->fitFont(8, 14, 270);
    m_round = &cell(QStringLiteral("RoundLabel"), {284, 30, 270, 20}, {}, ReportFont::arial(10, true));
    m_startText = &cell(QStringLiteral("TimeHole"), {554, 2, 112, 26}, {}, ReportFont::arial(16, true),
                        Qt::AlignRight | Qt::AlignVCenter);
    m_startText->fitFont(12, 16, 112);
    m_secondLogo = &m_card->addImage(QStringLiteral("SecondLogo"), {670, 2, 54, 54}, {}, report::ImageFit::KeepAspect);
    m_logo->image = report::logoPicture(sponsor ? f.sponsorLogo : f.clubLogo);
    // The second logo always holds the club's logo and shows only with a sponsor. A sponsored card
    // thus shows the sponsor's logo at the left and the club's at the right.
    m_secondLogo->image = report::logoPicture(f.clubLogo);
    m_secondLogo->visible = sponsor;
}

TwoPerPageCard::CourseItems TwoPerPageCard::buildCourseRow(const QString& name, double y, double height, bool sums)
{
    CourseItems items;
    // Hole cells use 8 points in landscape and 9 in portrait. The caption fits inside the name
    // column with 3 spare on each side.
    const ReportFont font = ReportFont::arial(m_g.landscape ? 8 : 9);
    items.caption = &cell(name + QStringLiteral("Name"), {3, y, m_g.nameWidth - 6, height}, {}, ReportFont::arial(9, true),
                          Qt::AlignLeft | Qt::AlignVCenter);
    items.caption->fitFont(6, 10, m_g.nameWidth - 6);
    for (int hole = 1; hole <= 18; ++hole)
        items.holes[std::size_t(hole - 1)] =
            &cell(name + QString::number(hole), {m_g.holeX(hole), y, m_g.holeWidth, height}, {}, font);
    // Only the yards row gets sums. Tee and par rows leave out, in and total null, and fill writes
    // them only for m_yards.
    if (sums) {
        items.out = &cell(name + QStringLiteral("Out"), {m_g.turnX(), y, m_g.turnWidth, height}, {}, font);
        // OUT fills the turn column, and IN and TOTAL split what lies right of hole 18. In
        // portrait 726 - 662 = 64 gives 32 each, at 662 and 694; in landscape 966 - 800 = 166
        // gives 83 each.
        const double endWidth = m_g.width - m_g.endX();
        items.in = &cell(name + QStringLiteral("In"), {m_g.endX(), y, endWidth / 2, height}, {}, font);
        items.total = &cell(name + QStringLiteral("Total"), {m_g.endX() + endWidth / 2, y, endWidth / 2, height}, {}, font);
    }
    return items;
}

void TwoPerPageCard::buildPlayerRow(int slot, double y)
{
    // slot runs from 1 to 5 and indexes m_rows from 0.
    RowItems& r = m_rows[std::size_t(slot - 1)];
    const QString n = QStringLiteral("Row%1").arg(slot);
    const double half = m_g.playerRow / 2;
    // The name cells stop 44 short of the column's end. This leaves room for the handicap at
    // nameWidth - 40 (24 wide) and the front tee circle at nameWidth - 14.
    const double nameWidth = m_g.nameWidth - 44;
    // Landscape gives each player one line, with the first name in the name column and the second
    // in the turn column. No initials or tee circles are made, so those pointers stay null.
    if (m_g.landscape) {
        r.first = &cell(n + QStringLiteral("First"), {3, y, nameWidth, m_g.playerRow}, {}, ReportFont::arial(10, true),
                        Qt::AlignLeft | Qt::AlignVCenter);
        r.second = &cell(n + QStringLiteral("Second"), {m_g.turnX() + 1, y, m_g.turnWidth - 2, m_g.playerRow}, {},
                         ReportFont::arial(10, true), Qt::AlignLeft | Qt::AlignVCenter);
        r.first->fitFont(8, 10, nameWidth);
        r.second->fitFont(6, 10, m_g.turnWidth - 2);
    } else {
        r.first = &cell(n + QStringLiteral("First"), {3, y + 1, nameWidth, half}, {}, ReportFont::arial(10, true),
                        Qt::AlignLeft | Qt::AlignVCenter);
        r.second = &cell(n + QStringLiteral("Second"), {3, y + half, nameWidth, half - 1}, {}, ReportFont::arial(10, true),
                         Qt::AlignLeft | Qt::AlignVCenter);
        r.first->fitFont(8, 10, nameWidth);
        r.second->fitFont(8, 10, nameWidth);
        r.initials = &cell(n + QStringLiteral("Initials"), {m_g.turnX() + 1, y + half, m_g.turnWidth - 2, half - 1}, {},
                           ReportFont::arial(9, true));
        r.frontTee = &m_card->addCircle(n + QStringLiteral("FrontTee"), {m_g.nameWidth - 14, y + 4, 10, 10}, Qt::white);
        r.backTee = &m_card->addCircle(n + QStringLiteral("BackTee"), {m_g.turnX() + m_g.turnWidth - 13, y + 3, 10, 10},
                                       Qt::white);
    }
    r.handicap = &cell(n + QStringLiteral("Handicap"), {m_g.nameWidth - 40, y + half, 24, half - 1}, {},
                       ReportFont::arial(9, true), Qt::AlignRight | Qt::AlignVCenter);
    for (int hole = 1; hole <= 18; ++hole) {
        const std::size_t h = std::size_t(hole - 1);
        // The mark is a 12 by 12 cell at the top right of the hole's box, and the dash starts 14
        // left of it. For portrait hole 1: holeX is 150, the mark spans 163-175 and the dash
        // 149-171.
        const double markX = m_g.holeX(hole) + m_g.holeWidth - 13;
        r.marks[h] = &cell(n + QStringLiteral("Mark%1").arg(hole), {markX, y + 1, 12, 12}, {},
                           ReportFont::arial(6, true, true), Qt::AlignRight | Qt::AlignTop);
        r.dashes[h] = &cell(n + QStringLiteral("Dash%1").arg(hole), {markX - 14, y + m_g.dashDown, 22, m_g.dashHeight},
                            QStringLiteral("--"), ReportFont::arial(m_g.dashPoints, true));
    }
}

void TwoPerPageCard::buildHoleRow(double y)
{
    const ReportFont font = ReportFont::arial(9, true);
    cell(QStringLiteral("HoleCaption"), {3, y, m_g.nameWidth - 6, m_g.holeRow}, QStringLiteral("HOLE"), font,
         Qt::AlignLeft | Qt::AlignVCenter);
    for (int hole = 1; hole <= 18; ++hole)
        cell(QStringLiteral("Hole%1").arg(hole), {m_g.holeX(hole), y, m_g.holeWidth, m_g.holeRow},
             holeCaption(hole, m_snapshot.backNineStars), font);
    // Turn and finish are inset by 1 inside the turn column and inside the area right of hole 18.
    // fill sets their text and the turn's colour for each card.
    m_turn = &cell(QStringLiteral("Turn"), {m_g.turnX() + 1, y + 1, m_g.turnWidth - 2, m_g.holeRow - 2}, {},
                   ReportFont::arial(8, true));
    m_finish = &cell(QStringLiteral("Finish"), {m_g.endX() + 1, y + 1, m_g.width - m_g.endX() - 2, m_g.holeRow - 2}, {},
                     ReportFont::arial(8, true));
    m_finish->background = kTimeColour;
}

void TwoPerPageCard::buildFoot(double y)
{
    // The scoring code takes the foot's right end, below the grid; the bottom lines keep the width left of it.
    double lineWidth = m_g.width - 20;
    if (m_snapshot.options.scoringCode) {
        // The code is square and as tall as the foot below the grid less 4. In portrait that is
        // 433 - 360 - 4 = 69, placed at x 653. Its text box is 126 wide and ends 8 before the
        // square. The bottom lines lose size + 140, leaving 706 - 209 = 497.
        const double size = m_g.height - y - 4;
        m_scoringCode = ScoringCodeItems(*m_card, {m_g.width - size - 4, y + 2, size, size},
                                         {m_g.width - size - 134, y + 2, 126, size}, 8);
        lineWidth -= size + 140;
    }
    // Only a geometry with a team row makes the team cells, and the bottom lines then move down by
    // teamRow. fill writes m_teamNumber without a check, so a portrait geometry needs teamRow > 0
    // to create it.
    if (m_g.teamRow > 0) {
        m_teamLabel = &cell(QStringLiteral("TeamLabel"), {3, y, 60, m_g.teamRow}, {}, ReportFont::arial(10, true),
                            Qt::AlignLeft | Qt::AlignVCenter);
        m_teamValue = &cell(QStringLiteral("TeamValue"), {66, y, 40, m_g.teamRow}, {}, ReportFont::arial(10, true),
                            Qt::AlignLeft | Qt::AlignVCenter);
        m_teamNumber = &cell(QStringLiteral("TeamNumber"), {m_g.turnX(), y, 120, m_g.teamRow}, {},
                             ReportFont::arial(10, true), Qt::AlignLeft | Qt::AlignVCenter);
        y += m_g.teamRow;
    }
    const report::FacilityLines& f = m_snapshot.facility;
    const bool sponsor = m_snapshot.useSponsor;
    const TeeSheetPrintSettings& settings = m_snapshot.settings;
    // The bottom lines are the sponsor blips when a sponsor is used, and the settings' custom
    // texts otherwise.
    const std::array<QString, 2> lines{sponsor ? f.sponsorBlip1 : settings.customText1,
                                       sponsor ? f.sponsorBlip2 : settings.customText2};
    for (std::size_t k = 0; k < lines.size(); ++k)
        cell(QStringLiteral("BottomLine%1").arg(k + 1), {10, y + double(k) * m_g.bottomLine, lineWidth, m_g.bottomLine},
             lines[k], ReportFont::arial(10, k == 0), Qt::AlignHCenter | Qt::AlignVCenter)
            .fitFont(6, 10, lineWidth);
}

void TwoPerPageCard::buildGrid(double gridTop, double gridBottom)
{
    // Rules between the rows and the columns of the card's table.
    std::vector<double> rows{gridTop};
    // The row edges are added from gridTop down to the bottom of the fifth player row, using the
    // same heights in the same order as the constructor.
    double y = gridTop;
    for (int t = 0; t < m_g.teeRows; ++t)
        rows.push_back(y += m_g.teeRow);
    rows.push_back(y += m_g.parRow);
    for (int slot = 1; slot <= 4; ++slot)
        rows.push_back(y += m_g.playerRow);
    rows.push_back(y += m_g.holeRow);
    rows.push_back(y += m_g.playerRow);
    for (std::size_t k = 0; k < rows.size(); ++k)
        m_card->addLine(QStringLiteral("Rule%1").arg(k), {0, rows[k], m_g.width, rows[k]}, 0.5);
    // The vertical rules run from gridTop to gridBottom: at the name column's edge, the left edges
    // of holes 2-18, the turn column's right edge and endX.
    std::vector<double> columns{m_g.nameWidth};
    for (int hole = 2; hole <= 18; ++hole)
        columns.push_back(m_g.holeX(hole));
    columns.push_back(m_g.turnX() + m_g.turnWidth);
    columns.push_back(m_g.endX());
    for (std::size_t k = 0; k < columns.size(); ++k)
        m_card->addLine(QStringLiteral("Column%1").arg(k), {columns[k], gridTop, columns[k], gridBottom}, 0.5);
}

void TwoPerPageCard::fillCourseRow(CourseItems& items, const SnapshotCourse* course,
                                   const std::array<int, 18> SnapshotCourse::*values, QString (*text)(int))
{
    // values points to one of SnapshotCourse's 18-value arrays, such as &SnapshotCourse::par. With
    // no course every cell is cleared; with no text function the plain number is written.
    for (std::size_t h = 0; h < 18; ++h)
        items.holes[h]->text = !course ? QString()
                               : text     ? text((course->*values)[h])
                                          : QString::number((course->*values)[h]);
}

void TwoPerPageCard::fillPlayer(RowItems& r, const CardLine* line)
{
    const PrintOptions& o = m_snapshot.options;
    r.first->text = line ? line->name.first : QString();
    r.second->text = line ? line->name.second : QString();
    r.handicap->text = line ? line->handicap : QString();
    if (r.initials)
        r.initials->text = line ? line->name.initials : QString();
    if (r.frontTee) {
        // A tee circle needs a real line that is not an empty place, and the teeBoxColors option;
        // the back circle also needs backTeeShown. Fill colours change only when there is a line,
        // so a hidden circle keeps its old fill.
        r.frontTee->visible = line && !line->emptyPlace && o.teeBoxColors;
        r.backTee->visible = line && !line->emptyPlace && o.teeBoxColors && line->backTeeShown;
        if (line) {
            r.frontTee->fill = line->frontTee;
            r.backTee->fill = line->backTee;
        }
    }
    for (std::size_t h = 0; h < 18; ++h) {
        // A dash and a mark never show in the same hole: a dashed hole clears its mark, and a mark
        // shows only when it has text.
        const bool dash = line && line->dashes[h];
        r.dashes[h]->visible = dash;
        r.marks[h]->text = line && !dash ? line->marks[h] : QString();
        r.marks[h]->visible = !r.marks[h]->text.isEmpty();
    }
}

void TwoPerPageCard::fill()
{
    // The data source has just advanced m_current and checked it against the card count.
    const ScoreCard& c = m_cards[std::size_t(m_current)];
    const PrintOptions& o = m_snapshot.options;
    m_club->text = c.clubLine;
    m_scoringCode.show(c.scoringLink);
    m_round->text = c.roundLabel;
    m_startText->text = c.startText;
    // The start text shows only when dtimehole is positive.
    m_startText->visible = m_snapshot.dtimehole > 0;

    // Each tee row that was built takes the card's course for that row, or null past c.teeRows, so
    // landscape's single row shows only the first course. The row caption takes the course's name.
    for (std::size_t t = 0; t < m_teeRows.size(); ++t) {
        const SnapshotCourse* course = t < c.teeRows.size() ? c.teeRows[t] : nullptr;
        m_teeRows[t].caption->text = course ? course->name : QString();
        fillCourseRow(m_teeRows[t], course, &SnapshotCourse::cap);
    }
    fillCourseRow(m_par, c.course, &SnapshotCourse::par);
    fillCourseRow(m_yards, c.course, &SnapshotCourse::ydg, &yardageText);
    m_yards.caption->text = c.yardageCaption.text;
    // The yards caption turns yellow only when the caption was found; otherwise it gets a default
    // QColor.
    m_yards.caption->background = c.yardageCaption.found ? kPanelLightYellow : QColor();
    m_yards.out->text = c.course ? yardageText(c.course->front9) : QString();
    m_yards.in->text = c.course ? yardageText(c.course->back9) : QString();
    m_yards.total->text = c.course ? yardageText(c.course->total18) : QString();

    // Slots past c.lines get a null line and are cleared, so a card with fewer players leaves
    // blank rows.
    for (std::size_t slot = 0; slot < m_rows.size(); ++slot)
        fillPlayer(m_rows[slot], slot < c.lines.size() ? &c.lines[slot] : nullptr);

    m_turn->text = c.turnText;
    // The turn cell is yellow when the turn is the start and kTimeColour otherwise, and it is
    // hidden when its text is empty.
    m_turn->background = c.turnIsStart ? kPanelLightYellow : kTimeColour;
    m_turn->visible = !c.turnText.isEmpty();
    m_finish->text = c.finishText;
    m_finish->visible = !c.finishText.isEmpty();

    // A highlightHole of 0 hides the panel. Otherwise the panel moves 1 right of the highlighted
    // hole's left rule; for example, portrait hole 10 puts it at 429, 25 wide.
    m_panel->visible = c.highlightHole > 0;
    if (c.highlightHole > 0)
        m_panel->rect.moveLeft(m_g.holeX(c.highlightHole) + 1);

    // Team label and value exist only with a team row. m_teamNumber is made in either layout, and
    // it shows only with the teamNumber option and a non-empty number.
    if (m_teamLabel) {
        m_teamLabel->text = c.teamLabel;
        m_teamValue->text = c.teamValue;
    }
    m_teamNumber->text = c.teamNumber;
    m_teamNumber->visible = o.teamNumber && !c.teamNumber.isEmpty();
}

} // namespace pinvale::teesheet
