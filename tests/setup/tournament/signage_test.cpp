// The signage report: two signs or one sign-up sheet, its lines, names and logo, and its PDF.
#include "core/report/ReportBranding.h"
#include "core/report/ReportExport.h"
#include "core/shell/ScreenContext.h"
#include "setup/tournament/SignagePrint.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/SqlRows.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Builds sign data with fixed club and tournament names. The players-per-team value defaults to 2.
SignageData signs(SignKind kind, int ppt = 2)
{
    return {.kind = kind, .clubName1 = "Pinvale", .clubName2 = "Golf Club", .tournamentName = "Club Championship",
            .ppt = ppt};
}

QStringList textsNamed(const report::Page& page, const QString& name)
{
    // Collects the text of every page item with this name, in itemsNamed order. The list is empty
    // when there is none.
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

std::vector<double> penWidths(const report::Page& page, const QString& name)
{
    std::vector<double> widths;
    for (const report::PageItem* item : page.itemsNamed(name))
        widths.push_back(item->penWidth);
    return widths;
}

// Encodes a solid picture, `width` wide and 20 high, as PNG. The tests tell the club and sponsor
// logos apart by their widths.
QByteArray pictureBytes(int width, const QColor& colour)
{
    QImage picture(width, 20, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

TEST(Signage, ClosestToPinPrintsTwoIdenticalSignsOfFifteenLines)
{
    TQRSignage signage(signs(SignKind::ClosestToPin));
    const report::PageModel pages = signage.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    EXPECT_EQ(page.paper, report::Paper::Letter);
    EXPECT_EQ(page.orientation, report::Orientation::Portrait);
    // Every item appears once on the left sign and once, with the "R" suffix, on the right. Each
    // sign has fifteen write-in lines of pen width 3 and no name boxes.
    for (const QString& suffix : {QString(), QStringLiteral("R")}) {
        EXPECT_EQ(textsNamed(page, "ClubName1" + suffix), QStringList{"Pinvale"});
        EXPECT_EQ(textsNamed(page, "ClubName2" + suffix), QStringList{"Golf Club"});
        EXPECT_EQ(textsNamed(page, "Tournament" + suffix), QStringList{"Club Championship"});
        EXPECT_EQ(textsNamed(page, "SignTitle" + suffix), QStringList{"Closest to Pin"});
        EXPECT_EQ(penWidths(page, "WriteIn" + suffix), std::vector<double>(15, 3.0));
    }
    EXPECT_TRUE(page.itemsNamed("Box").empty());
    EXPECT_TRUE(page.itemsNamed("BoxR").empty());
    // Each title centred on its half: 0..313 and 408..721 from the logo's edge.
    const double edge = page.findItem("Logo")->rect.left();
    // Each half is 313 wide, so its centre lies 313 / 2 = 156.5 from the start of that half. The
    // right half starts at 408.
    EXPECT_DOUBLE_EQ(page.findItem("SignTitle")->rect.center().x() - edge, 156.5);
    EXPECT_DOUBLE_EQ(page.findItem("SignTitleR")->rect.center().x() - edge, 408 + 156.5);

    EXPECT_EQ(textsNamed(TQRSignage(signs(SignKind::LongestDrive)).prepare().pages.front(), "SignTitleR"),
              QStringList{"Longest Drive"});
}

TEST(Signage, ASheetForThreePlayerTeamsDrawsEveryThirdLineHeavyUnderOneWideHeader)
{
    TQRSignage sheet(signs(SignKind::SignUpSheet, 3));
    // A sign-up sheet has `sign` 0.
    EXPECT_EQ(sheet.sign, 0);
    const report::Page page = sheet.prepare().pages.front();
    std::vector<double> expected;
    for (int line = 1; line <= 15; ++line)
        expected.push_back(line % 3 == 0 ? 3 : 1);
    EXPECT_EQ(penWidths(page, "WriteIn"), expected);
    // Eight name boxes on each of the fifteen lines, counted across both box names: 120.
    EXPECT_EQ(page.itemsNamed("Box").size() + page.itemsNamed("BoxR").size(), 8u * 15);
    // A sheet has only one band, so none of the right sign's items are created.
    for (const char* hidden : {"TournamentR", "SignTitleR", "ClubName1R", "ClubName2R", "LogoR"})
        EXPECT_EQ(page.findItem(hidden), nullptr) << hidden;
    EXPECT_EQ(textsNamed(page, "SignTitle"), QStringList{"Sign Up Sheet"});
    EXPECT_DOUBLE_EQ(page.findItem("SignTitle")->rect.center().x() - page.findItem("Logo")->rect.left(), 360)
        << "centred across the band";

    const report::Page noTeams = TQRSignage(signs(SignKind::SignUpSheet, 0)).prepare().pages.front();
    // A team size of 0 gives the same result as 1: every line number is a multiple of 1, so every
    // line is heavy.
    EXPECT_EQ(penWidths(noTeams, "WriteIn"), std::vector<double>(15, 3.0)) << "a team size below 1 counts as 1";
}

TEST(Signage, UnderUseSponsorTheLogoIsTheSponsorsAndTheNamesStayTheClubs)
{
    report::FacilityLines lines;
    lines.clubName1 = "Pinvale";
    lines.clubLogo = pictureBytes(30, Qt::green);
    lines.hasSponsor = true;
    lines.sponsorName1 = "Fairway";
    lines.sponsorLogo = pictureBytes(50, Qt::blue);
    TQRSignage signage(signs(SignKind::ClosestToPin));
    report::bindReportBranding(signage.report(), {true, 2}, lines);
    const report::Page page = signage.prepare().pages.front();
    // The club's picture is 30 wide and the sponsor's 50, so a width of 50 on both signs shows the
    // sponsor's logo is used.
    EXPECT_EQ(page.findItem("Logo")->image.width(), 50);
    EXPECT_EQ(page.findItem("LogoR")->image.width(), 50);
    EXPECT_EQ(textsNamed(page, "ClubName1R"), QStringList{"Pinvale"});
}

TEST(Signage, TheEditorsTournamentAndTheClubRowFillTheSigns)
{
    test::TestDatabase db;
    test::run(db, "INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')");
    SettingsFields settings;
    RunSwitches switches;
    ScreenContext context(db.dm(), settings, switches);
    test::FakeCurrentTournament tournament;
    tournament.state.LB_Event = "Spring Open";
    tournament.state.playersPerTeam = 4;
    context.setCurrentTournament(&tournament);
    // The club names come from the FACILITY row, and the tournament name and team size come from
    // the current tournament.
    const SignageData data = signageData(context, SignKind::SignUpSheet);
    EXPECT_EQ(data.clubName1, "Pinvale");
    EXPECT_EQ(data.clubName2, "Golf Club");
    EXPECT_EQ(data.tournamentName, "Spring Open");
    EXPECT_EQ(data.ppt, 4);
    // The fake tournament is destroyed before the context, so the context's pointer to it is
    // cleared first.
    context.setCurrentTournament(nullptr);
}

TEST(Signage, RenderedPdfReadsBackBothSigns)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("signs.pdf");
    QString error;
    ASSERT_TRUE(report::exportPdf(TQRSignage(signs(SignKind::LongestDrive)).prepare(), file, &error))
        << error.toStdString();
    QProcess pdftotext;
    // This needs pdftotext on the PATH. "-layout" keeps the page arrangement, "-" writes the text
    // to standard output, and the wait is at most 30 seconds.
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Two of each text, one per sign.
    EXPECT_EQ(text.count("Longest Drive"), 2) << text.toStdString();
    EXPECT_EQ(text.count("Club Championship"), 2);
    EXPECT_EQ(text.count("Pinvale"), 2);
}

} // namespace
} // namespace pinvale
