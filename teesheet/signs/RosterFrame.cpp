/*
 * Builds the frame the three tee rosters share: the title and round-label strings and the page
 * header and footer laid into a report. `layRosterFrame` sets paper, orientation, margins and DPI
 * first, then reads the printable width and places everything from it. The header has the logo at
 * the left, the centred club lines and caption in the middle strip, the round label at the right,
 * and a full-width fitted title with a rule under it. The footer carries the page number and, only
 * with a sponsor, up to three boxed sponsor lines.
 */
#include "teesheet/signs/RosterFrame.h"

#include "core/report/ReportBranding.h"
#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/PrintNodes.h"

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

// The right-hand round label uses the same width, so the middle strip is centred between two equal
// side strips.
constexpr double kLogoWidth = 110;

} // namespace

QString rosterTitle(const PrintSnapshot& s)
{
    // An empty flight text leaves the tournament title unchanged.
    const QString flight = flightChoiceText(s.options.rosterFlight, s.flightNames);
    return flight.isEmpty() ? s.title : s.title + QStringLiteral(" - ") + flight;
}

QString rosterRoundLabel(const PrintSnapshot& s)
{
    // With 0 or 1 rounds there is no label; for example, rounds 3 and round 2 give "Round 2".
    return s.rounds < 2 ? QString() : QStringLiteral("Round %1").arg(s.round);
}

void layRosterFrame(report::Report& report, const PrintSnapshot& s, const RosterHeading& heading)
{
    // The page settings are filled before `printableWidth` is read below, so the width reflects
    // them.
    report.page.paper = report::Paper::Letter;
    report.page.orientation = report::Orientation::Portrait;
    report.page.margins = report::Margins::all(10);
    report.page.designDpi = 96;
    report.title = QStringLiteral("Tee Roster");
    const double width = report.page.printableWidth();
    // Each side keeps a logo-wide strip plus a 10 gap; for example, a width of 780 leaves 780 - 2
    // × 120 = 540 for the middle.
    const double middle = width - 2 * (kLogoWidth + 10);

    report::Band& header = report.pageHeader();
    // The height of 122 holds the title, which ends at 116, and the rule at 120.
    header.height = 122;
    auto& logo = header.addImage(QStringLiteral("Logo"), {0, 0, kLogoWidth, 80}, {}, report::ImageFit::KeepAspect);
    report::SetReportLogo(logo, s.useSponsor, s.facility);
    // The club name starts at 14 points and is shrunk no lower than 8 to fit the middle width.
    header.addText(QStringLiteral("Club1"), {kLogoWidth + 10, 0, middle, 24}, s.facility.clubName1,
                   ReportFont::arial(14, true), Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(8, 14, middle);
    header.addText(QStringLiteral("Club2"), {kLogoWidth + 10, 24, middle, 20}, s.facility.clubName2,
                   ReportFont::arial(11), Qt::AlignHCenter | Qt::AlignTop)
        .fitFont(8, 11, middle);
    header.addText(QStringLiteral("Caption"), {kLogoWidth + 10, 46, middle, 26}, QStringLiteral("Tee Roster"),
                   ReportFont::arial(16, true), Qt::AlignHCenter | Qt::AlignTop);
    // The round label sits in the right-hand strip, on the caption's row.
    auto& round = header.addText(QStringLiteral("Round"), {width - kLogoWidth, 46, kLogoWidth, 24}, heading.roundLabel,
                                 ReportFont::arial(12, true), Qt::AlignRight | Qt::AlignTop);
    round.visible = !heading.roundLabel.isEmpty();
    header.addText(QStringLiteral("Title"), {0, 82, width, 34}, rosterTitle(s),
                   ReportFont::arial(heading.titleMaxPoints, true), Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(10, heading.titleMaxPoints, width);
    header.addLine(QStringLiteral("HeaderRule"), {0, 120, width, 120}, 1);

    report::Band& footer = report.pageFooter();
    // With a sponsor there are three 22-high boxes at y 2, 26 and 50, ending at 72. Without one,
    // only the page number is shown (2 + 20).
    footer.height = s.useSponsor ? 74 : 24;
    footer.addPageNumber(QStringLiteral("Page"), {width - 120, 2, 120, 20}, heading.pageFormat, ReportFont::arial(9),
                         Qt::AlignRight | Qt::AlignTop);
    if (!s.useSponsor)
        return;
    // The right 140 is kept clear: the page number takes the last 120, leaving a 20 gap.
    const double boxWidth = width - 140;
    const struct
    {
        const char* name;
        QString text;
        double y;
    } boxes[] = {{"Sponsor", s.facility.sponsoredBy(), 2},
                 {"Blip1", s.facility.sponsorBlip1, 26},
                 {"Blip2", s.facility.sponsorBlip2, 50}};
    for (const auto& box : boxes) {
        // A blank or whitespace-only line drops both its frame and its text but keeps its y slot,
        // so the later boxes do not move up.
        if (box.text.trimmed().isEmpty())
            continue;
        footer.addFrame(QString::fromLatin1(box.name) + QStringLiteral("Box"), {0, box.y, boxWidth, 22}, 1);
        // The text is inset 4 from the frame's sides and 2 from its top.
        footer.addText(QString::fromLatin1(box.name), {4, box.y + 2, boxWidth - 8, 18}, box.text,
                       ReportFont::arial(10, true), Qt::AlignHCenter | Qt::AlignTop)
            .fitFont(6, 10, boxWidth - 8);
    }
}

} // namespace pinvale::teesheet
