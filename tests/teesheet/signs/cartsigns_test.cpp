/*
 * Checks how composeCartSigns turns a snapshot's team nodes into cart signs and how Tqrcrtsgnfrm
 * lays them out, two to a sheet. individuals builds a field where each player is a node, each
 * group of groupSize players shares a start, and xsome and ppcart are set. snapshotOf builds team
 * nodes whose first name is the team record. namesOf reduces each sign to its non-empty line names
 * joined by '+', so a whole sign list compares in one assertion.
 */
#include "teesheet/signs/CartSigns.h"
#include "teesheet/signs/Tqrcrtsgnfrm.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::snapshotOf;
using test::TeamSpec;

// The player names of each sign, lines 1-4 (the top line first when it holds a name), as "A+B".
QStringList namesOf(const std::vector<CartSign>& signs)
{
    QStringList out;
    for (const CartSign& sign : signs) {
        QStringList names;
        // Empty lines are skipped, so this hides line positions; tests that care read lines[i]
        // directly.
        for (const SignLine& line : sign.lines)
            if (!line.name.isEmpty())
                names << line.name;
        out << names.join(u'+');
    }
    return out;
}

// Individuals: each player a team node; a group shares its start.
PrintSnapshot individuals(int groupSize, int groups, int ppcart)
{
    // snapshotOf({}) supplies title, course group 1 and facility; the nodes are then added by
    // hand.
    PrintSnapshot s = snapshotOf({});
    int nodes = 0;
    for (int g = 0; g < groups; ++g)
        for (int p = 0; p < groupSize; ++p) {
            PairingTeam team;
            team.record.index = nodes;
            team.record.name = QStringLiteral("P%1").arg(nodes + 1);
            // Each group starts 10 minutes after the one before: 8:00, 8:10 and so on.
            team.record.time = QTime(8, 0).addSecs(g * 600);
            team.record.hole = QStringLiteral("1");
            team.record.crsegrp = 1;
            s.nodes.push_back(team);
            ++nodes;
        }
    s.span = {0, nodes};
    s.xsome = groupSize;
    s.ppcart = ppcart;
    return s;
}

// A group is cut into signs of ppcart players. With two a cart, a threesome's third player stays
// alone rather than joining the next group.
TEST(CartSigns, PlayersPerSign)
{
    const struct
    {
        const char* what;
        int groupSize, groups, ppcart;
        QStringList signs;
    } cases[] = {
        {"foursomes with Two: two signs a group", 4, 2, 2, {"P1+P2", "P3+P4", "P5+P6", "P7+P8"}},
        {"a threesome with Two: two, then the third alone", 3, 2, 2, {"P1+P2", "P3", "P4+P5", "P6"}},
        {"One", 3, 1, 1, {"P1", "P2", "P3"}},
        {"the whole foursome", 4, 2, 4, {"P1+P2+P3+P4", "P5+P6+P7+P8"}},
    };
    for (const auto& c : cases) {
        const PrintSnapshot s = individuals(c.groupSize, c.groups, c.ppcart);
        EXPECT_EQ(namesOf(composeCartSigns(s)), c.signs) << c.what;
    }
}

TEST(CartSigns, TeamsAndFivePlayerTeams)
{
    // Three-player teams. Team A starts at 9:10 on 1A; Team B takes the TeamSpec defaults of 8:00
    // on 1A.
    PrintSnapshot pairs = snapshotOf({{{"Team A", "Ann", "Al"}, QTime(9, 10), "1A"}, {{"Team B", "Bo", "Bea"}}}, 3);
    pairs.ppcart = 3;
    const auto signs = composeCartSigns(pairs);
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0].lines[1].name, "Team A") << "the team node on line 1";
    EXPECT_EQ(signs[0].lines[2].name, "Ann");
    EXPECT_EQ(signs[0].lines[3].name, "Al");
    // Times print without a leading zero.
    EXPECT_EQ(signs[0].time, "9:10");
    EXPECT_EQ(signs[0].tee, "1A");

    PrintSnapshot five = snapshotOf({{{"Fives", "M1", "M2", "M3", "M4"}}}, 5);
    const auto fiveSigns = composeCartSigns(five);
    ASSERT_EQ(fiveSigns.size(), 1u);
    EXPECT_EQ(fiveSigns[0].lines[0].name, "Fives") << "five-player teams put the team node on the top line";
    EXPECT_EQ(fiveSigns[0].lines[0].course, "Old Course");
    EXPECT_EQ(fiveSigns[0].lines[1].name, "M1");
    EXPECT_EQ(fiveSigns[0].lines[4].name, "M4");
    EXPECT_TRUE(fiveSigns[0].lines[1].course.isEmpty()) << "one course on the sign: only the top line names it";
}

// A match group is one node A1 with members A2, B1 and B2. Splitting pairs the sides across carts:
// A1 with B1, then A2 with B2.
TEST(CartSigns, MatchPlaySplitAndCopies)
{
    const struct
    {
        const char* what;
        bool matchBox;
        int copies;
        QStringList signs;
    } cases[] = {
        {"split, copies 1: two carts", true, 1, {"A1+B1", "A2+B2"}},
        {"split, copies 2: as written, the pair twice", true, 2, {"A1+B1", "A2+B2", "A1+B1", "A2+B2"}},
        {"no split, copies 2: each sign twice in a row", false, 2, {"A1+A2+B1+B2", "A1+A2+B1+B2"}},
    };
    // Copies repeat the whole split run in turn, but repeat each unsplit sign in place.
    for (const auto& c : cases) {
        // A match group of four is one node with three members.
        PrintSnapshot s = snapshotOf({{{"A1", "A2", "B1", "B2"}}}, 2);
        s.matchBox = c.matchBox;
        s.xsome = 4;
        // Without a split all four share one sign, so the team size is raised to 4.
        if (!c.matchBox)
            s.playersPerTeam = 4;
        s.options.copies = c.copies;
        EXPECT_EQ(namesOf(composeCartSigns(s)), c.signs) << c.what;
    }
    PrintSnapshot s = snapshotOf({{{"A1", "A2", "B1", "B2"}}}, 2);
    s.matchBox = true;
    s.xsome = 4;
    const auto signs = composeCartSigns(s);
    EXPECT_EQ(signs[0].lines[1].name, "A1");
    EXPECT_EQ(signs[0].lines[3].name, "B1") << "odd signs keep lines 1 and 3 in place";
    EXPECT_EQ(signs[1].lines[2].name, "A2");
    EXPECT_EQ(signs[1].lines[4].name, "B2");
}

TEST(CartSigns, CourseTexts)
{
    // One foursome, two a cart, with a second course group named South; the signs are P1+P2 and
    // P3+P4.
    PrintSnapshot s = individuals(4, 1, 2);
    s.multCourse = 2;
    SnapshotCourse south;
    south.group = 2;
    south.name = QStringLiteral("South");
    s.courses.push_back(south);
    s.nodes[1].record.crsegrp = 2; // P2 plays the second course, P3 and P4 the first
    const auto signs = composeCartSigns(s);
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0].lines[1].course, "Old Course");
    EXPECT_EQ(signs[0].lines[2].course, "South") << "every name carries its own course";
    EXPECT_EQ(signs[1].lines[1].course, "Old Course");
    EXPECT_TRUE(signs[1].lines[2].course.isEmpty()) << "a shared course is shown once";
    EXPECT_TRUE(signs[0].lines[0].course.isEmpty()) << "no crossover without a shotgun";

    // A shotgun start on the back nine of a combined course: the crossover text on yellow.
    s.courses.front().name = QStringLiteral("North/South");
    // With hole "*3-A", backNineStars and a shotgun on "North/South", the second sign gets "Start
    // on South" on its top line and is flagged crossover.
    s.shotgun = true;
    s.backNineStars = true;
    for (PairingTeam& team : s.nodes)
        team.record.hole = QStringLiteral("*3-A");
    const auto crossed = composeCartSigns(s);
    EXPECT_EQ(crossed[1].lines[0].course, "Start on South");
    EXPECT_TRUE(crossed[1].crossover);

    // One course group: individuals name it on the top line only.
    const auto single = composeCartSigns(individuals(2, 1, 2));
    EXPECT_EQ(single[0].lines[0].course, "Old Course");
    EXPECT_TRUE(single[0].lines[1].course.isEmpty());
}

// The time box shows whenever display is on. The tee box shows only on a shotgun or when start
// group 1 is used, and neither shows with display off.
TEST(CartSigns, TimeAndTeeBoxes)
{
    const struct
    {
        const char* what;
        bool display, shotgun, secondGroup;
        bool time, tee;
    } cases[] = {
        {"tee times", true, false, false, true, false},
        {"shotgun", true, true, false, true, true},
        {"second start group", true, false, true, true, true},
        {"display off", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        PrintSnapshot s = individuals(2, 1, 2);
        s.options.displayTimeHole = c.display;
        s.shotgun = c.shotgun;
        s.startGroups[1].used = c.secondGroup;
        Tqrcrtsgnfrm form(s);
        const report::PageModel pages = form.prepare();
        ASSERT_EQ(pages.pageCount(), 1) << c.what;
        const report::Page& page = pages.pages[0];
        EXPECT_EQ(page.findItem("TimeBox") != nullptr, c.time) << c.what;
        EXPECT_EQ(page.findItem("TimeCaption") != nullptr, c.time) << c.what;
        EXPECT_EQ(page.findItem("TeeBox") != nullptr, c.tee) << c.what;
        EXPECT_EQ(page.findItem("Tee") != nullptr, c.tee) << c.what;
    }
}

TEST(CartSigns, TwoSignsToASheetAndNothingForAnEmptyRange)
{
    // Three foursomes at two a cart make six signs, so three sheets.
    PrintSnapshot s = individuals(4, 3, 2);
    s.useSponsor = true;
    Tqrcrtsgnfrm form(s);
    const report::PageModel pages = form.prepare();
    ASSERT_EQ(pages.pageCount(), 3) << "six signs, two a sheet";
    const report::Page& first = pages.pages[0];
    // Sheets are designed at 120 per inch, with a sign band of 900 by 541 and a gap band 110 high.
    EXPECT_EQ(first.designDpi, 120);
    EXPECT_EQ(first.bandCount("Gap"), 1) << "a blank band after the first sign only";
    ASSERT_EQ(first.bands.size(), 3u);
    EXPECT_EQ(first.bands[0].rect.size(), QSizeF(900, 541));
    EXPECT_EQ(first.bands[1].rect.height(), 110);
    // The sponsor header joins sponsorName1 and sponsorName2 from snapshotOf's facility.
    EXPECT_EQ(test::textsNamed(first, "HeaderFirst"), QStringList(2, "Sponsored by Acme Mowers")) << "on each sign";
    EXPECT_EQ(test::textsNamed(first, "HeaderSecond"), QStringList(2, "Cutting greens since 1950"));
    // Name1 holds each sign's first player: P1 on sign one, P3 on sign two.
    EXPECT_EQ(test::textsNamed(first, "Name1"), (QStringList{"P1", "P3"}));

    PrintSnapshot empty = individuals(4, 1, 2);
    // An empty span selects no node, so there are no signs and the form's pages carry no items.
    empty.span = {0, 0};
    EXPECT_TRUE(composeCartSigns(empty).empty());
    Tqrcrtsgnfrm none(empty);
    const report::PageModel nothing = none.prepare();
    for (const report::Page& page : nothing.pages)
        EXPECT_TRUE(page.items.empty()) << "no sign, not even a header";
}

TEST(CartSigns, RendersToPdf)
{
    PrintSnapshot s = snapshotOf({{{"Team A", "Ann Able", "Al Ash"}, QTime(13, 5), "10B"}}, 3);
    s.shotgun = true;
    Tqrcrtsgnfrm form(s);
    const QString text = test::pdfText(form.prepare(), QStringLiteral("cart-signs"));
    // 13:05 prints as 1:05.
    for (const char* expected : {"Pinvale Golf Club", "Spring Open", "Time:", "1:05", "10B", "Ann Able", "Old Course"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
} // namespace pinvale::teesheet
