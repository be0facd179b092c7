// The Calloway handicap and the half handicap, as tables.
#include "scoring/entry/Calloway.h"
#include "scoring/entry/HandicapWrites.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

using namespace pinvale::scoring;

namespace {

// Pars 4-4-3-5-4-4-3-5-4 on each nine make 36 out and 36 in, 72 in all, with par 3s on holes 3, 7,
// 12 and 16 and par 5s on 4, 8, 13 and 17.
constexpr HolePars kPar72{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};

// Builds a card scoring par on every hole, then overwrites the holes named in `changed`; the keys
// are 1-based hole numbers, so hole 1 lands in card[0].
Card pars(const HolePars& p, const std::map<int, int>& changed = {})
{
    Card card{};
    for (std::size_t h = 0; h < card.size(); ++h)
        card[h] = p[h];
    for (const auto& [hole, score] : changed)
        card[static_cast<std::size_t>(hole - 1)] = score;
    return card;
}

struct WorkedExample
{
    const char* what;
    std::map<int, int> changed; // hole -> score on the par-72 course
    // The handicap calloway should return for this card; every example here has one.
    std::optional<int> expected;
};

TEST(Calloway, WorkedExamples)
{
    const std::vector<WorkedExample> examples{
        {"18 pars: G 72 gives 2", {}, 2},
        {"a 9 on a par 3 counts 6 in G (75) and among the worst (half of 6)", {{3, 9}}, 3},
        {"an 8 on 18 counts in G (76) but the worst hole is a 5", {{18, 8}}, 3},
        {"a 10 on 17 counts in G (77) but is never deducted either", {{17, 10}}, 4},
        {"G 83 with 8 and 7: 8 + half of 7 (4) + 0", {{4, 8}, {8, 7}, {1, 5}, {2, 5}, {5, 5}, {6, 5}, {9, 5}, {10, 5}}, 12},
        {"G 81 with 8 and 5: 8 + half of 5 (2) - 2", {{1, 8}, {2, 5}, {5, 5}, {6, 5}, {9, 5}, {10, 5}}, 8},
    };
    // Every example is scored against the same par-72 course, and its description is printed with
    // any failure.
    for (const WorkedExample& e : examples)
        EXPECT_EQ(calloway(pars(kPar72, e.changed), kPar72), e.expected) << e.what;
}

// Both the card and the course must be complete: one empty hole or one par of 0 gives no handicap.
TEST(Calloway, NoHandicapWithoutEveryHoleAndPar)
{
    Card card = pars(kPar72);
    // Index 11 is hole 12.
    card[11].reset();
    EXPECT_EQ(calloway(card, kPar72), std::nullopt) << "empty hole 12";

    HolePars missing = kPar72;
    missing[6] = 0;
    EXPECT_EQ(calloway(pars(kPar72), missing), std::nullopt) << "par 0 on hole 7";
    // firstMissingPar reports a 1-based hole, so index 6 with par 0 comes back as 7.
    EXPECT_EQ(firstMissingPar(missing), 7);
    EXPECT_EQ(firstMissingPar(kPar72), std::nullopt);
}

// Cards on an all-par-5 course (nothing capped): holes 1-16 all k, so w1 = ... = w6 = k; holes 17 and 18 make up G.
TEST(Calloway, FirstAndLastScoreOfEveryBand)
{
    struct Row
    {
        int gross;
        int k;
        int expected;
    };
    const std::vector<Row> rows{
        {70, 4, 0},   {71, 4, 1},   {72, 4, 2},   {73, 4, 0},   {75, 4, 2},   {76, 4, 2},   {80, 4, 6},
        {81, 4, 4},   {85, 5, 9},   {86, 5, 8},   {90, 5, 12},  {91, 5, 10},  {95, 5, 14},  {96, 5, 13},
        {100, 5, 17}, {101, 6, 19}, {105, 6, 23}, {106, 6, 22}, {110, 6, 26}, {111, 6, 25}, {115, 6, 29},
        {116, 6, 28}, {120, 7, 37}, {121, 7, 37}, {125, 7, 41}, {126, 7, 40}, {130, 7, 44}, {131, 7, 44},
    };
    HolePars fives{};
    fives.fill(5);
    for (const Row& row : rows) {
        Card card{};
        for (std::size_t h = 0; h < 16; ++h)
            card[h] = row.k;
        // Holes 17 and 18 share what is left of the gross. For {131, 7, 44}: 16 × 7 = 112 leaves
        // 19, so hole 17 gets 9 and hole 18 gets 10.
        const int rest = row.gross - 16 * row.k;
        card[16] = rest / 2;
        card[17] = rest - rest / 2;
        // Hole 18 takes the larger half, so each row must leave it at 10 or less.
        ASSERT_LE(*card[17], 10) << row.gross;
        EXPECT_EQ(calloway(card, fives), row.expected) << "G " << row.gross;
    }
}

TEST(Calloway, HalvesRoundToEven)
{
    // Entry w - 1 is half of w, with .5 going to the even neighbour: 3 gives 2, 5 gives 2, 7 gives
    // 4, 13 gives 6.
    const std::array<int, 13> expected{0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6};
    for (int w = 1; w <= 13; ++w)
        EXPECT_EQ(halfRoundedToEven(w), expected[static_cast<std::size_t>(w - 1)]) << w;
}

TEST(Calloway, HalfHandicapTruncatesTowardZero)
{
    // The expected values fix the rule for both signs: 13 halves to 7, while -3 and -4 both give
    // -1, and 0 stays 0.
    EXPECT_EQ(halfHandicap(13), 7);
    EXPECT_EQ(halfHandicap(-3), -1);
    EXPECT_EQ(halfHandicap(-4), -1);
    EXPECT_EQ(halfHandicap(0), 0);
}

} // namespace
