// The hole-by-hole report's page model and its PDF.
#include "core/report/ReportBranding.h"
#include "core/report/ReportExport.h"
#include "scoring/entry/HoleByHoleReport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::report;
using namespace pinvale::scoring;

namespace {

// Players of teams of `sizes` players, each with the rows of the view (kinds), then the team's row.
std::vector<GridRow> teams(const std::vector<int>& sizes, const std::vector<int>& kinds)
{
    // Player ids run on across teams from 1, so the second team's first player is id 3 when the
    // first team has two; each player gives one row per entry of kinds, and each team ends with
    // its own row.
    std::vector<GridRow> rows;
    int id = 1;
    for (std::size_t t = 0; t < sizes.size(); ++t) {
        for (int p = 0; p < sizes[t]; ++p, ++id) {
            for (int kind : kinds) {
                GridRow r;
                r.playerId = id;
                r.kind = kind;
                r.gameTeam = int(t) + 1;
                r.zname = QStringLiteral("Player%1, P").arg(id);
                // Kind 0 prints the player's name, kind 1 an indented "Net" and kind 2 an indented
                // "50% Net", as the grid lists them under the gross row.
                r.theName = kind == 0 ? r.zname : kind == 1 ? QStringLiteral("     Net") : QStringLiteral("     50% Net");
                r.hdcp = kind == 2 ? 6 : 12;
                // Hole 1 scores 4 + id % 5 and every other hole 4, one less on net rows: player
                // 1's gross card starts 5, 4, 4, which the PDF test looks for after his handicap
                // of 12.
                for (int h = 0; h < 18; ++h)
                    r.holes[static_cast<std::size_t>(h)] = 4 + (h == 0 ? id % 5 : 0) - (kind == 0 ? 0 : 1);
                // The nines and totals are fixed and do not follow the holes set above.
                r.out = 36;
                r.in = 36;
                r.total = 72;
                r.cumulative = 72;
                rows.push_back(r);
            }
        }
        // The team's row sets only its id of -99, its team flag, its game team and a total.
        GridRow team;
        team.playerId = -99;
        team.team = true;
        team.gameTeam = int(t) + 1;
        team.total = 140;
        rows.push_back(team);
    }
    return rows;
}

HoleByHoleContent content(std::vector<GridRow> rows, bool totalsOnly = false)
{
    HoleByHoleContent c;
    c.title = QStringLiteral("Spring Open - Main Event");
    c.roundLabel = QStringLiteral("Round 2");
    c.rows = std::move(rows);
    c.totalsOnly = totalsOnly;
    return c;
}

// The fill colour of each detail line and the texts of its name and handicap, in print order.
struct PrintedLine
{
    QColor fill;
    QString name;
    QString hdcp;
    int page = 0;
};

// A detail line starts at each Shape item of the detail band, its background, and the texts that
// follow it fill that line's name and handicap; so the shape must come before its texts in the
// page's items.
std::vector<PrintedLine> printedLines(const PageModel& model)
{
    std::vector<PrintedLine> lines;
    for (const Page& page : model.pages) {
        for (const PageItem& item : page.items) {
            // Title, heading and footer bands are left out, so only grid lines are counted.
            if (item.band != QStringLiteral("detail"))
                continue;
            if (item.kind == ReportItem::Kind::Shape)
                lines.push_back({item.fill, {}, {}, page.number});
            else if (item.name == QStringLiteral("thename"))
                lines.back().name = item.text;
            else if (item.name == QStringLiteral("HDCP"))
                lines.back().hdcp = item.text;
        }
    }
    return lines;
}

TEST(HoleByHoleReport, TitleHeadsColoursAndHandicaps)
{
    // Two players, each with a gross and a net row, and the team's row: five detail lines on one
    // page.
    Tqrscrrptfrm form(content(teams({2}, {0, 1})));
    const PageModel model = form.report().prepare();
    ASSERT_EQ(model.pageCount(), 1);
    const Page& page = model.pages.front();
    EXPECT_EQ(page.findItem("TitleLabel")->text, "Spring Open - Main Event");
    EXPECT_EQ(page.findItem("RoundLabel")->text, "Round 2");
    for (const char* head : {"Player", "hcp", "1", "9", "OUT", "10", "18", "IN", "TOT", "CUM"})
        EXPECT_NE(page.findText(head), nullptr) << head;

    const std::vector<PrintedLine> lines = printedLines(model);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].fill, QColor(Qt::white));
    EXPECT_EQ(lines[0].hdcp, "12");
    EXPECT_EQ(lines[1].fill, QColor(255, 255, 225));
    EXPECT_EQ(lines[1].name, "     Net");
    EXPECT_EQ(lines[1].hdcp, "") << "no handicap on a net row";
    EXPECT_EQ(lines[4].fill, QColor(216, 208, 200)) << "the team's row";

    // Gross rows only, so the last printed line is the team's row.
    Tqrscrrptfrm totals(content(teams({2}, {0}), true));
    EXPECT_EQ(printedLines(totals.report().prepare()).back().fill, QColor(Qt::white))
        << "no team colour in totals-only mode";
}

// Every team's rows print on one page.
void expectNoBlockSplit(const std::vector<GridRow>& rows, int expectedPages)
{
    // Each row must print as exactly one line, so that lines[i] is the line of rows[i].
    Tqrscrrptfrm form(content(rows));
    const PageModel model = form.report().prepare();
    EXPECT_EQ(model.pageCount(), expectedPages);
    const std::vector<PrintedLine> lines = printedLines(model);
    ASSERT_EQ(lines.size(), rows.size());
    std::map<int, int> pageOfTeam;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // emplace keeps the page where the team's first line printed; every later line of that
        // team must match it.
        const auto [at, added] = pageOfTeam.emplace(*rows[i].gameTeam, lines[i].page);
        EXPECT_EQ(at->second, lines[i].page) << "team " << *rows[i].gameTeam << " split";
    }
    for (const Page& page : model.pages)
        EXPECT_LE(page.bandCount("detail"), kHoleByHoleLinesPerPage);
}

// Each four-player block here is 4 × 3 + 1 = 13 lines; 26 fit in 38 and 39 do not, so the five
// blocks take pages of 2, 2 and 1.
TEST(HoleByHoleReport, TeamBlocksStayOnOnePage)
{
    // Foursomes with both net views: 13 lines a block, two blocks on a page of 38.
    expectNoBlockSplit(teams({4, 4, 4, 4, 4}, {0, 1, 2}), 3);
    // A three-player foursome among full ones: blocks of 13 and 10 lines.
    expectNoBlockSplit(teams({4, 3, 4, 4, 3, 4}, {0, 1}), 2);
    // Singles: 38 lines a page.
    expectNoBlockSplit(teams(std::vector<int>(40, 1), {0}), 3);
}

TEST(HoleByHoleReport, StartsAPageOnlyBeforeABlockThatDoesNotFit)
{
    // Three blocks of 13 lines: rows 0 to 25 fit on the first page, and the page start is marked
    // only on row 26, the third block's first row, and not on row 0.
    std::vector<GridRow> rows = teams({4, 4, 4}, {0, 1, 2});
    const std::vector<bool> starts = holeByHolePageStarts(rows);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), true), 1);
    EXPECT_TRUE(starts[26]) << "the third block of 13 lines";
}

TEST(HoleByHoleReport, SponsorOrClubHeaderAndFooterWithPageNumbers)
{
    FacilityLines lines;
    lines.clubName1 = "Pine Valley Club";
    lines.clubName2 = "Since 1921";
    lines.hasSponsor = true;
    lines.sponsorName1 = "Acme";
    lines.sponsorName2 = "Tools";
    lines.sponsorBlip1 = "Tools for golfers";
    lines.sponsorBlip2 = "Call 555-0100";

    // Twenty singles with gross and net rows, 3 lines a block and 60 in all, so the report runs to
    // a second page.
    HoleByHoleContent sponsored = content(teams(std::vector<int>(20, 1), {0, 1}));
    sponsored.useSponsor = true;
    Tqrscrrptfrm withSponsor(sponsored);
    bindReportBranding(withSponsor.report(), {true, 2}, lines);
    const PageModel model = withSponsor.report().prepare();
    ASSERT_EQ(model.pageCount(), 2);
    const Page& last = model.pages.back();
    EXPECT_EQ(last.findItem("HeaderFirst")->text, "Sponsored by Acme Tools");
    EXPECT_EQ(last.findItem("HeaderSecond")->text, "Tools for golfers");
    EXPECT_EQ(last.findItem("FooterFirst")->text, "Tools for golfers");
    EXPECT_EQ(last.findItem("FooterSecond")->text, "Call 555-0100");
    EXPECT_EQ(last.findItem("PageNumber")->text, "Page 2");

    // A report without useSponsor prints the club's lines in the footer and leaves the first
    // header line empty.
    Tqrscrrptfrm withClub(content(teams({1}, {0})));
    bindReportBranding(withClub.report(), {false, 2}, lines);
    const Page page = withClub.report().prepare().pages.front();
    EXPECT_EQ(page.findItem("HeaderFirst")->text, "");
    EXPECT_EQ(page.findItem("FooterFirst")->text, "Pine Valley Club");
    EXPECT_EQ(page.findItem("FooterSecond")->text, "Since 1921");
    EXPECT_EQ(page.findItem("PageNumber")->text, "Page 1");
}

// The PDF is read back as text by the external pdftotext tool; "-layout" keeps the columns in line
// and "-" writes the text to standard output.
TEST(HoleByHoleReport, PdfShowsTheTitleAndAPlayersHoles)
{
    Tqrscrrptfrm form(content(teams({2}, {0})));
    QTemporaryDir folder;
    const QString file = folder.filePath("holes.pdf");
    QString error;
    ASSERT_TRUE(exportPdf(form.report().prepare(), file, &error)) << error.toStdString();
    QProcess text;
    text.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(read.contains("Spring Open - Main Event")) << read.toStdString();
    EXPECT_TRUE(read.contains("Player1, P")) << read.toStdString();
    // The name, the handicap 12 and player 1's holes 5, 4, 4 on one line, only spaces between
    // them.
    EXPECT_TRUE(read.contains(QRegularExpression("Player1, P\\s+12\\s+5\\s+4\\s+4"))) << read.toStdString();
}

} // namespace
