/*
 * Exercises the score card forms and card backs end to end. Each test builds a PrintSnapshot with
 * the cardSnapshot helpers and adjusts its options. It then either calls composeCards to check
 * per-card data (stroke marks, tee rows, dashes, turn text) or runs a form's prepare through print
 * and checks the page model's bands, named items and texts. The card back tests also join a front
 * report and a back report in a CompositeJob and check the interleaved pages. pdfText needs the
 * pdftotext program on the path, since it reads the exported PDF back as plain text.
 */
#include "core/report/CompositeJob.h"
#include "core/report/ReportExport.h"
#include "teesheet/cards/CardBack.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/cards/Tqrs_c.h"
#include "teesheet/cards/Tqrs_cpga.h"
#include "teesheet/cards/TwoPerPageCard.h"
#include "tests/teesheet/cards/CardSnapshot.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using namespace test;

// One empty list of rounds, shared by every PrintRun built in this file.
const std::vector<PrintSnapshot> kNoRounds;

// Builds the given form over the snapshot with no rounds and the given number of copies, and
// returns its prepared pages.
template <class Form>
report::PageModel print(const PrintSnapshot& s, int repeats = 1)
{
    return Form(PrintRun{s, kNoRounds, repeats}).prepare();
}

// Gathers the text of every item with this name on the page, in the order itemsNamed gives them;
// with no such item the list is empty.
QStringList textsOf(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text;
    return texts;
}

// Exports the model to a PDF in a temporary folder and returns what pdftotext prints for it with
// -layout, where "-" sends the text to standard output. A failed export is only a non-fatal
// expectation carrying the export's error. If pdftotext is absent or slow, the returned text is
// short or empty, so the callers' contains checks fail. The folder, with its file, goes when the
// function returns, after the output has been read.
QString pdfText(const report::PageModel& model)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("cards.pdf");
    QString error;
    EXPECT_TRUE(report::exportPdf(model, file, &error)) << error.toStdString();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    // Waits at most 30000 ms, that is 30 seconds, for the conversion.
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(CustomCard, OneCardOnEachA5Page)
{
    // Three teams of four, with four players a team and four rows a card, on card type 0, the
    // custom card.
    PrintSnapshot s = cardSnapshot(teamsOf(3, 4), 4, 4);
    s.options.cardType = 0;
    s.options.roundNumber = true;
    const report::PageModel pages = print<Tqrs_c>(s);
    ASSERT_EQ(pages.pageCount(), 3);
    for (const report::Page& page : pages.pages) {
        EXPECT_EQ(page.paper, report::Paper::A5);
        EXPECT_EQ(page.orientation, report::Orientation::Landscape);
        EXPECT_EQ(page.bandCount("teamprnt"), 1);
        EXPECT_EQ(page.bandCount("detail"), 4);
        // Four rows a card means the fifth-row spacer never comes in this case.
        EXPECT_EQ(page.bandCount("Spacer"), 0) << "the spacer follows a fourth row only when a fifth comes";
    }
    // Team numbering starts at 1, so the second page, index 1, carries Team2.
    EXPECT_EQ(textsOf(pages.pages[1], "FirstName").front(), "Team2") << "each page holds its own team";
    EXPECT_TRUE(pages.pages[0].findText("Round 1"));
    // The top and left margins are hundredths of an inch: 50 and 25 put the first band at 48 and 24 pixels.
    const report::PageItem* title = pages.pages[0].findItem("Title");
    ASSERT_TRUE(title);
    // With the band at 48 down and 24 across, these sums put the title 24 pixels into the band and
    // 250 pixels right of the margin.
    EXPECT_DOUBLE_EQ(title->rect.top(), 48 + 24);
    EXPECT_DOUBLE_EQ(title->rect.left(), 24 + 250);
}

TEST(CustomCard, OnePlayerCardsStartACardPerRowAndFiveRowsKeepOnePage)
{
    // Individuals on one-row cards: three players give three pages.
    PrintSnapshot one = cardSnapshot(individuals(3), 1, 1);
    one.options.cardType = 0;
    EXPECT_EQ(print<Tqrs_c>(one).pageCount(), 3);

    // Two teams of five on five-row cards: a fifth row fits on the page, so the spacer appears
    // once and the footer stays with its card.
    PrintSnapshot five = cardSnapshot(teamsOf(2, 5), 5, 5);
    five.options.cardType = 0;
    const report::PageModel pages = print<Tqrs_c>(five);
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(pages.pages[0].bandCount("Spacer"), 1);
    EXPECT_EQ(pages.pages[0].bandCount("teamprntFooter"), 1) << "the footer stays on the card's page";
}

TEST(CustomCard, MarksTeamLineAndShotgunPanel)
{
    // Four individuals on one four-row card, started from the starred label "*4-A" in a shotgun.
    PrintSnapshot s = cardSnapshot(individuals(4), 1, 4, {"*4-A"});
    s.options.cardType = 0;
    s.shotgun = true;
    s.dtimehole = 2;
    s.options.cardsPer = 1;
    s.options.teamHandicap = true;
    s.teamHandicapPercent = 90;
    // Handicaps 10, 8, 6 and 6 sum to 30, a team average of 7.5.
    s.rows[0].hdcp = 10;
    s.rows[1].hdcp = 8;
    s.rows[2].hdcp = 6;
    s.rows[3].hdcp = 6;
    s.formatCode = 2001;
    const report::Page page = print<Tqrs_c>(s).pages.front();
    // The star label of hole 4 highlights hole 13, 15 pixels left of its mark.
    const report::PageItem* panel = page.findItem("StartPanel");
    ASSERT_TRUE(panel);
    // The panel's left edge is the page margin of 24, plus the mark position of hole 13, less the
    // 15 pixels named above.
    EXPECT_DOUBLE_EQ(panel->rect.left(), 24 + Tqrs_c::markX(13) - 15);
    EXPECT_EQ(panel->fill, QColor(255, 255, 128));
    EXPECT_TRUE(page.findText("*4-A"));
    // Marks from x 118 and 445, 24 apart: the player of 10 gets a stroke on hole 10 (index 10).
    const auto marks = page.itemsNamed("Mark10");
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front()->text, "1");
    // Hole 10 opens the back nine, so its mark sits at the back-nine start of 445, plus the 24
    // margin.
    EXPECT_DOUBLE_EQ(marks.front()->rect.left(), 24 + 445);
    EXPECT_EQ(page.itemsNamed("Mark10").size(), 1u) << "players of 8, 6 and 6 have no stroke on index 10";
    // Each of the four players, handicaps 6 to 10, gets a Mark1 item.
    EXPECT_EQ(page.itemsNamed("Mark1").size(), 4u);
    // 90 % of 7.5 is 6.75, and the expected "6" shows the fraction is dropped rather than rounded.
    EXPECT_EQ(textsOf(page, "TeamValue"), QStringList{"6"}) << "90 % of 7.5";
    EXPECT_EQ(textsOf(page, "TeamLabel"), QStringList{"Tm# 1"});
}

TEST(ScoreCards, ThreeCourseGroupsMarkEachPlayerOffHisOwnTees)
{
    // Hole h+1 gets index 18-h, so hole 1 is index 18 and hole 18 is index 1 on the white tees.
    std::array<int, 18> reversed{};
    for (std::size_t h = 0; h < 18; ++h)
        reversed[h] = 18 - int(h);
    PrintSnapshot s = cardSnapshot({entry("Al Blue", 1, 1, 1, 1), entry("Bo White", 2, 1, 1, 2), entry("Cy Red", 3, 1, 1, 3)},
                                   1, 3);
    s.courses = {teeBox(1, "Blue"), teeBox(2, "White", reversed), teeBox(3, "Red")};
    // Tee colours are read with red in the low byte: 0x0000FF comes out as Qt::red, as the
    // frontTee check below expects.
    s.courses[1].teecolor = 0xFFFFFF;
    s.courses[2].teecolor = 0x0000FF;
    // Three course groups, so the portrait card carries one tee row for each player's tees.
    s.multCourse = 3;
    const std::vector<ScoreCard> portrait = composeCards(s, CardLayout::Portrait);
    ASSERT_EQ(portrait.size(), 1u);
    ASSERT_EQ(portrait[0].teeRows.size(), 3u);
    EXPECT_EQ(portrait[0].teeRows[1]->name, "White");
    const ScoreCard& card = portrait[0];
    EXPECT_EQ(card.lines[0].marks[0], "1") << "hole 1 is index 1 on the blue tees";
    EXPECT_EQ(card.lines[1].marks[17], "1") << "hole 18 is index 1 on the white tees";
    EXPECT_EQ(card.lines[1].marks[0], "");
    EXPECT_EQ(card.lines[2].frontTee, QColor(Qt::red));

    const report::Page page = print<Tqrs_c2>(s).pages.front();
    EXPECT_TRUE(page.findText("White"));
    EXPECT_TRUE(page.findText("Red"));

    const std::vector<ScoreCard> landscape = composeCards(s, CardLayout::Landscape);
    ASSERT_EQ(landscape[0].teeRows.size(), 1u) << "the landscape card shows its team's first tee box only";
    EXPECT_EQ(landscape[0].teeRows[0]->name, "Blue");
}

TEST(ScoreCards, MissingCourseLeavesMarksAndTeeRowsEmpty)
{
    // With no course at all, composing still yields a card, and the form still prints one page.
    PrintSnapshot s = cardSnapshot(individuals(2), 1, 2);
    s.courses.clear();
    const ScoreCard card = composeCards(s, CardLayout::Portrait).front();
    EXPECT_TRUE(card.teeRows.empty());
    for (const CardLine& line : card.lines)
        for (const QString& mark : line.marks)
            EXPECT_TRUE(mark.isEmpty());
    EXPECT_EQ(print<Tqrs_c2>(s).pageCount(), 1);
}

TEST(ScoreCards, IndividualStrokesOffShowsNoMarkWhateverTheMatchBoxes)
{
    PrintSnapshot s = cardSnapshot(individuals(4), 1, 4);
    // Stroke-off-low is switched on as well, to show that it cannot bring marks back once
    // individual strokes are off, on any layout.
    s.options.individualStrokes = false;
    s.options.strokeOffCardLow = true;
    for (CardLayout layout : {CardLayout::Custom, CardLayout::Portrait, CardLayout::Landscape}) {
        const auto cards = composeCards(s, layout);
        for (const CardLine& line : cards.front().lines)
            for (const QString& mark : line.marks)
                EXPECT_TRUE(mark.isEmpty());
    }
}

TEST(ScoreCards, BackNineHalfStrokesRankTheBackNine)
{
    // The back-nine indexes, for holes 10 to 18, are 8, 2, 18, 10, 4, 14, 6, 16 and 12. Ranked
    // among themselves, hole 11 (index 2) comes first and hole 14 (index 4) second.
    std::array<int, 18> caps{7, 1, 17, 9, 3, 13, 5, 15, 11, 8, 2, 18, 10, 4, 14, 6, 16, 12};
    PrintSnapshot s = cardSnapshot({entry("Low One", 1, 1, 5), entry("High Two", 2, 1, 8)}, 1, 2);
    s.courses = {teeBox(1, "Blue", caps)};
    // These flags make the first round a nine-hole round on the back nine, so the front nine's
    // marks stay empty.
    s.ninehole = 2;
    s.nineHoleRounds = true;
    s.backNine[0] = true;
    s.options.strokeOffCardLow = true;
    s.options.halfStrokes = true;
    const ScoreCard card = composeCards(s, CardLayout::Portrait).front();
    const CardLine& high = card.lines[1];
    // The higher player gets a full stroke on the rank-1 hole and a half stroke, shown as "h", on
    // the rank-2 hole.
    EXPECT_EQ(high.marks[10], "1") << "hole 11 ranks 1 on the back nine";
    EXPECT_EQ(high.marks[13], "h") << "hole 14 ranks 2";
    for (std::size_t h = 0; h < 9; ++h)
        EXPECT_TRUE(high.marks[h].isEmpty());
    EXPECT_TRUE(card.lines[0].marks[10].isEmpty()) << "the low player gets nothing";
}

TEST(ScoreCards, PerHoleFormatDashes)
{
    PrintSnapshot s = cardSnapshot(teamsOf(1, 2), 2, 2);
    s.perHoleFormat = true;
    // Index 2 is hole 3. Where not all balls count there, the first line gets no dash and the
    // later line does.
    s.allBallsCount[2] = false;
    const ScoreCard card = composeCards(s, CardLayout::Portrait).front();
    EXPECT_FALSE(card.lines[0].dashes[2]);
    EXPECT_TRUE(card.lines[1].dashes[2]);
    const report::Page page = print<Tqrs_c2>(s).pages.front();
    // Printed item names count from 1, so the second line's dash on hole 3 is Row2Dash3.
    EXPECT_EQ(page.itemsNamed("Row2Dash3").size(), 1u);
    EXPECT_TRUE(page.itemsNamed("Row1Dash3").empty());
}

TEST(TwoPerPageCard, TwoCardsASheetEachRepeatedForItsCopies)
{
    // Two teams of two, with two copies each: each sheet holds one team's two copies, split by one
    // Gap band.
    PrintSnapshot s = cardSnapshot(teamsOf(2, 2), 2, 2);
    const report::PageModel pages = print<Tqrs_c2>(s, 2);
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(textsOf(pages.pages[0], "Row1First"), (QStringList{"Team1", "Team1"}));
    EXPECT_EQ(textsOf(pages.pages[1], "Row1First"), (QStringList{"Team2", "Team2"}));
    EXPECT_EQ(pages.pages[0].bandCount("Gap"), 1);
    EXPECT_EQ(pages.pages[0].orientation, report::Orientation::Portrait);
    EXPECT_EQ(print<Tqrs_c2land>(s, 2).pages[0].orientation, report::Orientation::Landscape);
}

TEST(TwoPerPageCard, HoleRowTurnAndFinish)
{
    // Two one-player teams starting on holes 1 and 10, with the finish time shown and the
    // back-nine captions starred.
    PrintSnapshot s = cardSnapshot(teamsOf(2, 1), 1, 1, {"1", "10"});
    s.options.finishTime = true;
    s.backNineStars = true;
    s.finmin = 20;
    const report::Page page = print<Tqrs_c2>(s).pages.front();
    // Starred back-nine captions count the back nine from 1, so hole 10 reads "*1" and hole 18
    // "*9".
    EXPECT_EQ(page.findItem("Hole10")->text, "*1") << "starred back-nine captions";
    EXPECT_EQ(page.findItem("Hole18")->text, "*9");
    EXPECT_EQ(textsOf(page, "Turn"), (QStringList{"10:10", "10:20"})) << "start + 2 h + 10 minutes";
    // Each finish is 2 h 10 min after its turn: 10:10 gives 12:20, and 10:20 gives 12:30.
    EXPECT_EQ(textsOf(page, "Finish"), (QStringList{"12:20", "12:30"}));

    // In a shotgun, the front-nine label "1-A" gets no turn text, and the starred back-nine label
    // "*3-A" gets "START".
    PrintSnapshot shotgun = cardSnapshot(teamsOf(2, 1), 1, 1, {"1-A", "*3-A"});
    shotgun.shotgun = true;
    const std::vector<ScoreCard> cards = composeCards(shotgun, CardLayout::Portrait);
    EXPECT_TRUE(cards[0].turnText.isEmpty());
    EXPECT_EQ(cards[1].turnText, "START") << "a shotgun group starting on the back nine";
}

TEST(TwoPerPageCard, ClubLineWithTheFlightAndSponsorLines)
{
    PrintSnapshot s = cardSnapshot(individuals(2), 1, 2);
    // With two flights, the first flight's name follows the club name on the club line.
    s.flights = 2;
    s.flightNames[0] = QStringLiteral("Championship");
    s.settings.customText1 = QStringLiteral("Replace your divots");
    EXPECT_TRUE(print<Tqrs_c2>(s).pages[0].findText("Pinvale - Championship"));
    EXPECT_TRUE(print<Tqrs_c2>(s).pages[0].findText("Replace your divots"));
    // Once sponsors are used, the sponsor's name takes the club's place and the sponsor's blip
    // takes the place of the custom text.
    s.useSponsor = true;
    s.facility.sponsorName1 = QStringLiteral("Acme");
    s.facility.sponsorBlip1 = QStringLiteral("Acme sells tees");
    const report::Page page = print<Tqrs_c2>(s).pages[0];
    EXPECT_TRUE(page.findText("Acme - Championship"));
    EXPECT_TRUE(page.findText("Acme sells tees"));
    EXPECT_FALSE(page.findText("Replace your divots"));
}

TEST(PgaCard, NamesOfIndividualsPairsAndLargerTeams)
{
    struct Case
    {
        const char* what;
        int size;
        QString upper, lower;
    } cases[] = {
        {"an individual on the lower line", 1, "", "Team1 Player1"},
        {"captain above, partner below", 2, "Team1 Player1", "Team1 Player2"},
        {"a third player is left out", 3, "Team1 Player1", "Team1 Player2"},
    };
    for (const Case& c : cases) {
        // Two teams of the case's size, each on its own card, with both cards on one PGA sheet.
        PrintSnapshot s = cardSnapshot(teamsOf(2, c.size), c.size, c.size);
        const report::Page page = print<Tqrs_cpga>(s).pages.front();
        EXPECT_EQ(textsOf(page, "UpperName").front(), c.upper) << c.what;
        EXPECT_EQ(textsOf(page, "LowerName").front(), c.lower) << c.what;
        EXPECT_EQ(page.itemsNamed("UpperName").size(), 2u) << "two cards a sheet";
    }
}

TEST(PgaCard, StarredBackNineKeepsItsYardsAndPar)
{
    PrintSnapshot s = cardSnapshot(individuals(1), 1, 1);
    s.backNineStars = true;
    s.options.roundNumber = true;
    s.round = 2;
    // The round-robin round of 5 is set to show that the PGA card prints the plain round of 2
    // instead.
    s.roundRobin = true;
    s.rrRound = 5;
    const report::Page page = print<Tqrs_cpga>(s).pages.front();
    EXPECT_EQ(page.findItem("HoleCaption10")->text, "*1");
    // PGA yard items are numbered 0 to 8 for the front holes, 9 for the out sum, 10 to 18 for the
    // back holes, 19 for the in sum and 20 for the total.
    EXPECT_EQ(page.findItem("Yards10")->text, "310") << "yards of hole 10 under *1";
    EXPECT_EQ(page.findItem("Yards20")->text, QString::number(s.courses[0].total18));
    EXPECT_TRUE(page.findText("Round 2")) << "the PGA card shows the round itself";
    EXPECT_TRUE(page.findText("Marker's Signature"));
}

// Yardages are not required: blank ones print empty on every card that shows yards, and so do the sums of a
// nine without any.
TEST(ScoreCards, BlankYardagesPrintEmpty)
{
    PrintSnapshot s = cardSnapshot(individuals(1), 1, 1);
    SnapshotCourse& course = s.courses[0];
    // Only hole 10 (index 9) keeps a yardage. The front sum is 0, and the back sum and the total
    // are its 310.
    course.ydg.fill(0);
    course.ydg[9] = 310;
    course.front9 = 0;
    course.back9 = course.total18 = 310;

    struct Form
    {
        const char* what;
        report::PageModel pages;
        QString hole1, hole10, out, in, total;
    };
    // Each form names its own items. The two-a-page forms start at Yards1 for hole 1 and use named
    // sums, while the PGA numbering is the one shown above.
    const Form forms[] = {
        {"PGA card", print<Tqrs_cpga>(s), "Yards0", "Yards10", "Yards9", "Yards19", "Yards20"},
        {"two a page", print<Tqrs_c2>(s), "Yards1", "Yards10", "YardsOut", "YardsIn", "YardsTotal"},
        {"two a page, landscape", print<Tqrs_c2land>(s), "Yards1", "Yards10", "YardsOut", "YardsIn", "YardsTotal"},
    };
    for (const Form& f : forms) {
        const report::Page& page = f.pages.pages.front();
        // A zero yardage and a zero sum must print as empty text, not as "0".
        for (const QString& name : {f.hole1, f.out}) {
            ASSERT_TRUE(page.findItem(name)) << f.what << " " << name.toStdString();
            EXPECT_EQ(page.findItem(name)->text, "") << f.what << " " << name.toStdString();
        }
        EXPECT_EQ(page.findItem(f.hole10)->text, "310") << f.what;
        EXPECT_EQ(page.findItem(f.in)->text, "310") << f.what;
        EXPECT_EQ(page.findItem(f.total)->text, "310") << f.what;
    }
}

TEST(CardBacks, EachBackCoversTheTeamsOfItsFront)
{
    // Two-player teams on four-row cards: the first back covers rows 0 to 3, which are two teams,
    // and the second starts at row 4 with the third team's 2 rows.
    EXPECT_EQ(backSpans(cardSnapshot(teamsOf(3, 2), 2, 4)), (std::vector<BackSpan>{{0, 4}, {4, 2}}))
        << "two two-player teams: four rows";
    EXPECT_EQ(backSpans(cardSnapshot(individuals(3), 1, 1)).size(), 3u);

    // Four teams of two on four-row cards make two cards, and two cards a sheet put them on one
    // front sheet and one back sheet.
    PrintSnapshot s = cardSnapshot(teamsOf(4, 2), 2, 4);
    s.options.cardsPer = 2;
    s.options.duplex = true;
    s.cardBackText = QStringLiteral("<p><b>Local rules</b></p><p>Out of bounds left of 7.</p>");
    // The reports must be registered before printReport can look them up.
    registerCardReports();
    const PrintRun run{s, kNoRounds, 1};
    report::CompositeJob job(s.title);
    job.add((*printReport(PrintReport::PortraitCard))(run));
    job.add((*printReport(PrintReport::PortraitBack))(run));
    // interleaved alternates the two reports' pages, so each front sheet is followed by its back.
    // Fronts are designed at 96 dpi and backs at 120.
    const report::PageModel duplex = job.interleaved();
    ASSERT_EQ(duplex.pageCount(), 2);
    EXPECT_EQ(duplex.pages[0].designDpi, 96);
    EXPECT_EQ(duplex.pages[1].designDpi, 120);
    EXPECT_EQ(duplex.pages[1].itemsNamed("BackText").size(), 2u) << "the back page covers the front's two cards";
    EXPECT_TRUE(duplex.pages[1].itemsNamed("BackText").front()->text.contains("Out of bounds"));
}

TEST(CardBacks, DuplexPagesAlternateOverTheSameCards)
{
    PrintSnapshot s = cardSnapshot(individuals(6), 1, 1);
    registerCardReports();
    // Six one-player cards, two copies each, make 12 cards. At two a PGA sheet, that is six front
    // sheets, each followed by its back.
    const PrintRun run{s, kNoRounds, 2};
    report::CompositeJob job(s.title);
    job.add((*printReport(PrintReport::PgaCard))(run));
    job.add((*printReport(PrintReport::PgaBack))(run));
    const report::PageModel duplex = job.interleaved();
    ASSERT_EQ(duplex.pageCount(), 12) << "six cards twice: six fronts, six backs";
    for (int p = 0; p < duplex.pageCount(); ++p)
        EXPECT_EQ(duplex.pages[std::size_t(p)].designDpi, p % 2 == 0 ? 96 : 120) << "page " << p + 1;
}

TEST(CardBacks, SponsorLinesOnlyWithUseSponsor)
{
    // A sponsor name is set but useSponsor is off, so the back must show the club and no sponsor
    // line.
    PrintSnapshot s = cardSnapshot(individuals(1), 1, 1);
    s.facility.sponsorName1 = QStringLiteral("Acme");
    s.options.roundNumber = true;
    const report::Page club = print<TQRS_CPGABACK>(s).pages.front();
    EXPECT_FALSE(club.findText("Sponsored by ......."));
    EXPECT_TRUE(club.findText("Pinvale"));
    EXPECT_TRUE(club.findText("Round 1"));
    s.useSponsor = true;
    const report::Page sponsor = print<TQRS_CPGABACK>(s).pages.front();
    EXPECT_TRUE(sponsor.findText("Sponsored by ......."));
    EXPECT_TRUE(sponsor.findText("Acme"));
    const report::PageItem* text = club.findItem("BackText");
    ASSERT_TRUE(text) << "an empty back prints an empty box";
    // The text box keeps its full width even when the back text is empty.
    EXPECT_DOUBLE_EQ(text->rect.width(), CardBack::kTextWidth);
    EXPECT_TRUE(text->text.trimmed().isEmpty());
}

// A back longer than its box, in bold and italic: the lines that fit print whole, and nothing of the first line that
// does not fit is printed, on either back.
TEST(CardBacks, ALongBackPrintsWholeLinesOnly)
{
    PrintSnapshot s = cardSnapshot(individuals(1), 1, 1);
    // 32 numbered rules, each with a bold header and an italic word, so the text runs past the
    // box.
    for (int n = 1; n <= 32; ++n)
        s.cardBackText += QStringLiteral("<p><b>%1. Rule text number %1:</b> <i>see</i> the board.</p>").arg(n);
    const std::pair<const char*, report::PageModel> backs[] = {{"portrait", print<TQRS_C2Back>(s)},
                                                                {"PGA", print<TQRS_CPGABACK>(s)}};
    for (const auto& [what, model] : backs) {
        SCOPED_TRACE(what);
        const report::PageItem* back = model.pages.front().findItem("BackText");
        ASSERT_TRUE(back);
        const QString cut = back->firstLineCut;
        // The first line that is cut is either a whole rule beginning with its number, or the
        // wrapped part of one.
        ASSERT_TRUE(cut.startsWith(QStringLiteral("1")) || cut.contains(QStringLiteral(". Rule text number")))
            << "the text is longer than the box: " << cut.toStdString();
        // The number before the first dot is the rule that is lost, for example 7 from "7. Rule
        // text number 7:".
        const int firstLost = cut.section(u'.', 0, 0).toInt();
        // At least five rules must fit before the cut.
        ASSERT_GT(firstLost, 5);
        const QString lastShown = QStringLiteral("Rule text number %1:").arg(firstLost - 1);
        // The printed text is plain, without the bold and italic markup, and ends on the rule
        // before the lost one.
        EXPECT_TRUE(back->text.trimmed().endsWith(lastShown + QStringLiteral(" see the board.")))
            << back->text.toStdString();
        const QString pdf = pdfText(model);
        EXPECT_TRUE(pdf.contains(lastShown)) << pdf.toStdString();
        // When PINVALE_SCREENSHOTS names a folder, a copy of the PDF is kept there for inspection.
        if (const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !folder.isEmpty())
            report::exportPdf(model, folder + QStringLiteral("/card-back-long-%1.pdf").arg(QString::fromLatin1(what)));
        EXPECT_FALSE(pdf.contains(QStringLiteral("Rule text number %1:").arg(firstLost)))
            << "no part of the line that does not fit is printed\n" << pdf.toStdString();
    }
}

TEST(CardForms, EveryTypeRendersToAReadablePdf)
{
    // Two teams of two and a back text, so that every front and back form has something of its own
    // to print.
    PrintSnapshot s = cardSnapshot(teamsOf(2, 2), 2, 2);
    s.cardBackText = QStringLiteral("<p>Winter rules apply</p>");
    struct Case
    {
        const char* what;
        report::PageModel model;
        QStringList expected;
    } cases[] = {
        {"custom", print<Tqrs_c>(s), {"Spring Classic", "Team1", "Player2"}},
        {"landscape", print<Tqrs_c2land>(s), {"Spring Classic", "Pinvale Golf Club", "HOLE", "Team2"}},
        {"portrait", print<Tqrs_c2>(s), {"Spring Classic", "PAR", "Blue", "Team1"}},
        {"PGA", print<Tqrs_cpga>(s), {"YARDS", "SCORE", "Competitor's Signature", "Team1 Player1"}},
        {"portrait back", print<TQRS_C2Back>(s), {"Winter rules apply", "Pinvale"}},
        {"PGA back", print<TQRS_CPGABACK>(s), {"Winter rules apply", "Golf Club"}},
    };
    for (const Case& c : cases) {
        const QString text = pdfText(c.model);
        for (const QString& expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << c.what << ": " << expected.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace pinvale::teesheet

namespace pinvale::teesheet {
namespace {

// A league night's empty team slot (blank entries only) gets no card; a card it shares with a real team is kept,
// and outside league nights blank teams keep their cards.
TEST(ScoreCards, EmptyLeagueSlotsGetNoCard)
{
    using test::entry;
    const std::vector<EntryRow> rows = {entry("Adler, Ray", 0),  entry("Brook, Sam", 0, 10), entry("", 4),
                                        entry(" ", 4, 10),       entry("Croft, Al", 1),      entry("", 1, 10),
                                        entry("", 5),            entry("", 5, 10)};
    // Two players a team and two rows a card: one team a card.
    PrintSnapshot s = test::cardSnapshot(rows, 2, 2);
    s.leaguePlay = true;
    std::vector<int> teams;
    for (const ScoreCard& card : composeCards(s, CardLayout::Portrait))
        teams.push_back(card.team);
    EXPECT_EQ(teams, (std::vector<int>{0, 1}));
    // Four rows a card pair team 0 with 4 and team 1 with 5, so both cards hold a real team and
    // are kept.
    s = test::cardSnapshot(rows, 2, 4); // two teams a slot and a card
    s.leaguePlay = true;
    EXPECT_EQ(composeCards(s, CardLayout::Portrait).size(), 2u) << "a real team's card holds its bye";
    // Without league play, all four teams, blank ones included, get cards.
    s = test::cardSnapshot(rows, 2, 2);
    EXPECT_EQ(composeCards(s, CardLayout::Portrait).size(), 4u);
}

} // namespace
} // namespace pinvale::teesheet
