/*
 * Builds the report that prints card backs. The constructor copies each back span once per repeat,
 * sets up the page for the geometry, and lays out one detail band. The band holds the free text on
 * the left, a divider, and the title, round, logo, club and sponsor block on the right, with a gap
 * child band. The data source steps m_current through m_backs, and beforePrint resets it to -1 for
 * each print.
 */
#include "teesheet/cards/CardBack.h"

#include "core/report/ReportBranding.h"
#include "teesheet/cards/CardBackText.h"

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

constexpr double kRightLeft = 470;

} // namespace

CardBack::CardBack(const PrintRun& run, const Geometry& g)
{
    const PrintSnapshot& s = run.snapshot;
    // A span's copies are consecutive, and there is always at least one copy, even when repeats is
    // zero or negative.
    for (const BackSpan& span : backSpans(s))
        for (int c = 0; c < std::max(1, run.repeats); ++c)
            m_backs.push_back(span);

    m_report.title = s.title;
    m_report.page.paper = report::Paper::Letter;
    m_report.page.designDpi = kDesignDpi;
    if (g.landscape) {
        m_report.page.orientation = report::Orientation::Landscape;
        m_report.page.margins = {28.58, 6.1, 25.4, 0};
    } else {
        m_report.page.orientation = report::Orientation::Portrait;
        m_report.page.margins = {11.94, 12.7, 11.94, 12.7};
    }

    report::Band& back = m_report.detail();
    back.height = g.height;
    back.frame = report::BandFrame::box();
    // The text box is centred vertically. For the default height of 541, its top is (541 − 388) /
    // 2 = 76.5.
    back.addRichText(QStringLiteral("BackText"), {20, (g.height - kTextHeight) / 2, kTextWidth, kTextHeight},
                     cardBackHtml(s.cardBackText), textFont());
    back.addLine(QStringLiteral("Divider"), {kRightLeft - 18, 10, kRightLeft - 18, g.height - 10}, 2);

    // The right column runs from 470 to 10 short of the band's edge. For the portrait width of 907
    // that is 427.
    const double width = g.width - kRightLeft - 10;
    const report::FacilityLines& f = s.facility;
    back.addText(QStringLiteral("Title"), {kRightLeft, 10, width, 36}, s.title, ReportFont::arial(16, true, true),
                 Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(8, 16, width);
    auto& round = back.addText(QStringLiteral("RoundLabel"), {kRightLeft, 48, width, 22},
                               roundLabel(s.roundRobin, s.rrRound, s.leaguePlay, s.leagueRound, s.round),
                               ReportFont::arial(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    round.visible = s.options.roundNumber;
    double y = 76;
    // The logo is centred in the column. Portrait: (427 − 331) / 2 = 48, so x = 518.
    back.addImage(QStringLiteral("Logo"), {kRightLeft + (width - g.logoWidth) / 2, y, g.logoWidth, g.logoHeight},
                  report::logoPicture(s.useSponsor ? f.sponsorLogo : f.clubLogo), report::ImageFit::KeepAspectCentered);
    y += g.logoHeight + 4;
    const ReportFont names = ReportFont::arial(12, true);
    back.addText(QStringLiteral("ClubName1"), {kRightLeft, y, width, 22}, f.clubName1, names, Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(8, 12, width);
    back.addText(QStringLiteral("ClubName2"), {kRightLeft, y + 22, width, 22}, f.clubName2, names,
                 Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(8, 12, width);
    y += 48;
    const QStringList sponsor{QStringLiteral("Sponsored by ......."), f.sponsorName1, f.sponsorName2};
    for (int k = 0; k < sponsor.size(); ++k) {
        // The first line is an italic 9-point prompt, and the sponsor names are bold 11-point. The
        // whole block prints only with the sponsor.
        auto& line = back.addText(QStringLiteral("Sponsor%1").arg(k), {kRightLeft, y + k * 20, width, 20}, sponsor[k],
                                  ReportFont::arial(k == 0 ? 9 : 11, k > 0, k == 0), Qt::AlignHCenter | Qt::AlignVCenter);
        line.fitFont(7, k == 0 ? 9 : 11, width);
        line.visible = s.useSponsor;
    }

    // A blank band separates the first and the second back of a sheet.
    report::Band& gap = back.addChild(QStringLiteral("Gap"), g.gap);
    // The gap prints when m_current is even, which is after the first, third, and so on back of
    // the run.
    gap.condition = [this] { return m_current % 2 == 0; };
    m_report.beforePrint = [this](report::ReportRun&) { m_current = -1; };
    // Starting from -1, the first call moves to back 0. The report stops once the index passes the
    // last back.
    m_report.setDataSource([this] { return ++m_current < int(m_backs.size()); });
}

} // namespace pinvale::teesheet
