// The header pair and logo of printouts: club or sponsor lines, the "*" and empty second line rules.
#include "core/report/Report.h"
#include "core/report/ReportBranding.h"
#include "core/report/ScreenHeader.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>

using namespace pinvale::report;

namespace {

// Builds an in-memory BMP filled with one colour, so the database rows can hold logos that are
// told apart only by their widths (30, 40 and 50 pixels in the database test).
QByteArray pictureBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP"); // logos are stored as bitmaps
    return bytes;
}

// A footer with the two header labels, as the result reports have it.
struct HeaderReport
{
    Report report;
    // Point at the items as added to this report's bands. The tests read the laid-out copies
    // through laid() and use these only to set up branding or to read the bound logo.
    TextItem* first;
    TextItem* second;
    ImageItem* logo;

    HeaderReport()
    {
        report.page.margins = Margins::all(10);
        Band& footer = report.pageFooter();
        footer.height = 80;
        first = &footer.addText(QStringLiteral("QRText1"), QRectF(0, 5, 700, 30), QStringLiteral("design"),
                                ReportFont::arial(12, true), Qt::AlignHCenter | Qt::AlignTop);
        second = &footer.addText(QStringLiteral("QRText2"), QRectF(0, 40, 700, 30), QStringLiteral("design"),
                                 ReportFont::arial(12, true), Qt::AlignHCenter | Qt::AlignTop);
        // The logo sits in the page header while both text labels sit in the footer, so branding
        // has to reach items in two different bands.
        logo = &report.pageHeader().addImage(QStringLiteral("logo"), QRectF(0, 0, 100, 80));
        report.pageHeader().height = 90;
        // The 680 is the width the fitted first line must keep within; the cases check it with a
        // small tolerance for fractional widths. The trailing {} leaves the last member
        // default-constructed.
        report.branding = {logo, first, second, 680, {}};
    }

    // Looks up a laid-out item by name on the first page only. A null result means the item did
    // not print, which is how the tests see that the second label was dropped.
    const PageItem* laid(const PageModel& model, const char* name) { return model.pages[0].findItem(name); }
};

// Both club lines and a present sponsor are always filled in, and only sponsorBlip1 changes
// between calls, because that line decides whether the second label prints and how large the first
// grows.
FacilityLines rows(const QString& blip1)
{
    FacilityLines lines;
    lines.clubName1 = QStringLiteral("Pinvale Golf Club");
    lines.clubName2 = QStringLiteral("Members' Tournament Office");
    lines.hasSponsor = true;
    lines.sponsorName1 = QStringLiteral("Fairway");
    lines.sponsorName2 = QStringLiteral("Hardware");
    lines.sponsorBlip1 = blip1;
    return lines;
}

} // namespace

TEST(ReportHeader, HeaderPairRules)
{
    struct Case
    {
        const char* what;
        bool useSponsor;
        QString blip1;
        QString firstText;
        QString secondText; // empty: the second label does not print
        int maxFitted;      // 0: the design's font
    };
    // Without the sponsor flag the club pair prints whatever blip1 holds. With it, the first line
    // becomes "Sponsored by" plus both sponsor names, and blip1 is the second line. When blip1 is
    // "*" or empty, the second label is dropped and the first is enlarged up to 26 or 20 points.
    const Case cases[] = {
        {"club lines in the design's fonts", false, "Hardware since 1950", "Pinvale Golf Club",
         "Members' Tournament Office", 0},
        {"club lines whatever the sponsor says", false, "*", "Pinvale Golf Club", "Members' Tournament Office", 0},
        {"sponsor lines", true, "Hardware since 1950", "Sponsored by Fairway Hardware", "Hardware since 1950", 0},
        {"a star prints the first line alone up to 26 points", true, "*", "Sponsored by Fairway Hardware", {}, 26},
        {"an empty second line prints the first alone up to 20 points", true, {}, "Sponsored by Fairway Hardware",
         {}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeaderReport r;
        // Only the sponsor flag varies per case; every case binds the same facility lines apart
        // from blip1.
        bindReportBranding(r.report, {c.useSponsor, 3}, rows(c.blip1));
        const PageModel model = r.report.prepare();
        const PageItem* first = r.laid(model, "QRText1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text, c.firstText);
        const PageItem* second = r.laid(model, "QRText2");
        // An empty expected second text means the label must be absent from the page, not printed
        // blank.
        if (c.secondText.isEmpty()) {
            EXPECT_EQ(second, nullptr);
        } else {
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->text, c.secondText);
        }
        // A zero limit means the first label keeps the 12-point bold font given in HeaderReport.
        if (c.maxFitted == 0) {
            EXPECT_EQ(first->font.pointSize, 12);
        } else {
            // A short line has room to grow to the largest size.
            EXPECT_EQ(first->font.pointSize, c.maxFitted);
            // 680.01 rather than 680 allows for rounding in the measured width.
            EXPECT_LE(first->rect.width(), 680.01);
        }
    }
}

// The long second sponsor name makes "Sponsored by ..." too wide for 680 at 26 points, so the size
// must shrink, but it is expected to stay at 10 points or more.
TEST(ReportHeader, ALongStarredLineIsFittedToTheWidth)
{
    HeaderReport r;
    FacilityLines lines = rows(QStringLiteral("*"));
    lines.sponsorName2 = QStringLiteral("Hardware, Garden Centre, Nursery and Landscaping Supplies of Pinvale");
    bindReportBranding(r.report, {true, 3}, lines);
    const PageModel model = r.report.prepare();
    const PageItem* first = r.laid(model, "QRText1");
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->font.pointSize, 10);
    EXPECT_LT(first->font.pointSize, 26);
    EXPECT_LE(first->rect.width(), 680.01);
}

// A first run with a starred sponsor hides the second label and enlarges the first. The second,
// club-only run on the same report must undo both, so binding cannot leave the earlier sizes or
// visibility behind.
TEST(ReportHeader, ASecondRunWithTwoLinesPrintsBothAgainInTheDesignFonts)
{
    HeaderReport r;
    bindReportBranding(r.report, {true, 3}, rows(QStringLiteral("*")));
    r.report.prepare();
    bindReportBranding(r.report, {false, 3}, rows(QStringLiteral("*")));
    const PageModel model = r.report.prepare();
    EXPECT_EQ(r.laid(model, "QRText1")->font.pointSize, 12);
    EXPECT_NE(r.laid(model, "QRText2"), nullptr);
}

TEST(ReportHeader, ReportsMayOfferTheirOwnPairs)
{
    HeaderReport r;
    // The club's two lines joined, and "*" so that they print alone in a larger size.
    r.report.branding.lines = [](const FacilityLines& f) {
        // Four strings: the two club lines, then the two sponsor lines. Putting "*" second makes
        // the club pair print as one enlarged line, just as a starred sponsor does.
        return HeaderLines{f.clubName1 + u' ' + f.clubName2, QStringLiteral("*"), f.sponsoredBy(), f.sponsorBlip1};
    };
    // Empty blip1 and no sponsor flag: the result rests only on the custom lines returned above.
    bindReportBranding(r.report, {false, 0}, rows({}));
    const PageModel model = r.report.prepare();
    EXPECT_EQ(r.laid(model, "QRText1")->text, "Pinvale Golf Club Members' Tournament Office");
    EXPECT_EQ(r.laid(model, "QRText2"), nullptr);
}

TEST(ReportHeader, LinesAndLogosComeFromTheClubAndTheCurrentSponsorRows)
{
    pinvale::test::TestDatabase db;
    // Rows 2 and 3 are sponsor rows, each with its own logo. The test reads with sponsor id 3 and
    // then with an id that names no row.
    ASSERT_TRUE(db.exec("INSERT INTO FACILITY (FACILID, NAME1, NAME2, LOGO) VALUES (1, 'Pinvale GC', 'Est. 1921', ?)",
                        {pictureBytes(30, 20)}))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.exec("INSERT INTO FACILITY (FACILID, NAME1, NAME2, BLIP1, LOGO) VALUES (2, 'First', 'Sponsor', "
                        "'Ad one', ?)",
                        {pictureBytes(40, 20)}));
    ASSERT_TRUE(db.exec("INSERT INTO FACILITY (FACILID, NAME1, NAME2, BLIP1, BLIP2, LOGO) VALUES (3, 'Fairway', "
                        "'Hardware', '*', 'Ad two', ?)",
                        {pictureBytes(50, 20)}));

    // Sponsor id 3: the club lines come from row 1 and the sponsor lines, blips and logo from row
    // 3.
    const FacilityLines lines = readFacilityLines(db.dm(), 3);
    EXPECT_EQ(lines.clubName1, "Pinvale GC");
    EXPECT_EQ(lines.clubName2, "Est. 1921");
    EXPECT_EQ(lines.sponsoredBy(), "Sponsored by Fairway Hardware");
    EXPECT_EQ(lines.sponsorBlip1, "*");
    EXPECT_EQ(lines.sponsorBlip2, "Ad two");

    HeaderReport r;
    bindReportBranding(r.report, {true, 3}, lines);
    // Width 50 is row 3's picture and 30 is row 1's, so binding takes the sponsor's logo with the
    // flag set and the club's without it.
    EXPECT_EQ(r.logo->image.width(), 50);
    bindReportBranding(r.report, {false, 3}, lines);
    EXPECT_EQ(r.logo->image.width(), 30);

    // A sponsor id that names no sponsor row: the first sponsor row stands in.
    const FacilityLines fallback = readFacilityLines(db.dm(), 0);
    EXPECT_TRUE(fallback.hasSponsor);
    EXPECT_EQ(fallback.sponsorName1, "First");
    // Width 40 is row 2's picture: the fallback sponsor brings its own logo along.
    EXPECT_EQ(logoPicture(fallback.sponsorLogo).width(), 40);
}

TEST(ReportHeader, WithoutFacilityRowsTheLinesAndLogoAreEmpty)
{
    pinvale::test::TestDatabase db;
    // An empty database with sponsor id 2: nothing is found, and the reader is expected to return
    // empty lines rather than fail.
    const FacilityLines lines = readFacilityLines(db.dm(), 2);
    EXPECT_TRUE(lines.clubName1.isEmpty());
    EXPECT_FALSE(lines.hasSponsor);
    HeaderReport r;
    bindReportBranding(r.report, {false, 0}, lines);
    EXPECT_TRUE(r.logo->image.isNull());
    const PageModel model = r.report.prepare();
    // Even with no data and no logo, the report still lays out its single page.
    EXPECT_EQ(model.pageCount(), 1);
    EXPECT_EQ(r.laid(model, "QRText2"), nullptr); // empty second line
}

TEST(ScreenHeader, FilledLabelsAreFittedAndCentredEmptyOnesHidden)
{
    QWidget board;
    board.resize(1000, 200);
    QLabel first(&board);
    QLabel second(&board);
    first.move(0, 10);
    second.move(0, 90);
    // The club's second line is empty, so the club pair has only one line to show. The sponsor
    // pair has both lines.
    HeaderLines lines{QStringLiteral("Pinvale GC"), QString(), QStringLiteral("Sponsored by Fairway Hardware"),
                      QStringLiteral("Ad one")};
    board.show();

    // With the sponsor flag off the club pair is used. The text gains one space on each side, and
    // the empty second line hides its label instead of showing it blank.
    SetScreenHeader(false, first, second, lines, 800);
    EXPECT_EQ(first.text(), " Pinvale GC ");
    EXPECT_FALSE(first.isHidden());
    EXPECT_TRUE(second.isHidden());
    EXPECT_GE(first.font().pointSize(), 10);
    EXPECT_LE(first.font().pointSize(), 46);
    EXPECT_LE(first.width(), 800);
    // Centred within the 800-wide area given, not within the 1000-wide board: x is about 400 minus
    // half the label width.
    EXPECT_NEAR(first.x(), 800 / 2 - first.width() / 2, 1);
    // Fitting moves a label only sideways; its design y of 10 is kept.
    EXPECT_EQ(first.y(), 10);

    // The same labels are reused with the sponsor flag on. The second label must show again,
    // carrying blip1 "Ad one".
    SetScreenHeader(true, first, second, lines, 800);
    EXPECT_EQ(second.text(), " Ad one ");
    EXPECT_FALSE(second.isHidden());
    EXPECT_EQ(second.font().pointSize(), 46); // a short line grows to the largest size
}
