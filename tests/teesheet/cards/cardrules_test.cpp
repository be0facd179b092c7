/*
 * Table-driven checks of the card rules that need no database, using test::entry to build rows.
 * They cover team handicap from a sum of handicaps, splitting a name into two lines with initials,
 * the start hole of a start label, and card numbering. They also cover stroke indexes for
 * nine-hole and round-robin play, stroke and half-stroke marks, the low handicaps a card plays
 * off, which holes show marks or dashes, and the round, start and tee colour texts.
 */
#include "teesheet/PrintServices.h"
#include "teesheet/cards/CardRules.h"
#include "tests/teesheet/cards/CardSnapshot.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::entry;

// Traces: {10, 8, 6, 6} sums to 30 over 4 players, an average of 7.5. At 90 % that is 6.75, shown
// as 6, so tenths are dropped, not rounded. At 100 % it gives 7. A plus average of -3 shows 0, and
// an empty list with count 0 gives 0.
TEST(CardRules, TeamHandicapIsCountedInTenths)
{
    struct Case
    {
        const char* what;
        std::vector<int> handicaps;
        int percent;
        int expected;
    } cases[] = {
        {"90 % of an average 7.5 is 6.75: 6", {10, 8, 6, 6}, 90, 6},
        {"full of 7.5 is 7", {10, 8, 6, 6}, 100, 7},
        {"70 % of 10 is 7", {10, 10}, 70, 7},
        {"a plus average shows 0", {-4, -2}, 100, 0},
        {"no rows give 0", {}, 100, 0},
    };
    for (const Case& c : cases) {
        int sum = 0;
        for (int h : c.handicaps)
            sum += h;
        // teamHandicap takes the sum and the player count, not the handicaps, so the test adds
        // them up here.
        EXPECT_EQ(teamHandicap(sum, int(c.handicaps.size()), c.percent), c.expected) << c.what;
    }
}

TEST(CardRules, NamesSplitIntoTwoLinesWithInitials)
{
    struct Case
    {
        QString zname, first, second;
        bool handicapOnSecond;
        QString initials;
    } cases[] = {
        {"Smith, John", "Smith,", "John", true, "J.S."},
        {"  Smith,John ", "Smith,", "John", true, "J.S."}, // no blank after the comma keeps the first letter
        // a last name with a comma of its own splits at the comma put between last and first name
        {"Evans, Jr., William", "Evans, Jr.,", "William", true, "W.E."},
        {"John Smith", "John", "Smith", false, "J.S."},
        {"Mary Ann Smith", "Mary Ann", "Smith", false, "M.S."},
        {"Madonna", "Madonna", "", false, "M."},
        {"", "", "", false, ""},
    };
    for (const Case& c : cases) {
        const NameLines lines = nameLines(c.zname);
        EXPECT_EQ(lines.first, c.first) << c.zname.toStdString();
        EXPECT_EQ(lines.second, c.second) << c.zname.toStdString();
        EXPECT_EQ(lines.handicapOnSecond, c.handicapOnSecond) << c.zname.toStdString();
        EXPECT_EQ(lines.initials, c.initials) << c.zname.toStdString();
    }
}

// With shotgun, a starred label adds nine to its number: *3 gives 12, *4 gives 13 and *9 gives 18.
// An unstarred label keeps its number, and an empty label gives 0.
TEST(CardRules, StartHoleOfALabel)
{
    struct Case
    {
        QString label;
        bool shotgun;
        int hole;
    } cases[] = {
        {"*4-A", true, 13}, {"*3-B", true, 12}, {"12-A", true, 12}, {"1-A", true, 1},
        {"10", false, 10},  {"1", false, 1},    {"", false, 0},     {"*9-C", true, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startHoleOfLabel(c.label, c.shotgun), c.hole) << c.label.toStdString();
}

// The arguments are the card's first row, the players per card and the first printed node. The
// results follow row / players + node: rows 0, 4, 8 and 12 with 4 players and node 2 give 2, 3, 4
// and 5.
TEST(CardRules, CardNumberCountsTeamsFromTheFirstPrintedNode)
{
    // One-player cards: each row its own node, not the next one.
    EXPECT_EQ(cardNumber(0, 1, 0), 0);
    EXPECT_EQ(cardNumber(3, 1, 0), 3);
    // A foursome's cards start at rows 0, 4, 8, 12: their own slots, the fourth card not the fifth slot.
    for (int card = 0; card < 4; ++card)
        EXPECT_EQ(cardNumber(card * 4, 4, 2), card + 2);
}

TEST(CardRules, StrokeIndexesOfNineHolePlay)
{
    std::array<int, 18> cap{};
    const std::array<int, 18> course{7, 1, 17, 9, 3, 13, 5, 15, 11, 8, 2, 18, 10, 4, 14, 6, 16, 12};
    cap = course;
    EXPECT_EQ(strokeIndexes(cap, 1, {}), cap) << "eighteen holes keep the card's indexes";

    // A back-nine round zeros the front nine and ranks the back nine's CAPs from 1 to 9.
    const auto back = strokeIndexes(cap, 1, {.ninehole = 2, .halves = 2});
    for (std::size_t h = 0; h < 9; ++h)
        EXPECT_EQ(back[h], 0) << "front hole " << h + 1;
    // Back nine CAPs 8 2 18 10 4 14 6 16 12 ranked among themselves.
    const std::array<int, 9> ranks{4, 1, 9, 5, 2, 7, 3, 8, 6};
    for (std::size_t h = 0; h < 9; ++h)
        EXPECT_EQ(back[h + 9], ranks[h]) << "back hole " << h + 10;

    // A front-nine round keeps the front holes' own CAPs, so hole 1 shows 7, and zeros the back
    // nine.
    const auto front = strokeIndexes(cap, 10, {.ninehole = 1});
    EXPECT_EQ(front[0], 7) << "a front-nine round starts at 1 with the holes' own CAPs";
    EXPECT_EQ(front[9], 0);

    // A round robin without front/back play strokes the nine from its start, wrapping after 18.
    const auto wrapped = strokeIndexes(cap, 14, {.roundRobin = true});
    EXPECT_EQ(wrapped[13], 4);
    EXPECT_EQ(wrapped[3], 9);
    EXPECT_EQ(wrapped[4], 0);
    EXPECT_EQ(wrapped[12], 0);
    // Index 9 is hole 10, which keeps its own CAP of 8, while the front nine is zeroed.
    const auto rrBack = strokeIndexes(cap, 14, {.roundRobin = true, .rrFrontBack = true});
    EXPECT_EQ(rrBack[9], 8) << "front and back nine play starts a start of 14 at 10";
    EXPECT_EQ(rrBack[0], 0);

    // Every hole has CAP 5 except hole 3, which has 1. So hole 3 ranks 1 and the other front holes
    // all share rank 2.
    std::array<int, 18> tied{};
    tied.fill(5);
    tied[2] = 1;
    const auto shared = strokeIndexes(tied, 1, {.ninehole = 1, .halves = 2});
    EXPECT_EQ(shared[2], 1);
    EXPECT_EQ(shared[0], 2) << "equal CAPs share a rank";
    EXPECT_EQ(shared[8], 2);
}

TEST(CardRules, HalfStrokesOfAPlayerThreeAboveTheLow)
{
    // Ranks 1 and 2 of the nine: a whole stroke on the first, a half on the second.
    EXPECT_EQ(strokeMark(8, 1, 5, 2), "1");
    EXPECT_EQ(strokeMark(8, 2, 5, 2), "h");
    EXPECT_EQ(strokeMark(8, 3, 5, 2), "");
}

// Two teams of an A and a B player: A1 12, B1 8, A2 4, B2 15. Off the card's low, everyone plays
// off 4. Per position, the As play off min(12, 4) = 4 and the Bs off min(8, 15) = 8. A card of
// rows 0-1 holds only 12 and 8, so its low is 8.
TEST(CardRules, LowHandicapsOfACard)
{
    const std::vector<EntryRow> four{entry("A1", 1, 1, 12), entry("B1", 1, 10, 8), entry("A2", 2, 1, 4),
                                     entry("B2", 2, 10, 15)};
    CardLows lows = cardLows(four, 0, 4, {.offCardLow = true});
    EXPECT_EQ(lows.lowcap, 4);
    EXPECT_EQ(lows.lowFor(10), 4);

    lows = cardLows(four, 0, 4, {.offLowPositions = true, .playersPerTeam = 2});
    EXPECT_TRUE(lows.perPosition);
    EXPECT_EQ(lows.lowFor(1), 4) << "A players off the lower A";
    EXPECT_EQ(lows.lowFor(10), 8) << "B players off the lower B";

    lows = cardLows(four, 0, 2, {.offLowPositions = true, .playersPerTeam = 2});
    EXPECT_EQ(lows.lowcap, 8) << "two players on a card play off the card's low";
    EXPECT_FALSE(lows.perPosition);

    const std::vector<EntryRow> threes{entry("C1", 1, 11, 9), entry("A2", 2, 1, 3), entry("C2", 2, 11, 6),
                                       entry("B2", 2, 10, 2)};
    // The C players' low is the lower of 9 and 6. A2's 3 is the A low, and B2's 2 decides nothing
    // for B.
    lows = cardLows(threes, 0, 4, {.offLowPositions = true, .playersPerTeam = 3});
    EXPECT_EQ(lows.lowFor(11), 6);
    EXPECT_EQ(lows.lowFor(1), 3) << "three-player teams pair C with A";
    EXPECT_EQ(lows.lowFor(10), 0) << "B is not decided on a card starting with C";

    EXPECT_EQ(cardLows(four, 0, 4, {}).lowcap, 0) << "neither box: full strokes";
    // Half strokes give halves 2 only together with nine-hole or round-robin play. Otherwise
    // halves stays 1.
    EXPECT_EQ(cardLows(four, 0, 4, {.offCardLow = true, .halfStrokes = true, .nineOrRoundRobin = true}).halves, 2);
    EXPECT_EQ(cardLows(four, 0, 4, {.offCardLow = true, .halfStrokes = true}).halves, 1)
        << "half strokes only in nine-hole play or a round robin";
}

TEST(CardRules, HolesThatShowMarks)
{
    // Hole 5, index 4, is the only hole where not every ball counts.
    MarkRules rules;
    rules.allBallsCount.fill(true);
    rules.allBallsCount[4] = false;
    EXPECT_TRUE(marksShown(rules, 1)[0]);
    EXPECT_FALSE(marksShown(rules, 1)[4]) << "the first row only where every ball counts";

    rules.perHoleFormat = true;
    EXPECT_TRUE(marksShown(rules, 2)[4]) << "later rows in a round of per-hole formats";
    EXPECT_FALSE(marksShown(rules, 1)[4]);
    EXPECT_TRUE(dashesShown(rules, 2)[4]);
    EXPECT_FALSE(dashesShown(rules, 1)[4]) << "the first row has no dash";
    EXPECT_FALSE(dashesShown(rules, 2)[3]);

    // With two two-player teams, row 3 starts the second team and so is treated as a first row.
    rules.twoTeamsOfTwo = true;
    EXPECT_FALSE(marksShown(rules, 3)[4]) << "the third row of two two-player teams counts as a first row";
    rules.twoTeamsOfTwo = false;
    rules.captainsOnly = true;
    EXPECT_FALSE(marksShown(rules, 2)[4]);
    rules.captainsOnly = false;

    rules.nineHoleRounds = true;
    rules.backNineRound = true;
    const auto back = marksShown(rules, 2);
    EXPECT_FALSE(back[0]);
    EXPECT_TRUE(back[9]);

    // individualStrokes defaults to on in MarkRules, so every case above showed marks. Turning it
    // off clears every mark and dash, even with the other rules set.
    rules.individualStrokes = false;
    for (bool shown : marksShown(rules, 2))
        EXPECT_FALSE(shown) << "\"Individual Strokes\" off shows no mark";
    for (bool dash : dashesShown(rules, 2))
        EXPECT_FALSE(dash);
}

TEST(CardRules, RoundLabelAndStartText)
{
    EXPECT_EQ(roundLabel(true, 3, false, 0, 1), "Round 3");
    EXPECT_EQ(roundLabel(true, 0, false, 0, 2), "Round 2");
    EXPECT_EQ(roundLabel(false, 0, true, 7, 1), "Round 7");
    // Start text modes: 3 shows time and label, 2 the label only, 1 the time on a 12-hour clock
    // without AM or PM (13:05 becomes 1:05), and 0 nothing.
    EXPECT_EQ(startText(3, QTime(8, 10), "1-A"), "8:10 / 1-A");
    EXPECT_EQ(startText(2, QTime(8, 10), "1-A"), "1-A");
    EXPECT_EQ(startText(1, QTime(13, 5), "1-A"), "1:05");
    EXPECT_EQ(startText(0, QTime(8, 10), "1-A"), "");
    EXPECT_EQ(teeColour(std::nullopt), QColor(Qt::white));
    EXPECT_EQ(teeColour(0xFF0000), QColor(0, 0, 255)) << "stored as blue x 65536 + green x 256 + red";
}

} // namespace
} // namespace pinvale::teesheet
