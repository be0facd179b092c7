/*
 * Tests the three roster layouts built from a PrintSnapshot: by hole (Tqrttrosterrpt over
 * rosterBlocks), by name (Tqrrosternames over nameEntries) and through rounds (TQRTRosFrm over
 * roundRows). Each test first checks the data function that decides the blocks, entries or rows,
 * then runs the form's prepare() and inspects the page model by item name, text, band kind and
 * rectangle. pairs() builds the shared fixture of four two-player teams in two flights. The last
 * test renders every form to PDF and searches the extracted text.
 */
#include "teesheet/signs/RosterReports.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace pinvale::teesheet {
namespace {

using test::snapshotOf;
using test::textsNamed;

// Four two-player teams: A and B in flight A, C and D in flight B.
PrintSnapshot pairs()
{
    // Second members carry a leading space so the tests can see it trimmed. Teams A and B share
    // the 8:00 start and hole 1A; C and D share 8:10 and 2A.
    PrintSnapshot s = snapshotOf({{{"Able", " Ann"}, QTime(8, 0), "1A", {}, "A"},
                                  {{"Baker", " Bo"}, QTime(8, 0), "1A", {}, "A"},
                                  {{"Cole", " Cy"}, QTime(8, 10), "2A", {}, "B"},
                                  {{"Dunn", " Di"}, QTime(8, 10), "2A", {}, "B"}},
                                 2);
    // flightNames is indexed from 0, while options.rosterFlight counts from 1: rosterFlight = 2
    // below picks index 1, "B Flight", for the title.
    s.flights = 2;
    s.flightNames[0] = QStringLiteral("A Flight");
    s.flightNames[1] = QStringLiteral("B Flight");
    // Two rounds make the by-hole form print a round label; the one-round shotgun snapshot below
    // prints none.
    s.rounds = 2;
    s.round = 1;
    s.xsome = 4;
    return s;
}

TEST(RosterByHole, BlocksByPlayersPerTeamAndFlight)
{
    PrintSnapshot s = pairs();
    // With no flight chosen there is one block per team across both flights: four blocks.
    const auto blocks = rosterBlocks(s);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].names, (QStringList{"Able", "Ann"})) << "member names left-trimmed";
    EXPECT_TRUE(blocks[0].hole.isEmpty()) << "the label only for shotgun starts";

    // captainsOnly keeps just each team's first member.
    s.captainsOnly = true;
    EXPECT_EQ(rosterBlocks(s)[0].names, QStringList{"Able"});

    s.captainsOnly = false;
    // Choosing flight 2 drops teams A and B, and the title gains " - " plus the flight's name.
    s.options.rosterFlight = 2;
    const auto flightB = rosterBlocks(s);
    ASSERT_EQ(flightB.size(), 2u) << "only flight B's teams, each with its members";
    EXPECT_EQ(flightB[0].names, (QStringList{"Cole", "Cy"}));

    Tqrttrosterrpt form(s);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages[0];
    EXPECT_EQ(textsNamed(page, "Title"), QStringList{"Spring Open - B Flight"});
    EXPECT_EQ(textsNamed(page, "Round"), QStringList{"Round 1"});
    // Name0 holds each block's first member, so flight B gives Cole and Dunn in team order.
    EXPECT_EQ(textsNamed(page, "Name0"), (QStringList{"Cole", "Dunn"}));
    EXPECT_EQ(textsNamed(page, "Page"), QStringList{"Pg 1"});
    EXPECT_EQ(page.findItem("SponsorBox"), nullptr) << "no sponsor boxes without Use Sponsor";

    // Individuals in a shotgun start: the hole label beside the time.
    PrintSnapshot shotgun = snapshotOf({{{"Solo"}, QTime(8, 0), "5B"}});
    // Only a shotgun start fills the hole label; a one-member team puts it on the time's row, to
    // its right.
    shotgun.shotgun = true;
    const auto single = rosterBlocks(shotgun);
    EXPECT_EQ(single[0].hole, "5B");
    EXPECT_TRUE(single[0].holeBesideTime);
    Tqrttrosterrpt beside(shotgun);
    const report::Page solo = beside.prepare().pages[0];
    const report::PageItem* time = solo.findItem("Time");
    const report::PageItem* hole = solo.findItem("Hole");
    ASSERT_TRUE(time && hole);
    EXPECT_EQ(hole->rect.top(), time->rect.top());
    EXPECT_GT(hole->rect.left(), time->rect.left());
    EXPECT_TRUE(textsNamed(solo, "Round").isEmpty()) << "a one-round tournament has no round label";
}

TEST(RosterByHole, FourColumnsAndTheSmallFont)
{
    PrintSnapshot s = snapshotOf({});
    // 300 one-member teams a minute apart overflow a page, so column counts and page counts can be
    // compared.
    for (int t = 0; t < 300; ++t) {
        PairingTeam team;
        team.record.name = QStringLiteral("Player %1").arg(t + 1);
        team.record.time = QTime(7, 0).addSecs(t * 60);
        s.nodes.push_back(team);
    }
    // The span covers all 300 nodes; the empty-range test narrows it to {0, 0}.
    s.span = {0, 300};
    // Counts the distinct column indexes of detail bands only, so header and footer bands do not
    // add columns.
    const auto columnsOf = [](const report::Page& page) {
        std::set<int> columns;
        for (const report::PlacedBand& band : page.bands)
            if (band.kind == report::BandKind::Detail)
                columns.insert(band.column);
        return columns.size();
    };
    Tqrttrosterrpt normal(s);
    const report::PageModel pages = normal.prepare();
    EXPECT_EQ(columnsOf(pages.pages[0]), 4u);
    s.options.smallFontColumns = true;
    Tqrttrosterrpt small(s);
    const report::PageModel smallPages = small.prepare();
    // The small font fits more rows in each column, so the same field needs fewer pages.
    EXPECT_LT(smallPages.pageCount(), pages.pageCount());
    EXPECT_EQ(smallPages.pages[0].findItem("Name0")->font.pointSize, 8);
}

TEST(RosterByName, SortedByUpperCasedNameWithTheTeamsStart)
{
    // The names differ only in letter case. nameEntries compares upper-cased names, so "smith, al"
    // and "Smith, Al" tie and keep the order they were given, while "adams" sorts first despite
    // its lower case.
    PrintSnapshot s = snapshotOf({{{"smith, al", "Jones, Bo"}, QTime(9, 0), "3A"},
                                  {{"Smith, Al", "adams, Cy"}, QTime(9, 10), "4A"}},
                                 2);
    const auto entries = nameEntries(s);
    QStringList names;
    for (const NameEntry& e : entries)
        names << e.name;
    EXPECT_EQ(names, (QStringList{"adams, Cy", "Jones, Bo", "smith, al", "Smith, Al"}))
        << "letter case does not separate equal names, which keep tree order";
    // adams, Cy belongs to the second team, so the entry shows that team's 9:10 start and team
    // number 2, counted from 1.
    EXPECT_EQ(entries[0].time, "9:10") << "a member takes its team's start";
    EXPECT_EQ(entries[0].team, 2);

    s.shotgun = true;
    // In a shotgun start the hole follows the time after two spaces.
    EXPECT_EQ(nameEntries(s)[0].time, "9:10  4A");
    Tqrrosternames form(s);
    const report::PageModel first = form.prepare();
    EXPECT_EQ(textsNamed(first.pages[0], "TimeHeader"), QStringList{"Time/Hole"});
    EXPECT_EQ(textsNamed(first.pages[0], "Name").front(), "adams, Cy");
    // Running prepare a second time on the same form yields the same first name, so each run
    // restarts from the first entry.
    EXPECT_EQ(textsNamed(form.prepare().pages[0], "Name").front(), "adams, Cy") << "a second run starts again";
}

TEST(Rosters, AnEmptyRangePrintsOnlyHeaderAndFooter)
{
    PrintSnapshot s = pairs();
    // An empty span gives no detail bands but still one page. Because useSponsor is set, that page
    // carries the header, the footer and the sponsor boxes.
    s.span = {0, 0};
    s.useSponsor = true;
    Tqrttrosterrpt form(s);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages[0];
    EXPECT_EQ(page.bandCount("detail"), 0);
    EXPECT_TRUE(page.findText("Tee Roster"));
    EXPECT_TRUE(page.findText("Pinvale Golf Club"));
    EXPECT_TRUE(page.findText("Sponsored by Acme Mowers")) << "the sponsor's boxes with Use Sponsor";
    EXPECT_TRUE(page.findText("Cutting greens since 1950"));
}

TEST(RosterThroughRounds, RowsPerStartGroup)
{
    PrintSnapshot s = pairs();
    s.options.showPartners[0] = true;
    const auto rows = roundRows(s, s, 0, 8);
    // xsome 4 with two-player teams puts two teams on one start-group row, so the 8:00 and 8:10
    // groups make two rows after the round header.
    ASSERT_EQ(rows.size(), 3u) << "a header and a row per start group";
    EXPECT_TRUE(rows[0].roundHeader);
    EXPECT_EQ(rows[0].time, "Round 1");
    EXPECT_EQ(rows[1].names, (QStringList{"Able" + kPartnerMark, "Ann", "Baker", "Bo"}))
        << "two two-player teams share the foursome's row";

    // The first four players share the default start and fill one foursome; P5 at 8:10 starts a
    // row of its own.
    PrintSnapshot solo = snapshotOf({{{"P1"}}, {{"P2"}}, {{"P3"}}, {{"P4"}}, {{"P5"}, QTime(8, 10)}});
    solo.xsome = 4;
    solo.options.showPartners[0] = true;
    const auto soloRows = roundRows(solo, solo, 0, 5);
    ASSERT_EQ(soloRows.size(), 3u);
    EXPECT_TRUE(soloRows[0].time.isEmpty()) << "one round: an empty round header";
    EXPECT_EQ(soloRows[1].names, (QStringList{"P1", "P2" + kPartnerMark, "P3", "P4"}));
    EXPECT_EQ(soloRows[2].names, QStringList{"P5"});

    // customRoundNames puts roundNames[0] in place of "Round 1" and drops the rule under the round
    // label.
    s.options.customRoundNames = true;
    s.roundNames[0] = QStringLiteral("Friday Foursomes");
    TQRTRosFrm form(s, {});
    const report::Page page = form.prepare().pages[0];
    EXPECT_EQ(textsNamed(page, "RoundLabel"), QStringList{"Friday Foursomes"});
    EXPECT_EQ(page.findItem("RoundRule"), nullptr) << "custom round names print without the rule";
    // Gathers the fill colours of the filled detail shapes. Only the first start group's row adds
    // one, which is how grey-then-white shading shows up in the page model.
    const auto fills = [&] {
        std::vector<QColor> colours;
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ReportItem::Kind::Shape && item.band == "detail" && item.fill.isValid())
                colours.push_back(item.fill);
        return colours;
    }();
    EXPECT_EQ(fills, std::vector<QColor>{TQRTRosFrm::kGrey}) << "grey, then white";
    const report::PageItem* name = page.findItem("Name0");
    ASSERT_TRUE(name);
    // The printable width in pixels: 816 is 8.5 inches at 96 per inch, less two 10 mm margins of
    // about 37.8 pixels each, about 740.4. So Name0 starts about 101.4 from the band's left, is
    // about 139.2 wide, and the gap to Name1 is about 13.9.
    const double width = 816 - 2 * 10 / 25.4 * 96;
    EXPECT_NEAR(name->rect.left() - page.bands.front().rect.left(), 0.137 * width, 0.5);
    EXPECT_NEAR(name->rect.width(), 0.188 * width, 0.5);
    EXPECT_NEAR(page.findItem("Name1")->rect.left() - name->rect.right(), 0.0188 * width, 0.5);
}

TEST(Rosters, RenderToPdf)
{
    PrintSnapshot s = pairs();
    // Each entry's lambda builds a fresh form from s, so every render starts from new state. The
    // label, with spaces turned into hyphens, names the PDF that pdfText writes.
    const struct
    {
        const char* what;
        std::function<report::PageModel()> pages;
        QStringList expected;
    } reports[] = {
        {"by hole", [&] { return Tqrttrosterrpt(s).prepare(); }, {"Tee Roster", "Round 1", "Able", "Ann", "8:10", "Pg 1"}},
        {"by name", [&] { return Tqrrosternames(s).prepare(); }, {"Time", "Baker", "Di", "pg 1"}},
        {"through rounds", [&] { return TQRTRosFrm(s, {}).prepare(); }, {"Round 1", "Cole", "Cy", "8:00"}},
    };
    for (const auto& r : reports) {
        const QString text = test::pdfText(r.pages(), QStringLiteral("roster-") + QString::fromLatin1(r.what).replace(u' ', u'-'));
        for (const QString& expected : r.expected)
            EXPECT_TRUE(text.contains(expected)) << r.what << ": " << expected.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace pinvale::teesheet
