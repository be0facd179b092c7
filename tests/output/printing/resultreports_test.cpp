// The result report forms laid out into page models: the listing's columns, signs, marks and breaks, the
// compressed listing, the payout list, the skins tree's columns, the league and calcutta pages and the
// certificates with their numbers.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportServices.h"
#include "core/report/ReportBranding.h"
#include "core/report/ReportExport.h"
#include "core/report/TextMeasure.h"
#include "output/printing/ResultsPrintingSession.h"
#include "output/printing/TQRLeagRnd.h"
#include "output/printing/TQRgridfrm.h"
#include "output/printing/TQRskinsfrm.h"
#include "output/printing/TqrCOMPResultsReportFrm.h"
#include "output/printing/TqrCalcuttaFrm.h"
#include "output/printing/TqrResultsReportFrm.h"
#include "output/printing/Tqrgiftform.h"
#include "tests/output/printing/PrintingFixtures.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace pinvale::output {
namespace {

using report::Page;
using report::PageModel;

// Collects the text of every item with the given name on one page, in page order. The model
// overload concatenates these page by page.
QStringList textsNamed(const Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

QStringList textsNamed(const PageModel& model, const QString& name)
{
    QStringList texts;
    for (const Page& page : model.pages)
        texts << textsNamed(page, name);
    return texts;
}

// By default, one round, round 1, is finished.
ListingInput listing(std::vector<mnObj> tl, int st_rnd = 1, int rndsfin = 1)
{
    ListingInput input;
    input.lines = std::move(tl);
    input.title = "Spring Open";
    input.st_rnd = st_rnd;
    input.rndsfin = rndsfin;
    return input;
}

// The shown rounds run from st_rnd for rndsfin rounds: st_rnd 3 with rndsfin 2 shows Round 3 and
// Round 4 only.
TEST(ResultsListing, OnlyTheFinishedRoundsOfTheGameShow)
{
    TqrResultsReportFrm form(listing(fixture::lines(2, 1), 1, 1));
    const PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const Page& page = pages.pages[0];
    EXPECT_TRUE(page.findText("Round 1"));
    EXPECT_FALSE(page.findText("Round 2"));
    EXPECT_TRUE(page.findText("Results"));
    EXPECT_TRUE(page.findText("Spring Open"));
    EXPECT_TRUE(page.findText("Main Event"));

    TqrResultsReportFrm later(listing(fixture::lines(2, 1), 3, 2));
    const Page laterPage = later.prepare().pages.at(0);
    EXPECT_FALSE(laterPage.findText("Round 2"));
    EXPECT_TRUE(laterPage.findText("Round 3"));
    EXPECT_TRUE(laterPage.findText("Round 4"));
    EXPECT_FALSE(laterPage.findText("Round 5"));
}

// negateScores flips round scores and the score inside the place text: "2(-3)" prints as "2(+3)".
// A line carrying the DNF mark keeps its place text "DNF(x)", and its round prints empty. A place
// text without a score, "3", is unchanged. Places are trimmed because they are padded.
TEST(ResultsListing, NegatedScoresTurnRoundsAndPlaceTextAroundButNotMarks)
{
    std::vector<mnObj> tl = fixture::lines(3, 1);
    tl[0].total = -3;
    tl[0].rtot[0] = -3;
    tl[0].placestr = "2(-3)";
    tl[1].total = results::DNF_MARK;
    tl[1].rtot[0] = results::DNF_MARK;
    tl[1].placestr = "DNF(x)";
    tl[2].placestr = "3";
    tl[2].total = 5;
    ListingInput input = listing(tl);
    input.options.negateScores = true;
    TqrResultsReportFrm form(input);
    const Page page = form.prepare().pages.at(0);

    const QStringList places = textsNamed(page, "Place");
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[0].trimmed(), "2(+3)");
    EXPECT_EQ(places[1].trimmed(), "DNF(x)");
    EXPECT_EQ(places[2].trimmed(), "3");
    const QStringList rounds = textsNamed(page, "Round1");
    EXPECT_EQ(rounds[0].trimmed(), "+3");
    // The DNF round must be exactly empty, not padded.
    EXPECT_EQ(rounds[1], "");
}

// With parRelative, a round at par prints exactly "  E", with two leading spaces. A positive round
// gets a "+".
TEST(ResultsListing, ParRelativeTotalsPrintEvenAsE)
{
    std::vector<mnObj> tl = fixture::lines(2, 1);
    tl[0].rtot[0] = 0;
    tl[1].rtot[0] = 4;
    ListingInput input = listing(tl);
    input.parRelative = true;
    TqrResultsReportFrm form(input);
    const QStringList rounds = textsNamed(form.prepare(), "Round1");
    ASSERT_EQ(rounds.size(), 2);
    EXPECT_EQ(rounds[0], "  E");
    EXPECT_EQ(rounds[1].trimmed(), "+4");
}

// Only entry 1's two lines print. The listing ends at the first line without money, even though
// the last entry's lines are given 500 again.
TEST(ResultsListing, MoneyWinnersOnlyStopsAtTheFirstLineWithoutMoney)
{
    std::vector<mnObj> tl = fixture::lines(4, 2, 1);
    tl[6].pamount = tl[7].pamount = 500; // money again after a line without
    ListingInput input = listing(tl);
    input.options.moneyOnly = true;
    TqrResultsReportFrm form(input);
    EXPECT_EQ(textsNamed(form.prepare(), "Name"), (QStringList{"P1-1", "P1-2"}));
}

// excludeRemoved drops the removed P2-1. With moneyOnly, a removed line without money is passed
// over rather than ending the listing, so P3-1 still prints.
TEST(ResultsListing, RemovedEntriesArePassedOverWhenExcludedOrWithoutMoney)
{
    std::vector<mnObj> tl = fixture::lines(3, 1, 3);
    tl[1].rmvd = true;
    ListingInput input = listing(tl);
    input.options.excludeRemoved = true;
    EXPECT_EQ(textsNamed(TqrResultsReportFrm(input).prepare(), "Name"), (QStringList{"P1-1", "P3-1"}));

    tl[1].pamount = 0;
    input = listing(tl);
    input.options.moneyOnly = true; // removed lines kept, but one without money is passed over
    EXPECT_EQ(textsNamed(TqrResultsReportFrm(input).prepare(), "Name"), (QStringList{"P1-1", "P3-1"}));
}

// For a one-player entry, PlayerMoney stays empty and only EntryMoney shows the amount. For a
// pair, each player's line shows its share. Without dollars, the entry amount prints empty and the
// "Payout" heading is left out entirely.
TEST(ResultsListing, PlayerMoneyOnlyForEntriesOfSeveralPlayers)
{
    ListingInput single = listing(fixture::lines(1, 1, 1));
    EXPECT_EQ(textsNamed(TqrResultsReportFrm(single).prepare(), "PlayerMoney"), QStringList{""});
    EXPECT_EQ(textsNamed(TqrResultsReportFrm(single).prepare(), "EntryMoney"), QStringList{"10.00"});
    ListingInput pairs = listing(fixture::lines(1, 2, 1));
    EXPECT_EQ(textsNamed(TqrResultsReportFrm(pairs).prepare(), "PlayerMoney"), (QStringList{"10.00", "10.00"}));
    pairs.options.showDollars = false;
    const PageModel hidden = TqrResultsReportFrm(pairs).prepare();
    EXPECT_EQ(textsNamed(hidden, "EntryMoney"), QStringList{""});
    EXPECT_EQ(hidden.pages[0].findText("Payout"), nullptr);
}

// ppt gives the entries per page: 17 for 1 player, 11 for 2, 7 for 4. A ppt of 0 lays out like 1.
// Each case makes one entry more than fits, so page 2 must start with that entry's first player.
// Entries are counted by their "rrprnt" bands.
TEST(ResultsListing, EntriesBreakSoThatAPageKeepsThirtySixLines)
{
    struct Case
    {
        int ppt;
        int entriesPerPage;
    };
    for (const Case c : {Case{1, 17}, Case{2, 11}, Case{4, 7}, Case{0, 17}}) {
        SCOPED_TRACE(c.ppt);
        // The fixture needs at least one player per entry, so ppt 0 is built with one player and
        // then given ppt 0 on every line.
        const int ppt = std::max(1, c.ppt);
        std::vector<mnObj> tl = fixture::lines(c.entriesPerPage + 1, ppt);
        for (mnObj& m : tl)
            m.ppt = c.ppt;
        const PageModel pages = TqrResultsReportFrm(listing(tl)).prepare();
        ASSERT_EQ(pages.pageCount(), 2);
        EXPECT_EQ(pages.pages[0].bandCount("rrprnt"), c.entriesPerPage);
        EXPECT_EQ(textsNamed(pages.pages[1], "Name").front(), QString("P%1-1").arg(c.entriesPerPage + 1));
    }
}

// An empty line list gives a model with no page for both listing reports.
TEST(ResultsListing, AnEmptyListPreparesNoPage)
{
    EXPECT_TRUE(TqrResultsReportFrm(listing({})).prepare().isEmpty());
    EXPECT_TRUE(TqrCOMPResultsReportFrm(listing({})).prepare().isEmpty());
}

// 60 entries of 2 give 120 names across the pages. The first page's bands use columns 0 to 4. With
// moneyOnly, the compressed listing also ends at the first line without money. Unlike the full
// listing, it shows PlayerMoney for one-player entries.
TEST(CompressedListing, FlowsInFiveColumnsAndEndsAtTheFirstLineWithoutMoney)
{
    const PageModel all = TqrCOMPResultsReportFrm(listing(fixture::lines(60, 2))).prepare();
    ASSERT_GE(all.pageCount(), 1);
    int highestColumn = 0;
    for (const report::PlacedBand& band : all.pages[0].bands)
        highestColumn = std::max(highestColumn, band.column);
    EXPECT_EQ(highestColumn, 4);
    EXPECT_EQ(textsNamed(all, "Name").size(), 120);

    ListingInput money = listing(fixture::lines(5, 1, 2));
    money.options.moneyOnly = true;
    const PageModel paid = TqrCOMPResultsReportFrm(money).prepare();
    EXPECT_EQ(textsNamed(paid, "Name"), (QStringList{"P1-1", "P2-1"}));
    EXPECT_EQ(textsNamed(paid, "PlayerMoney"), (QStringList{"10.00", "10.00"})); // one-player entries too
}

// The heading is "Payout - " plus the filter caption, and just "Payout" when the caption is empty.
// A row without an amount prints empty, and 100 cents prints "1.00". With moneyOnly, only Ann
// prints, so the list ends at Bob's missing amount even though Cy has one. Without dollars, no
// Amount item is placed at all. No rows gives no page.
TEST(PayoutList, HeadingNamesTheFilterAndAmountsHideWithoutDollars)
{
    PayoutInput input;
    input.rows = {{"   Ann", 2500}, {"   Bob", std::nullopt}, {"   Cy", 100}};
    input.title = "Spring Open";
    input.filterCaption = "Skins & Junk";
    input.gameLabel = "Round 2";
    PageModel pages = TQRgridfrm(input).prepare();
    EXPECT_TRUE(pages.pages[0].findText("Payout - Skins & Junk"));
    EXPECT_TRUE(pages.pages[0].findText("Round 2"));
    EXPECT_EQ(textsNamed(pages, "Amount"), (QStringList{"25.00", "", "1.00"}));

    input.filterCaption.clear();
    input.options.moneyOnly = true;
    pages = TQRgridfrm(input).prepare();
    EXPECT_TRUE(pages.pages[0].findText("Payout"));
    EXPECT_EQ(textsNamed(pages, "Name"), QStringList{"   Ann"});

    input.options = {};
    input.options.showDollars = false;
    pages = TQRgridfrm(input).prepare();
    EXPECT_EQ(pages.pages[0].findItem("Amount"), nullptr);

    input.rows.clear();
    EXPECT_TRUE(TQRgridfrm(input).prepare().isEmpty());
}

// Each round adds a level-0 header naming its skin count, then one level-1 line per skin, so a
// round of n skins takes n + 1 lines.
std::vector<TreeLine> rounds(const std::vector<int>& skinsPerRound)
{
    std::vector<TreeLine> tree;
    int r = 1;
    for (int skins : skinsPerRound) {
        tree.push_back({0, QString("Round %1 Gross, %2 at $10.00/skin").arg(r++).arg(skins)});
        for (int s = 0; s < skins; ++s)
            tree.push_back({1, QString("%1----(3) Player %2").arg(s + 1).arg(s)});
    }
    return tree;
}

TEST(SkinsTree, ABlockReachingTheThirtiethLineStartsTheNextColumn)
{
    SkinsTreeInput input;
    input.options.showDollars = false;
    input.tree = rounds({19, 9, 9});
    input.tree.push_back({0, "Round 9 Net, 1 at $5.00/skin"});
    // 20 lines, then a block of 10: 10 + 21 passes 30.
    std::vector<SkinsPrintLine> lines = skinsReportLines(input);
    EXPECT_FALSE(lines[0].newColumn);
    EXPECT_TRUE(lines[20].newColumn);
    EXPECT_FALSE(lines[30].newColumn); // 10 + 11 fits
    // Without dollars, the header is cut before the amount, leaving "Round 1 Gross, 19 at ". Skin
    // lines are indented 70.
    EXPECT_EQ(lines[0].text, "Round 1 Gross, 19 at ");
    EXPECT_EQ(lines[1].indent, 70);

    input.tree = rounds({18, 9});
    input.tree.push_back({0, "Round 9 Net, 1 at $5.00/skin"});
    lines = skinsReportLines(input); // 19 lines, then 10 + 20 = 30 reaches it
    EXPECT_TRUE(lines[19].newColumn);

    input.tree = rounds({18, 8});
    input.tree.push_back({0, "Round 9 Net, 1 at $5.00/skin"});
    lines = skinsReportLines(input); // 9 + 20 stays below
    EXPECT_FALSE(lines[19].newColumn);

    const PageModel pages = TQRskinsfrm(input).prepare();
    ASSERT_EQ(pages.pageCount(), 1);
}

TEST(SkinsTree, TotalsFollowWithAmountsAndMoveAsOneBlock)
{
    SkinsTreeInput input;
    input.tree = rounds({20});
    input.grid = {{"   Ann ", 2000}, {"Bob", 1000}, {"Cy", std::nullopt}, {"Di", 500}};
    std::vector<SkinsPrintLine> lines = skinsReportLines(input);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[21].text, "Total Skin Winnings----");
    EXPECT_EQ(lines[21].indent, 20);
    EXPECT_EQ(lines[22].text, "Ann ...  $20.00");
    EXPECT_EQ(lines[22].indent, 70);
    EXPECT_FALSE(lines[21].newColumn);

    input.tree = rounds({25});
    lines = skinsReportLines(input);
    EXPECT_TRUE(lines[26].newColumn); // three lines on 27: reaches 30
    EXPECT_FALSE(lines[27].newColumn);

    input.breakdown = true;
    lines = skinsReportLines(input);
    EXPECT_EQ(lines.size(), 26u); // no totals for the winnings breakdown
    EXPECT_EQ(lines[1].indent, 20);
}

// The season's 60 tree lines fill pages of 28, 29 and the remaining 3, with the game label on the
// first page. The round report's page starts are checked line by line on 8 matches of 5 lines
// each.
TEST(LeagueReport, SeasonPagesHold28Then29LinesAndRoundPagesKeepBlocksUnder32)
{
    LeagueReportInput season;
    season.kind = LeagueReportKind::Season;
    season.gameLabel = "Tuesday Men (Round 1 thru Round 4)";
    for (int i = 0; i < 60; ++i)
        season.tree.push_back({i % 5 == 0 ? 0 : 1, QString("line %1").arg(i)});
    const PageModel pages = TQRLeagRnd(season).prepare();
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.pages[0].bandCount("detail"), 28);
    EXPECT_EQ(pages.pages[1].bandCount("detail"), 29);
    EXPECT_TRUE(pages.pages[0].findText("Tuesday Men (Round 1 thru Round 4)"));

    LeagueReportInput round;
    for (int m = 0; m < 8; ++m) { // matches of a top line and four players: blocks of 5
        round.tree.push_back({0, QString("Match %1").arg(m)});
        for (int p = 0; p < 4; ++p)
            round.tree.push_back({1, QString("player %1").arg(p)});
    }
    // leaguePageStarts gives one flag per tree line, true where that line begins a new page.
    const std::vector<bool> starts = leaguePageStarts(round);
    // Blocks of five: the sixth top line makes 25 + 1 + 5 = 31, the seventh 30 + 1 + 5 passes 32.
    EXPECT_FALSE(starts[25]);
    EXPECT_TRUE(starts[30]);
    EXPECT_FALSE(starts[35]);
}

// 80 rows fill pages of 34, 35 and the remaining 11. The first page shows the player heading and
// "tournament -- date". The total, 80 × 2500 = 200000 cents, prints "2000.00" on the last page.
TEST(CalcuttaReport, ThirtyFourRowsOnTheFirstPageAndThirtyFiveLater)
{
    CalcuttaReportInput input;
    input.playerHeading = "Team";
    input.calcuttaTitle = "Calcutta Auction";
    input.tournamentName = "Spring Open";
    input.date = "6/14/2026";
    for (int i = 0; i < 80; ++i)
        input.rows.push_back({QString("Player %1").arg(i), QString("Buyer %1").arg(i), 2500});
    input.total = 80 * 2500;
    const PageModel pages = TqrCalcuttaFrm(input).prepare();
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.pages[0].bandCount("detail"), 34);
    EXPECT_EQ(pages.pages[1].bandCount("detail"), 35);
    EXPECT_TRUE(pages.pages[0].findText("Team"));
    EXPECT_TRUE(pages.pages[0].findText("Spring Open -- 6/14/2026"));
    EXPECT_TRUE(pages.pages[2].findText("Total...."));
    EXPECT_TRUE(pages.pages[2].findText("2000.00"));
}

// Builds certificate input with amounts shown, the given box text as starting number, and a fixed
// expiration and tournament name.
CertificateInput certificates(std::vector<mnObj> tl, const QString& start)
{
    CertificateInput input;
    input.lines = std::move(tl);
    input.showamount = true;
    input.startingNumber = start;
    input.expiration = "Good to December 31st from year of issuance";
    input.tournamentName = "Spring Open";
    return input;
}

// With three lines set to 0, 11 certificates print, numbered 100 to 110, and nextNumber gives 111.
// The horizontal layout puts 4, 4 and 3 on its three pages, with spacer bands only between printed
// certificates: 3 on a page of 4. Side by side with an empty box, the same 11 fill 6 pages, every
// Number text is empty, and there is no next number.
TEST(Certificates, NumbersRunFromTheBoxAndSpacersCountPrintedCertificates)
{
    std::vector<mnObj> tl = fixture::lines(14, 1, 14);
    tl[2].pamount = 0; // no certificate, and no shift of the layout
    tl[5].pamount = 0;
    tl[9].pamount = 0;
    Tqrgiftform form(certificates(tl, "100"), CertificateLayout::Horizontal);
    const PageModel pages = form.prepare();
    const QStringList numbers = textsNamed(pages, "Number");
    ASSERT_EQ(numbers.size(), 11);
    EXPECT_EQ(numbers.front(), "100");
    EXPECT_EQ(numbers.back(), "110");
    EXPECT_EQ(form.nextNumber(), 111);
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.pages[0].bandCount("detail"), 4);
    EXPECT_EQ(pages.pages[0].bandCount("Spacer"), 3);
    EXPECT_EQ(pages.pages[2].bandCount("detail"), 3);

    Tqrgiftform side(certificates(tl, ""), CertificateLayout::SideBySide);
    const PageModel sidePages = side.prepare();
    EXPECT_EQ(sidePages.pageCount(), 6);
    EXPECT_EQ(textsNamed(sidePages, "Number"), QStringList(11, QString()));
    EXPECT_FALSE(side.nextNumber());
    EXPECT_EQ(textsNamed(sidePages.pages[0], "Amount").front(), "10.00");
}

// Where a text's letters land on the page: its measured width and height placed by its alignment in its box.
QRectF inkOf(const report::PageItem& item, int designDpi)
{
    const report::TextMeasure measure(item.font, designDpi);
    // Unclipped text runs on past its box.
    const double width = item.clip ? std::min(measure.width(item.text), item.rect.width()) : measure.width(item.text);
    double left = item.rect.left();
    if (item.alignment & Qt::AlignHCenter)
        left += (item.rect.width() - width) / 2;
    else if (item.alignment & Qt::AlignRight)
        left = item.rect.right() - width;
    return {left, item.rect.top(), width, measure.height()};
}

// A long name with descenders, long club lines and the widest number the box accepts (8 digits)
// stress the layout. Each layout's first certificate is checked: every non-empty text in its band
// must lie inside the frame, clipped texts must fit their box height, and no two texts may
// overlap.
TEST(Certificates, EveryTextIsWhollyShownInsideItsFrameClearOfTheOthers)
{
    std::vector<mnObj> tl = fixture::lines(2, 1, 2);
    tl[0].pn = "Jeffrey Youngquist-Pemberton"; // descenders, and long
    report::FacilityLines club;
    club.clubName1 = "Pinewood Valley Golf and Country Club of Greater Springfield";
    club.clubName2 = "1200 Fairway Drive, Springfield, Ohio";
    for (const CertificateLayout layout : {CertificateLayout::Horizontal, CertificateLayout::SideBySide}) {
        SCOPED_TRACE(layout == CertificateLayout::Horizontal ? "horizontal" : "side by side");
        Tqrgiftform form(certificates(tl, "12345678"), layout);
        // Binding the club lines puts the long club name and address on the certificate, so they
        // are checked with the rest.
        report::bindReportBranding(form.report(), {}, club);
        const PageModel pages = form.prepare();
        ASSERT_FALSE(pages.isEmpty());
        const report::Page& page = pages.pages[0];
        if (const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !shots.isEmpty())
            report::renderPageImage(page, 100).save(QDir(shots).filePath(
                layout == CertificateLayout::Horizontal ? "certificate-horizontal.png" : "certificate-side.png"));
        // The first certificate: its band (framed), and the texts placed inside it.
        const auto band = std::find_if(page.bands.begin(), page.bands.end(),
                                       [](const report::PlacedBand& placed) { return placed.name == "detail"; });
        ASSERT_NE(band, page.bands.end());
        // The frame is the band inset by 2 on each side, so text touching the band's edge fails.
        const QRectF frame = band->rect.adjusted(2, 2, -2, -2);
        std::vector<const report::PageItem*> texts;
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ReportItem::Kind::Text && !item.text.isEmpty()
                && band->rect.contains(item.rect.topLeft()))
                texts.push_back(&item);
        // At least 12 texts must be found, so a layout that places its texts outside the band
        // cannot pass by checking nothing.
        ASSERT_GE(texts.size(), 12u);
        for (const report::PageItem* text : texts) {
            const QRectF ink = inkOf(*text, page.designDpi);
            EXPECT_TRUE(frame.contains(ink)) << text->name.toStdString();
            if (text->clip) {
                EXPECT_LE(ink.height(), text->rect.height()) << text->name.toStdString() << " is cut off";
            }
            for (const report::PageItem* other : texts) {
                // The number and its label are allowed to share a line and are not checked against
                // each other.
                const bool numberOnItsLine = (other->name == "NoLabel" && text->name == "Number")
                                             || (other->name == "Number" && text->name == "NoLabel");
                // Comparing pointers checks each pair only once.
                if (other < text && !numberOnItsLine) {
                    EXPECT_FALSE(ink.intersects(inkOf(*other, page.designDpi)))
                        << text->name.toStdString() << " over " << other->name.toStdString();
                }
            }
        }
    }
}

// Sends printing to a recording printer and replaces the preview dialog with one that keeps the
// previewed pages. TearDown restores both so later tests see neither.
struct SessionRun : ::testing::Test
{
    void SetUp() override
    {
        report::setCurrentPrinter(&printer);
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) { previewed = preview.pages(); };
        environment.pdfVerbose = false;
    }
    void TearDown() override
    {
        report::setCurrentPrinter(nullptr);
        report::resetReportDialogs();
    }

    // Entry t gets one player, "Player t", at place t with amount 1000, so every entry has money
    // and yields a certificate.
    ResultsPrintingSession session(int mode, int entries)
    {
        PrintingHandOver handOver;
        handOver.whichone = mode;
        handOver.game_name = "Main Event";
        handOver.rndsfin = 1;
        for (int t = 1; t <= entries; ++t)
            handOver.entries.push_back(fixture::entry(t, t, {QString("Player %1").arg(t)}, 1000));
        return ResultsPrintingSession(handOver, {"Spring Open", "6/14/2026"});
    }

    fixture::RecordingPrinter printer;
    report::ReportEnvironment environment;
    PageModel previewed;
};

// A preview shows the number from the box but leaves the box at "100". A failed print returns the
// printer's message and also leaves it. A successful print sends 11 certificates on 3 horizontal
// pages and writes the next number, 111, back into the box.
TEST_F(SessionRun, PrintedCertificatesAdvanceTheNumberAndAPreviewOrAFailureDoNot)
{
    ResultsPrintingSession s = session(1, 11);
    s.choose(ReportChoice::Horizontal);
    DialogValues values;
    values.certificateText = "100";

    report::ReportServices services(environment, printer);
    EXPECT_TRUE(s.preview(values, services));
    EXPECT_EQ(textsNamed(previewed, "Number").front(), "100");
    EXPECT_EQ(values.certificateText, "100");

    printer.fails = true;
    QString error;
    EXPECT_FALSE(s.print(values, services, &error));
    EXPECT_EQ(error, "The printer refused the job");
    EXPECT_EQ(values.certificateText, "100");

    printer.fails = false;
    EXPECT_TRUE(s.print(values, services, &error));
    EXPECT_EQ(printer.pagesSent, 3);
    EXPECT_EQ(values.certificateText, "111");
}

// A breakdown hand-over with no data and a listing with no entries both make no lines. Printing
// and previewing then return false, send no job and leave the certificate box unchanged.
TEST_F(SessionRun, AnEmptySourceSendsNothing)
{
    PrintingHandOver breakdown;
    breakdown.whichone = 5;
    ResultsPrintingSession mode5(breakdown, {"Spring Open", "6/14/2026"});
    mode5.choose(ReportChoice::Horizontal);
    DialogValues values;
    values.certificateText = "100";
    report::ReportServices services(environment, printer);
    EXPECT_FALSE(mode5.print(values, services, nullptr));
    EXPECT_FALSE(mode5.preview(values, services));
    EXPECT_EQ(printer.jobs, 0);
    EXPECT_EQ(values.certificateText, "100");

    ResultsPrintingSession none = session(1, 0);
    EXPECT_FALSE(none.print(values, services, nullptr));
    EXPECT_EQ(printer.jobs, 0);
}

} // namespace
} // namespace pinvale::output
