// The hole-by-hole picture lines.
#include "scoring/entry/PictureLines.h"

#include <gtest/gtest.h>

using namespace pinvale::scoring;

namespace {

TEST(PictureLines, ShortNames)
{
    // Both "Last, First" and "First Last" give the first initial and the last name; middle names
    // drop, a suffix after a second comma stays, a lone name or an empty one comes back unchanged,
    // and "Smith," gives "Smith".
    const std::vector<std::pair<QString, QString>> cases{
        {"Smith, John", "J. Smith"}, {"John Smith", "J. Smith"},       {"Smith,John", "J. Smith"},
        {"Cher", "Cher"},            {"  Smith ,  John ", "J. Smith"}, {"Smith,", "Smith"},
        {"", ""},                    {"Mary Ann Smith", "M. Smith"}, {"Evans, Jr., William", "W. Evans, Jr."},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(create_initials(name), expected) << name.toStdString();
}

// Holes past those listed keep the value the value-initialised Card gives them.
Card card(std::initializer_list<std::optional<int>> holes)
{
    Card c{};
    std::copy(holes.begin(), holes.end(), c.begin());
    return c;
}

TEST(PictureLines, HoleTextPadsAndDots)
{
    // Single-digit scores take four characters right-aligned, an empty hole four spaces, two-digit
    // scores three; "  .." follows every third hole of the range but not its last.
    const Card c = card({4, 4, 3, 5, std::nullopt, 4, 3, 12, 4, 4, 4, 3, 5, 4, 4, 3, 5, 10});
    EXPECT_EQ(holeText(c, {1, 18}),
              "   4   4   3  ..   5      4  ..   3 12   4  ..   4   4   3  ..   5   4   4  ..   3   5 10");
    EXPECT_EQ(holeText(c, {10, 18}), "   4   4   3  ..   5   4   4  ..   3   5 10");
    EXPECT_EQ(holeText(c, {1, 9}), "   4   4   3  ..   5      4  ..   3 12   4");
}

TEST(PictureLines, TotalsAndChoices)
{
    // No total gives two spaces; a total is right-aligned in four characters.
    EXPECT_EQ(totalText(std::nullopt), "  ");
    EXPECT_EQ(totalText(99), "  99");
    EXPECT_EQ(totalText(100), " 100");

    // The first flag asks for net and the second for half net; with both, half net is chosen.
    EXPECT_EQ(netChoice(false, false), 0);
    EXPECT_EQ(netChoice(true, false), 1);
    EXPECT_EQ(netChoice(true, true), 2) << "half net wins";

    EXPECT_EQ(shownHoles(false, true).strthole, 1);
    EXPECT_EQ(shownHoles(true, false).endhole, 9);
    EXPECT_EQ(shownHoles(true, true).strthole, 10);
    EXPECT_EQ(shownHoles(true, true).endhole, 18);

    EXPECT_EQ(pictureGameName(0, 1, "Round 1"), "Gross Scores") << "no round text for a one-round game";
    EXPECT_EQ(pictureGameName(1, 3, "Round 2"), "Net-Round 2");
    EXPECT_EQ(pictureGameName(2, 2, "Round 1"), "50% Net-Round 1");
}

// A row is the team's row exactly when its player id is -99; every row's card starts 4, 5.
GridRow row(int player, int kind, const QString& name, std::optional<int> hdcp, int total, std::optional<int> team = 1)
{
    GridRow r;
    r.playerId = player;
    r.kind = kind;
    r.team = player == -99;
    r.zname = name;
    r.hdcp = hdcp;
    r.total = total;
    r.gameTeam = team;
    r.holes = card({4, 5});
    return r;
}

TEST(PictureLines, OneLinePerPlayerFromTheChosenRows)
{
    // Both net boxes: the grid shows gross, net and half-net rows, and the team's row.
    const std::vector<GridRow> rows{row(1, 0, "Adams, Al", 9, 80), row(1, 1, "Adams, Al", 9, 71),
                                    row(1, 2, "Adams, Al", 5, 75), row(2, 0, "Baker, Bo", 12, 101),
                                    row(2, 1, "Baker, Bo", 12, 89), row(2, 2, "Baker, Bo", 6, 95),
                                    row(-99, 0, "", std::nullopt, 160)};
    // One line per player from the row of the chosen kind; the team's row gives no line, so two
    // players give two lines.
    const std::vector<JPGOBj> half = BuildPictureLines(rows, 2, {1, 18});
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].place, "A. Adams");
    EXPECT_EQ(half[0].hdcp, "5") << "the half-net row's handicap";
    EXPECT_EQ(half[0].scre, "  75");
    EXPECT_TRUE(half[0].name.startsWith("   4   5"));

    const std::vector<JPGOBj> gross = BuildPictureLines(rows, 0, {1, 18});
    ASSERT_EQ(gross.size(), 2u);
    EXPECT_EQ(gross[1].place, "B. Baker");
    EXPECT_EQ(gross[1].hdcp, "12");
    EXPECT_EQ(gross[1].scre, " 101");

    const std::vector<JPGOBj> net = BuildPictureLines(rows, 1, {1, 18});
    ASSERT_EQ(net.size(), 2u);
    EXPECT_EQ(net[0].hdcp, "9") << "the gross row's handicap";
    EXPECT_EQ(net[0].scre, "  71");
}

} // namespace
