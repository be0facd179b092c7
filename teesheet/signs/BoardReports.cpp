/*
 * Builds the two sign reports from a print snapshot. TQRBoard takes its entries from boardEntries
 * and its measures from boardGeometry. It lays out one detail band with the name, handicap, box
 * lines and tier line. A beforePrint hook then fills that band from the entry matching each record
 * number and sets its colours, frame sides and page breaks. TQRBanform uses only the paper and
 * orientation from boardGeometry and builds one band with a logo and a fitted title. Each
 * constructor sets the record count last.
 */
#include "teesheet/signs/BoardReports.h"

#include "core/report/ReportBranding.h"
#include "core/util/FontStyleCode.h"
#include "core/util/WindowsColour.h"
#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/PrintNodes.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

report::Margins boardMargins()
{
    return {12.7, 6.35, 12.7, 6.35};
}

} // namespace

report::ReportFont boardReportFont(const BoardFont& font, int points)
{
    const FontStyles styles = StyleCodeToFontStyles(font.style);
    // An empty font name falls back to Arial, and underline is always off.
    return {font.name.isEmpty() ? QStringLiteral("Arial") : font.name, double(points),
            styles.testFlag(FontStyle::Bold), styles.testFlag(FontStyle::Italic), false};
}

QString titleFlightText(const PrintSnapshot& s)
{
    // A choice of zero or below prints the snapshot's title. Choices above 16 get an empty text
    // from flightChoiceText.
    return s.options.titleFlight <= 0 ? s.title : flightChoiceText(s.options.titleFlight, s.flightNames);
}

TQRBoard::TQRBoard(const PrintSnapshot& s) : m_entries(boardEntries(s))
{
    // This indexes 0-4 into the settings' per-team-size arrays, using the real team size.
    const std::size_t teamSize = std::size_t(std::clamp(s.playersPerTeam, 1, 5) - 1);
    const TeeSheetPrintSettings& settings = s.settings;
    const int ppt = boardPlayersPerTeam(s);
    // A per-team-size board size of zero or less falls back to the board font's own size.
    const int size = settings.boardSizes[teamSize] > 0 ? settings.boardSizes[teamSize] : settings.board.size;
    // The geometry gets ppt, which is 1 with Captains Only, while the paper choice follows the
    // real team size.
    m_geometry = boardGeometry({.paperChoice = settings.paper[teamSize],
                                .fontSize = size,
                                .playersPerTeam = ppt,
                                .boxes = settings.boxCount,
                                .highBoxHeight = s.options.highBoxHeight,
                                .letters = s.options.letters,
                                .showHandicaps = s.options.showHandicaps});
    const BoardGeometry& g = m_geometry;
    m_report.page.paper = g.paper;
    m_report.page.orientation = g.orientation;
    m_report.page.margins = boardMargins();
    m_report.page.designDpi = kBoardDpi;
    m_report.title = titleFlightText(s);

    // The grid width is clamped to 1-4 and one is added, so every rule is 2 to 5 wide.
    const double rule = std::clamp(settings.gridWidth, 1, 4) + 1;
    const QColor grid = fromWindowsColour(settings.gridColour);
    const QColor first = fromWindowsColour(settings.board.colour);
    const QColor second = fromWindowsColour(settings.secondColour);

    report::Band& row = m_report.detail();
    row.height = g.rowHeight;
    row.frame = {true, true, true, true, rule, grid};
    report::TextItem* name = &row.addText(QStringLiteral("Name"), {10, double(g.nameTop), double(g.nameWidth - 10),
                                                                   double(g.rowHeight - g.nameTop)},
                                          {}, boardReportFont(settings.board, g.fontSize));
    // A name too long for its box even at the smallest size ends short of the handicap and the score boxes.
    name->fitFont(16, std::max(16, g.fontSize), g.nameWidth - 10).elideWhereItCannotFit();
    const double handicapWidth = 1.8 * g.handicapHeight;
    report::TextItem* handicap =
        &row.addText(QStringLiteral("Handicap"), {double(g.handicapLeft), double(g.handicapTop), handicapWidth,
                                                  double(g.handicapHeight) * 1.3},
                     {}, boardReportFont(settings.board, g.fontSize / 2));
    // The handicap always prints in the first colour. Only names alternate.
    handicap->color = first;
    for (std::size_t k = 0; k < g.lineX.size(); ++k)
        if (g.lineShown[k])
            row.addLine(QStringLiteral("BoxLine%1").arg(k), {double(g.lineX[k]), 0, double(g.lineX[k]),
                                                             double(g.boxLineHeight)},
                        rule, grid);
    report::LineItem* tier = &row.addLine(QStringLiteral("TierLine"), {double(g.boxLeft), double(g.tierLineY),
                                                                        double(g.tierLineEnd), double(g.tierLineY)},
                                          rule, grid);
    const bool showHandicaps = s.options.showHandicaps;
    // The copy capture copies the geometry, ppt and the item pointers into the hook. m_entries and
    // m_report are reached through this, so the board must outlive any run; its copying is
    // deleted.
    row.beforePrint = [=, this](report::Band& band) {
        // Record numbers count from 1, so n - 1 indexes m_entries. The record count below keeps n
        // inside the vector.
        const int n = m_report.run()->recordNumber();
        const BoardEntry& entry = m_entries[std::size_t(n - 1)];
        const bool blank = isBlankEntry(entry);
        name->visible = !blank;
        name->text = entry.name;
        handicap->visible = !blank && showHandicaps;
        handicap->text = entry.handicap;
        // Names of a team's further players take turns between the two colours.
        int sinceCaptain = 0;
        // This counts the entries back to the nearest captain, including this one. A captain gets
        // 0, its second player 1 (second colour) and its third player 2 (first colour).
        for (int k = n - 1; k >= 0 && m_entries[std::size_t(k)].kind != BoardEntry::Kind::Captain; --k)
            ++sinceCaptain;
        name->color = entry.kind == BoardEntry::Kind::Captain || sinceCaptain % 2 == 0 ? first : second;
        tier->visible = g.twoTiers && tierLineOn(n, ppt);
        // Only captains draw a top rule, so a team's players join their captain's row. For teams
        // of two or more, the Last entry draws no bottom side.
        band.frame.top = entry.kind != BoardEntry::Kind::Captain;
        band.frame.bottom = !(entry.kind == BoardEntry::Kind::Last && ppt >= 2);
        // A page break follows this band when the next entry's page differs. The final entry never
        // breaks.
        band.newPageAfter = n < int(m_entries.size()) && m_entries[std::size_t(n)].page != entry.page;
        return true;
    };
    // The detail band prints once per entry.
    m_report.setRecordCount(int(m_entries.size()));
}

TQRBanform::TQRBanform(const PrintSnapshot& s)
{
    const TeeSheetPrintSettings& settings = s.settings;
    const std::size_t teamSize = std::size_t(std::clamp(s.playersPerTeam, 1, 5) - 1);
    // Only the paper choice is passed, so the other inputs take their defaults. Only paper and
    // orientation are read from the result.
    const int choice = std::clamp(settings.paper[teamSize], 0, 5);
    const BoardGeometry paper = boardGeometry({.paperChoice = choice});
    m_report.page.paper = paper.paper;
    m_report.page.orientation = paper.orientation;
    m_report.page.margins = report::Margins::all(12.7);
    m_report.page.designDpi = kBoardDpi;
    // Banner text made only of spaces falls back to the title or flight. Any other banner text is
    // used untrimmed.
    const QString text = s.options.bannerText.trimmed().isEmpty() ? titleFlightText(s) : s.options.bannerText;
    m_report.title = text;

    const double width = m_report.page.printableWidth();
    // Example: a banner height of 3 gives 285 pixels, a logo 235 high and 293.75 wide.
    const double height = std::clamp(settings.bannerHeight, 2, 5) * kPixelsPerBannerInch;
    const double logoHeight = height - 50;
    const double logoWidth = 1.25 * logoHeight;

    report::Band& band = m_report.detail();
    band.height = height;
    band.frame = report::BandFrame::box(std::clamp(settings.gridWidth, 1, 4) + 1,
                                        fromWindowsColour(settings.gridColour));
    auto& logo = band.addImage(QStringLiteral("Logo"), {10, 25, logoWidth, logoHeight}, {},
                               report::ImageFit::KeepAspectCentered);
    report::SetReportLogo(logo, s.useSponsor, s.facility);
    // The text starts 30 pixels right of the logo's width and is 60 narrower than the rest of the
    // printable width.
    const double textWidth = width - logoWidth - 60;
    // The banner font is at least 10 points, and fitFont can shrink it to 10.
    const int maxPoints = std::max(10, settings.banner.size);
    auto& title = band.addText(QStringLiteral("Banner"), {logoWidth + 30, 0, textWidth, height}, text,
                               boardReportFont(settings.banner, maxPoints), Qt::AlignCenter);
    title.fitFont(10, maxPoints, textWidth);
    title.color = fromWindowsColour(settings.banner.colour);
    // One record prints exactly one banner band.
    m_report.setRecordCount(1);
}

} // namespace pinvale::teesheet
