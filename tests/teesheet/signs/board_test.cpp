/*
 * Checks the scoreboard and banner reports. boardGeometry turns paper choice, font size, team size
 * and box count into the board's measures. boardEntries turns a snapshot's entry rows into
 * ordered, paged entries. TQRBoard and TQRBanform lay these out into page models, whose bands,
 * named items, colours and rules the tests inspect. boardField builds the shared input: padded
 * upper-case entry rows for a number of teams, on landscape letter at size 40 with four boxes. The
 * PDF tests read the model back through pdfText, which runs pdftotext and gives empty text when
 * export fails.
 */
#include "teesheet/signs/BoardReports.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace pinvale::teesheet {
namespace {

using test::textsNamed;

// Each paper choice from 0 to 5 is run at font 40, with two players a team and two boxes. The row
// is 40*96/72+30 = 53+30 = 83 in integer arithmetic, so boxLeft is 6*83 = 498. On choice 0 the
// usable 720 leaves a box area of 222, which gives two boxes of 111.
TEST(BoardGeometry, NumbersOfTheSixPapers)
{
    // 72 points: a row of 96 + 30 pixels; the boxes start at 6 rows.
    const struct
    {
        int choice;
        report::Paper paper;
        report::Orientation orientation;
        // The expected usable width, box area end and letter allowance for one paper.
        int usable, areaEnd, allowance;
    } papers[] = {
        {0, report::Paper::Letter, report::Orientation::Portrait, 720, 700, 4000},
        {1, report::Paper::Letter, report::Orientation::Landscape, 960, 900, 5170},
        {2, report::Paper::Legal, report::Orientation::Portrait, 720, 700, 4000},
        {3, report::Paper::Legal, report::Orientation::Landscape, 1240, 1160, 6580},
        {4, report::Paper::Tabloid, report::Orientation::Portrait, 960, 900, 5170},
        {5, report::Paper::Tabloid, report::Orientation::Landscape, 1530, 1400, 8000},
    };
    for (const auto& p : papers) {
        const BoardGeometry g = boardGeometry({.paperChoice = p.choice, .fontSize = 40, .playersPerTeam = 2, .boxes = 2});
        EXPECT_EQ(g.paper, p.paper) << p.choice;
        EXPECT_EQ(g.orientation, p.orientation) << p.choice;
        EXPECT_EQ(g.usableWidth, p.usable) << p.choice;
        EXPECT_EQ(g.boxAreaEnd, p.areaEnd) << p.choice;
        EXPECT_EQ(g.letterAllowance, p.allowance) << p.choice;
        EXPECT_EQ(g.rowHeight, 40 * 96 / 72 + 30) << p.choice;
        EXPECT_EQ(g.boxLeft, 6 * g.rowHeight) << p.choice;
        EXPECT_EQ(g.boxArea, p.usable - g.boxLeft) << p.choice;
        EXPECT_EQ(g.boxWidth, g.boxArea / 2) << p.choice;
        // The usable widths are the printable widths between 12.7 mm margins at 96 per inch.
        report::PageSetup page;
        page.paper = g.paper;
        page.orientation = g.orientation;
        page.margins = report::Margins::all(12.7);
        // The page setup's own width must lie within 8.5 of the table's usable width, not match it
        // exactly.
        EXPECT_NEAR(page.printableWidth(), p.usable, 8.5) << p.choice;
    }
}

TEST(BoardGeometry, TiersRowsAndLetters)
{
    // Font 72 gives a row of 72*96/72+30 = 126 and a boxLeft of 6*126 = 756, leaving 960-756 =
    // 204. Eight boxes for foursomes go in two tiers of four, each 51 wide.
    const BoardGeometry eight = boardGeometry({.paperChoice = 1, .fontSize = 72, .playersPerTeam = 4, .boxes = 8});
    EXPECT_TRUE(eight.twoTiers) << "8 boxes for foursomes on landscape letter";
    EXPECT_EQ(eight.boxesPerLine, 4);
    EXPECT_EQ(eight.boxWidth, (960 - 756) / 4);
    // Only one line slot per box in a tier is shown, so four of the six are on.
    EXPECT_EQ(eight.lineShown, (std::array<bool, 6>{true, true, true, true, false, false}));
    // A box line sits 5 left of its box's right edge: 756 + 51 - 5 = 802.
    EXPECT_EQ(eight.lineX[1], 756 + eight.boxWidth - 5);
    EXPECT_EQ(eight.tierLineY, 0) << "teams of four: the tier line at the top";
    EXPECT_EQ(eight.tierLineEnd, 960);

    // At font 16 a row is 16*96/72+30 = 21+30 = 51. Single players need two or three rows (102,
    // 153), and High Box Height adds 17 for threesomes. Font 8 is raised to 16 and still gives 51.
    const struct
    {
        const char* what;
        BoardInputs in;
        bool twoTiers;
        int perLine;
        int rowHeight;
    } cases[] = {
        {"teams of two, 6 boxes landscape: one tier", {.paperChoice = 1, .fontSize = 16, .playersPerTeam = 2, .boxes = 6}, false, 6, 51},
        {"teams of two, 5 boxes portrait: two tiers", {.paperChoice = 0, .fontSize = 16, .playersPerTeam = 2, .boxes = 5}, true, 3, 51},
        {"one player, 7 boxes: two tiers and a row more", {.paperChoice = 1, .fontSize = 16, .playersPerTeam = 1, .boxes = 7}, true, 4, 102},
        {"one player, 4 boxes portrait: two tiers and a row more", {.paperChoice = 0, .fontSize = 16, .playersPerTeam = 1, .boxes = 4}, true, 2, 102},
        {"one player, 7 boxes portrait: two rows more", {.paperChoice = 0, .fontSize = 16, .playersPerTeam = 1, .boxes = 7}, true, 4, 153},
        {"High Box Height for threesomes", {.paperChoice = 1, .fontSize = 16, .playersPerTeam = 3, .boxes = 2, .highBoxHeight = true}, false, 2, 51 + 17},
        {"a font below 16 uses 16", {.paperChoice = 1, .fontSize = 8, .playersPerTeam = 2, .boxes = 2}, false, 2, 51},
    };
    for (const auto& c : cases) {
        const BoardGeometry g = boardGeometry(c.in);
        EXPECT_EQ(g.twoTiers, c.twoTiers) << c.what;
        EXPECT_EQ(g.boxesPerLine, c.perLine) << c.what;
        EXPECT_EQ(g.rowHeight, c.rowHeight) << c.what;
    }

    // With seven boxes the lower tier holds three, so its line ends at lineX[3] instead of the
    // page width. For threesomes that line is half a row down.
    const BoardGeometry seven = boardGeometry({.paperChoice = 5, .fontSize = 16, .playersPerTeam = 3, .boxes = 7});
    EXPECT_EQ(seven.tierLineEnd, seven.lineX[3]) << "7 boxes: the lower tier's line stops at its third box";
    EXPECT_EQ(seven.tierLineY, seven.rowHeight / 2);
    // Two letters pull boxLeft left by the allowance measured in rows: 6*51 - 5170/51 = 306 - 101
    // = 205.
    const BoardGeometry initials = boardGeometry({.paperChoice = 1, .fontSize = 16, .playersPerTeam = 2, .boxes = 2, .letters = 2});
    EXPECT_EQ(initials.boxLeft, 6 * 51 - 5170 / 51);
    // With handicaps at font 72 the handicap column is 48 high and starts 1.8 heights left of
    // boxLeft: 756 - 86 = 670. The name then gets 670 - 15 = 655.
    const BoardGeometry handicaps = boardGeometry({.paperChoice = 1, .fontSize = 72, .playersPerTeam = 2, .boxes = 2, .showHandicaps = true});
    EXPECT_EQ(handicaps.handicapHeight, 48);
    EXPECT_EQ(handicaps.handicapLeft, 756 - int(1.8 * 48));
    EXPECT_EQ(handicaps.nameWidth, handicaps.handicapLeft - 15);
}

// tierLineOn is asked about entry counts 1 to 6 at each team size from 1 to 5. Each list holds the
// counts where it answers true; for threesomes that is only 2 and 5.
TEST(BoardGeometry, TierLineRulePerTeamSize)
{
    const struct
    {
        int ppt;
        std::vector<int> entries;
    } rules[] = {{1, {1, 2, 3, 4, 5, 6}}, {2, {2, 4, 6}}, {3, {2, 5}}, {4, {3}}, {5, {3}}};
    for (const auto& r : rules) {
        std::vector<int> on;
        for (int n = 1; n <= 6; ++n)
            if (tierLineOn(n, r.ppt))
                on.push_back(n);
        EXPECT_EQ(on, r.entries) << r.ppt << " players";
    }
}

// Rows of `teams` teams of `ppt` players, flights A then B alternating by team.
PrintSnapshot boardField(int teams, int ppt)
{
    // snapshotOf with no teams supplies title, course and facility but no nodes; the board reads
    // s.rows instead.
    PrintSnapshot s = test::snapshotOf({}, ppt);
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= ppt; ++p) {
            EntryRow row;
            // Names are padded and upper case, so boardEntries' trimming and the letters option's
            // case change can be seen.
            row.zname = QStringLiteral("  PLAYER%1 TEAM%2 ").arg(p).arg(t);
            row.t0_tm = t;
            // The captain gets cp 1 and the others 11, 12 and so on; the captains-only check below
            // keeps just cp 1.
            row.t0_cp = p == 1 ? 1 : 9 + p;
            // The handicap is t+p, so team 1's second player has 3.
            row.hdcp = t + p;
            row.hdcpEmpty = false;
            row.the_flight = t % 2 == 1 ? QStringLiteral("A") : QStringLiteral("B");
            s.rows.push_back(row);
        }
    // Every slot of sizes and paper choices gets 40 and choice 1 (landscape letter), so whichever
    // one the board reads gives the same geometry.
    s.settings.boardSizes = {40, 40, 40, 40, 40};
    s.settings.paper = {1, 1, 1, 1, 1};
    s.settings.boxCount = 4;
    return s;
}

TEST(BoardEntries, KindsPagesFlightsAndLetters)
{
    PrintSnapshot s = boardField(7, 2);
    // A break of 3 puts three teams (six entries) on a page, so seven teams give pages of 6, 6 and
    // 2 entries.
    s.settings.pageBreaks[1] = 3;
    const auto entries = boardEntries(s);
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[0].name, "PLAYER1 TEAM1") << "trimmed, as is";
    // A team's first row is its captain and its last row is marked Last.
    EXPECT_EQ(entries[0].kind, BoardEntry::Kind::Captain);
    EXPECT_EQ(entries[1].kind, BoardEntry::Kind::Last);
    EXPECT_EQ(entries[1].handicap, "3");
    std::vector<int> pages;
    for (const BoardEntry& e : entries)
        pages.push_back(e.page);
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3})) << "three teams a page";

    // The report's detail bands follow the same paging: 6, 6 and 2.
    TQRBoard board(s);
    const report::PageModel model = board.prepare();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(model.pages[0].bandCount("detail"), 6);
    EXPECT_EQ(model.pages[2].bandCount("detail"), 2);
    EXPECT_EQ(model.pages[0].orientation, report::Orientation::Landscape);

    // titleFlight 2 keeps flight B, the even teams 2, 4 and 6. Letters 1 turns PLAYER1 TEAM2 into
    // Player1 Team2.
    s.options.titleFlight = 2;
    s.options.letters = 1;
    const auto flightB = boardEntries(s);
    ASSERT_EQ(flightB.size(), 6u) << "flight B's three teams";
    EXPECT_EQ(flightB[0].name, "Player1 Team2");

    // With Captains Only on and only cp-1 rows left, each team has a single row, which must come
    // out as Captain rather than Last.
    s.options.titleFlight = 0;
    s.captainsOnly = true;
    s.rows.erase(std::remove_if(s.rows.begin(), s.rows.end(), [](const EntryRow& r) { return r.t0_cp != 1; }),
                 s.rows.end());
    for (const BoardEntry& e : boardEntries(s))
        EXPECT_EQ(e.kind, BoardEntry::Kind::Captain) << "Captains Only: one-player teams";
}

TEST(Board, BlankRowsFramesAndColours)
{
    PrintSnapshot s = boardField(2, 3);
    // A row named Blank keeps its band but prints no name, so 6 bands give 5 names and 5
    // handicaps.
    s.rows[1].zname = QStringLiteral("Blank");
    // Colours are given with red in the low byte, as the expected Qt colours show.
    s.settings.board.colour = 0x0000FF;  // red
    s.settings.secondColour = 0xFF0000;  // blue
    s.settings.gridWidth = 2;
    s.options.showHandicaps = true;
    TQRBoard board(s);
    const report::PageModel model = board.prepare();
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages[0];
    EXPECT_EQ(page.bandCount("detail"), 6) << "the blank row keeps its place";
    const QStringList names = textsNamed(page, "Name");
    EXPECT_EQ(names, (QStringList{"PLAYER1 TEAM1", "PLAYER3 TEAM1", "PLAYER1 TEAM2", "PLAYER2 TEAM2", "PLAYER3 TEAM2"}));
    EXPECT_EQ(textsNamed(page, "Handicap").size(), 5u);
    // Name colours alternate within a team, starting at the captain. TEAM2's captain (index 2) is
    // red, its next player blue, then red again.
    std::vector<QColor> colours;
    for (const report::PageItem* item : page.itemsNamed("Name"))
        colours.push_back(item->color);
    EXPECT_EQ(colours[2], QColor(Qt::red)) << "a captain in the board colour";
    EXPECT_EQ(colours[3], QColor(Qt::blue)) << "the next player in the second colour";
    EXPECT_EQ(colours[4], QColor(Qt::red)) << "and back";

    // Rules: a captain's row has no top rule, a team's last row no bottom rule.
    const auto rulesOf = [&](int band) {
        // Looks for unnamed horizontal lines as wide as the band, lying on its top or its bottom
        // edge.
        const QRectF rect = page.bands[std::size_t(band)].rect;
        bool top = false, bottom = false;
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ReportItem::Kind::Line && item.name.isEmpty() && item.line.dy() == 0) {
                top = top || (item.line.y1() == rect.top() && item.rect.width() == rect.width());
                bottom = bottom || (item.line.y1() == rect.bottom() && item.rect.width() == rect.width());
            }
        return std::pair{top, bottom};
    };
    // Band 0 is a captain and has a bottom rule only. Band 1, the blank middle row, has both. Band
    // 2, the team's last row, has only a top rule.
    EXPECT_EQ(rulesOf(0), (std::pair{false, true}));
    EXPECT_EQ(rulesOf(1), (std::pair{true, true}));
    EXPECT_EQ(rulesOf(2), (std::pair{true, false}));
    // Box lines are drawn one wider than gridWidth: 2 + 1 = 3.
    for (const report::PageItem* line : page.itemsNamed("BoxLine0"))
        EXPECT_EQ(line->penWidth, 3) << "grid width + 1";
}

TEST(Banner, TwoInchesOnTabloid)
{
    PrintSnapshot s = test::snapshotOf({});
    // Choice 4 gives tabloid portrait.
    s.settings.paper[0] = 4; // "11 X 17 Portrait"
    s.settings.bannerHeight = 2;
    s.settings.banner.size = 72;
    s.options.bannerText = QStringLiteral("Club Championship");
    // The logo reaches the banner as PNG bytes in facility.clubLogo.
    QImage logo(40, 32, QImage::Format_RGB32);
    logo.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    logo.save(&buffer, "PNG");
    s.facility.clubLogo = png;
    TQRBanform banner(s);
    const report::PageModel model = banner.prepare();
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages[0];
    EXPECT_EQ(page.paper, report::Paper::Tabloid);
    ASSERT_EQ(page.bandCount("detail"), 1);
    // A banner height of 2 comes out as a 190-high detail band.
    EXPECT_EQ(page.bands.front().rect.height(), 190);
    const report::PageItem* picture = page.findItem("Logo");
    ASSERT_TRUE(picture);
    // The 40 by 32 logo is scaled to 175 by 140, keeping its 5:4 shape.
    EXPECT_EQ(picture->rect.size(), QSizeF(175, 140));
    const report::PageItem* title = page.findItem("Banner");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "Club Championship");
    // Any title size from 10 to 72 passes, not only the 72 asked for.
    EXPECT_GE(title->font.pointSize, 10);
    EXPECT_LE(title->font.pointSize, 72);
    // With PINVALE_SCREENSHOTS set, the PDF is also kept as banner.pdf.
    EXPECT_TRUE(test::pdfText(model, QStringLiteral("banner")).contains("Club Championship"));
}

TEST(Board, RendersToPdf)
{
    // Two teams of two. On failure the message carries the whole PDF text.
    PrintSnapshot s = boardField(2, 2);
    const QString text = test::pdfText(TQRBoard(s).prepare(), QStringLiteral("scoreboard"));
    for (const char* expected : {"PLAYER1 TEAM1", "PLAYER2 TEAM2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
} // namespace pinvale::teesheet
