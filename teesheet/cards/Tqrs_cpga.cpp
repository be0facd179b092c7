/*
 * Lays out a competition card for letter landscape paper as a single detail band, builds its items
 * once and rewrites them for each card. The constructor first calls buildTop for the heading area,
 * then buildTable for the 21-column yardage, par and score table, the signature lines and the two
 * bottom lines. It keeps pointers to the items whose text changes from card to card. The report's
 * data source walks m_cards through m_current. The band's beforePrint then calls fill, which
 * copies the current ScoreCard into those items before the band is drawn.
 */
#include "teesheet/cards/Tqrs_cpga.h"

#include "core/report/ReportBranding.h"

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

const QColor kLightYellow{255, 255, 128};
constexpr double kLabelWidth = 80;
constexpr double kHoleWidth = 34;
constexpr double kSumWidth = 50;
// Table rows start below the heading area. HOLE, YARDS and PAR are kRowHeight high and SCORE is
// kScoreHeight high, so the table ends at 130 + 3*24 + 40 = 242.
constexpr double kTableTop = 130;
constexpr double kRowHeight = 24;
constexpr double kScoreHeight = 40;

// The table's 21 columns after the label: holes 1-9, OUT, holes 10-18, IN, TOTAL.
QRectF column(int k, double y, double height)
{
    // x adds up the widths of the columns before k: 34 for a hole, 50 for OUT (9) and IN (19). For
    // k = 10, x = 80 + 9*34 + 50 = 436. TOTAL (20) takes the rest up to kWidth: x = 80 + 18*34 +
    // 2*50 = 792, so its width is 852 - 792 = 60.
    double x = kLabelWidth;
    for (int c = 0; c < k; ++c)
        x += (c == 9 || c == 19) ? kSumWidth : kHoleWidth;
    const double width = (k == 9 || k == 19) ? kSumWidth : k == 20 ? Tqrs_cpga::kWidth - x : kHoleWidth;
    return {x, y, width, height};
}

// The column of hole h (1-18).
int holeColumn(int hole)
{
    // Holes 1-9 take columns 0-8. From hole 10 on, the index skips OUT, so hole 10 lands in column
    // 10 and hole 18 in column 18, which leaves 19 and 20 for IN and TOTAL.
    return hole <= 9 ? hole - 1 : hole;
}

} // namespace

// The card list is composed for the PGA layout and passed through repeatCards with run.repeats;
// the band prints one entry of it per pass.
Tqrs_cpga::Tqrs_cpga(const PrintRun& run)
    : m_snapshot(run.snapshot), m_cards(repeatCards(composeCards(run.snapshot, CardLayout::Pga), run.repeats))
{
    m_report.title = m_snapshot.title;
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = report::Orientation::Landscape;
    m_report.page.margins = {28.58, 5.08, 25.4, 0};
    m_report.page.designDpi = 96;
    // All items that buildTop and buildTable add belong to this band, so both must run after
    // m_card is set.
    m_card = &m_report.detail();
    m_card->height = kHeight;
    buildTop();
    buildTable();
    // The reset runs before the data source is polled, so its first call makes m_current 0. It
    // returns false once the index passes the last card, so an empty m_cards prints no band.
    m_report.beforePrint = [this](report::ReportRun&) { m_current = -1; };
    m_report.setDataSource([this] { return ++m_current < int(m_cards.size()); });
    // fill reads m_cards[m_current], which the data source has just advanced and bounds-checked.
    m_card->beforePrint = [this](report::Band&) {
        fill();
        return true;
    };
}

void Tqrs_cpga::buildTop()
{
    const report::FacilityLines& f = m_snapshot.facility;
    const bool sponsor = m_snapshot.useSponsor;
    // The club line joins the sponsor's two names with a space when a sponsor is used, and the
    // club's two names otherwise.
    m_card->addText(QStringLiteral("ClubLine"), {0, 0, 410, 24},
                    sponsor ? f.sponsorName1 + u' ' + f.sponsorName2 : f.clubName1 + u' ' + f.clubName2,
                    ReportFont::arial(12, true, true), Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(8, 14, 410);
    // Course, crossover, names, round and start text are created empty; only fill gives them text.
    m_course = &m_card->addText(QStringLiteral("Course"), {0, 26, 410, 18}, {}, ReportFont::arial(12),
                                Qt::AlignHCenter | Qt::AlignVCenter);
    m_crossover = &m_card->addText(QStringLiteral("Crossover"), {0, 45, 410, 18}, {}, ReportFont::arial(10),
                                   Qt::AlignHCenter | Qt::AlignVCenter);
    m_crossover->background = kLightYellow;
    m_upper = &m_card->addText(QStringLiteral("UpperName"), {0, 70, 410, 26}, {}, ReportFont::arial(14, true));
    m_lower = &m_card->addText(QStringLiteral("LowerName"), {0, 98, 410, 26}, {}, ReportFont::arial(14, true));
    m_card->addText(QStringLiteral("Title"), {442, 0, 410, 24}, m_snapshot.title, ReportFont::arial(12, true, true),
                    Qt::AlignRight | Qt::AlignVCenter)
        .fitFont(8, 14, 410);
    m_round = &m_card->addText(QStringLiteral("RoundLabel"), {442, 26, 300, 20}, {}, ReportFont::arial(11, true));
    m_startText = &m_card->addText(QStringLiteral("TimeHole"), {442, 50, 300, 30}, {}, ReportFont::arial(16, true));
    if (m_snapshot.options.scoringCode) {
        // Between the start and the logo, above the table; the start keeps the width left of it.
        m_startText->rect.setWidth(240);
        // The code square spans x 688-768 and ends before the logo at 772. Its text box, 562-684,
        // lies below the start text, which now ends at 442 + 240 = 682.
        m_scoringCode = ScoringCodeItems(*m_card, {688, 48, 80, 80}, {562, 82, 122, 44}, 8);
    }
    m_card->addImage(QStringLiteral("Logo"), {772, 28, 80, 96},
                     report::logoPicture(sponsor ? f.sponsorLogo : f.clubLogo), report::ImageFit::KeepAspect);
}

void Tqrs_cpga::buildTable()
{
    const ReportFont caption = ReportFont::arial(9, true);
    const ReportFont small = ReportFont::arial(9);
    const QStringList labels{QStringLiteral("HOLE"), QStringLiteral("YARDS"), QStringLiteral("PAR"),
                             QStringLiteral("SCORE")};
    const std::array<double, 4> heights{kRowHeight, kRowHeight, kRowHeight, kScoreHeight};
    double y = kTableTop;
    // Each row gets a label frame and 21 framed boxes. Only HOLE gets fixed captions. YARDS and
    // PAR keep their text items for fill, and SCORE stays as empty boxes to write in.
    for (int r = 0; r < labels.size(); ++r) {
        const double h = heights[std::size_t(r)];
        m_card->addFrame(QStringLiteral("%1Label").arg(labels[r]), {0, y, kLabelWidth, h}, 0.5);
        m_card->addText(labels[r], {4, y, kLabelWidth - 8, h}, labels[r], caption, Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 0; k < 21; ++k) {
            const QRectF box = column(k, y, h);
            m_card->addFrame(QStringLiteral("%1Box%2").arg(labels[r]).arg(k), box, 0.5);
            if (r == 0) {
                // On the back nine the column number k equals the hole. With backNineStars the
                // captions read *1 to *9 instead; for example, k = 12 gives *3.
                QString text = k == 9 ? QStringLiteral("OUT") : k == 19 ? QStringLiteral("IN")
                               : k == 20 ? QStringLiteral("TOTAL")
                               : k < 9 ? QString::number(k + 1)
                               : m_snapshot.backNineStars ? QStringLiteral("*%1").arg(k - 9)
                                                          : QString::number(k);
                m_card->addText(QStringLiteral("HoleCaption%1").arg(k), box, text, caption, Qt::AlignCenter);
            } else if (r == 1) {
                m_yards[std::size_t(k)] = &m_card->addText(QStringLiteral("Yards%1").arg(k), box, {}, small, Qt::AlignCenter);
            } else if (r == 2) {
                m_pars[std::size_t(k)] = &m_card->addText(QStringLiteral("Par%1").arg(k), box, {}, small, Qt::AlignCenter);
            }
        }
        y += h;
    }
    // After the table y is 242. The 30-point gap puts the signature lines at 292 and the own-score
    // box at 266-296.
    y += 30;
    m_card->addLine(QStringLiteral("MarkerLine"), {0, y + 20, 300, y + 20}, 0.5);
    m_card->addText(QStringLiteral("MarkerSignature"), {0, y + 22, 300, 16}, QStringLiteral("Marker's Signature"), small);
    m_card->addLine(QStringLiteral("CompetitorLine"), {320, y + 20, 620, y + 20}, 0.5);
    m_card->addText(QStringLiteral("CompetitorSignature"), {320, y + 22, 300, 16},
                    QStringLiteral("Competitor's Signature"), small);
    m_card->addFrame(QStringLiteral("OwnScoreBox"), {660, y - 6, 80, 30}, 0.5);
    m_card->addText(QStringLiteral("OwnScore"), {660, y + 26, 192, 16}, QStringLiteral("Marker's Own Score"), small);

    const report::FacilityLines& f = m_snapshot.facility;
    const bool sponsor = m_snapshot.useSponsor;
    const TeeSheetPrintSettings& settings = m_snapshot.settings;
    const std::array<QString, 2> lines{sponsor ? f.sponsorBlip1 : settings.customText1,
                                       sponsor ? f.sponsorBlip2 : settings.customText2};
    // The two bottom lines sit at y 340 and 360, 20 high each, so they end at 380, inside the
    // 398-high card.
    for (std::size_t k = 0; k < lines.size(); ++k)
        m_card->addText(QStringLiteral("BottomLine%1").arg(k + 1), {10, 340 + double(k) * 20, kWidth - 20, 20}, lines[k],
                        ReportFont::arial(10, k == 0), Qt::AlignHCenter | Qt::AlignVCenter)
            .fitFont(6, 10, kWidth - 20);
}

void Tqrs_cpga::fill()
{
    // The course may be null; every cell taken from the course then gets an empty string.
    const ScoreCard& c = m_cards[std::size_t(m_current)];
    m_course->text = c.course ? c.course->name : QString();
    m_crossover->text = c.yardageCaption.found ? c.yardageCaption.text : QString();
    m_crossover->visible = c.yardageCaption.found;
    m_upper->text = c.upperName;
    m_lower->text = c.lowerName;
    m_scoringCode.show(c.scoringLink);
    m_round->text = c.roundLabel;
    m_startText->text = c.startText;
    // Each hole's yardage and par go to the column holeColumn gives, which leaves OUT, IN and
    // TOTAL free for the sums below.
    for (int hole = 1; hole <= 18; ++hole) {
        const std::size_t k = std::size_t(holeColumn(hole));
        m_yards[k]->text = c.course ? yardageText(c.course->ydg[std::size_t(hole - 1)]) : QString();
        m_pars[k]->text = c.course ? QString::number(c.course->par[std::size_t(hole - 1)]) : QString();
    }
    // sums writes a row's OUT, IN and TOTAL cells (columns 9, 19 and 20). The text function is
    // only called when the card has a course.
    const auto sums = [&](std::array<report::TextItem*, 21>& row, int out, int in, int total,
                          QString (*text)(int)) {
        row[9]->text = c.course ? text(out) : QString();
        row[19]->text = c.course ? text(in) : QString();
        row[20]->text = c.course ? text(total) : QString();
    };
    const auto number = [](int value) { return QString::number(value); };
    if (c.course) {
        sums(m_yards, c.course->front9, c.course->back9, c.course->total18, &yardageText);
        sums(m_pars, c.course->parFront, c.course->parBack, c.course->parTotal, number);
    } else {
        sums(m_yards, 0, 0, 0, &yardageText);
        sums(m_pars, 0, 0, 0, number);
    }
}

} // namespace pinvale::teesheet
