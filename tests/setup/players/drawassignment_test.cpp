/*
 * Checks the player draw: `assign` takes the ordered player ids, a team size and a mode, asks a
 * RandomSource for choices and returns each player's team and position. EveryAnswer replays every
 * possible choice sequence, one draw per sequence, so counting the distinct results shows whether
 * each division is equally likely. Scripted answers from a fixed list, and SeededRandom is the
 * program's own source.
 */
#include "setup/players/DrawAssignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

using namespace pinvale::players;

namespace {

// Walks through every sequence of answers a draw can ask for, one draw per sequence: each answer runs from 0 to
// its bound - 1, so every sequence is as likely as any other under a uniform source.
class EveryAnswer : public RandomSource
{
public:
    int below(int n) override
    {
        // A bound of zero or less records nothing and does not advance, so such calls never enter
        // the sequence.
        if (n <= 0)
            return 0;
        // A question past the recorded ones starts at answer 0, which next() raises later.
        if (m_at == m_answers.size()) {
            m_answers.push_back(0);
            m_bounds.push_back(n);
        }
        // The bound is read again on each pass, since a later question's bound may depend on
        // earlier answers.
        m_bounds[m_at] = n;
        return m_answers[m_at++];
    }

    // The next sequence; false after the last.
    bool next()
    {
        // Drops answers the last draw never reached, so only questions actually asked are stepped.
        m_answers.resize(m_at);
        m_bounds.resize(m_at);
        m_at = 0;
        // Steps like an odometer: it raises the last answer that can still grow and drops
        // exhausted ones, which come back at 0 when asked again. With bounds 3 then 2 the
        // sequences run (0,0), (0,1), (1,0), (1,1), (2,0), (2,1), and then next() returns false.
        while (!m_answers.empty()) {
            if (m_answers.back() + 1 < m_bounds.back()) {
                ++m_answers.back();
                return true;
            }
            m_answers.pop_back();
            m_bounds.pop_back();
        }
        return false;
    }

private:
    std::vector<int> m_answers, m_bounds;
    std::size_t m_at = 0;
};

// Answers in turn from a fixed list.
class Scripted : public RandomSource
{
public:
    explicit Scripted(std::vector<int> answers) : m_answers(std::move(answers)) {}
    // Answers are reduced modulo the bound; after the list runs out, or for a bound of zero or
    // less, the answer is 0.
    int below(int n) override { return n <= 0 || m_at >= m_answers.size() ? 0 : m_answers[m_at++] % n; }

private:
    std::vector<int> m_answers;
    std::size_t m_at = 0;
};

using Places = std::vector<std::tuple<int, int, int>>;

// (plyerid, team, position) by plyerid.
Places placesOf(const std::vector<DrawnPlace>& drawn)
{
    Places out;
    for (const DrawnPlace& d : drawn)
        out.emplace_back(d.plyerid, d.team, d.position);
    // Sorting makes the result independent of the order `assign` returns places in.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> ids(int n)
{
    std::vector<int> out(static_cast<std::size_t>(n));
    std::iota(out.begin(), out.end(), 1);
    return out;
}

// With p players a team there are players / p teams. The grouped mode permutes each block of that
// many, so four players in pairs give 2! * 2! = 4 divisions, while the totally random mode
// permutes all four places, giving 4! = 24.
struct UniformCase
{
    const char* name;
    DrawMode mode;
    int players, p;
    int divisions; // the divisions into teams and positions there are
};

void PrintTo(const UniformCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawIsUniform : public ::testing::TestWithParam<UniformCase>
{
};

TEST_P(DrawIsUniform, EveryDivisionComesOfAsManyAnswerSequences)
{
    const UniformCase c = GetParam();
    EveryAnswer source;
    // The do-while runs the all-zero sequence first, before next() moves on.
    std::map<Places, int> seen;
    do
        ++seen[placesOf(assign(ids(c.players), c.p, c.mode, source))];
    while (source.next());
    ASSERT_EQ(int(seen.size()), c.divisions);
    // Every count must equal the first one, which means each division comes from the same number
    // of sequences.
    const int each = seen.begin()->second;
    for (const auto& [places, times] : seen)
        EXPECT_EQ(times, each) << "a division drawn " << times << " times against " << each;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DrawIsUniform,
    ::testing::Values(UniformCase{"block_of_two", DrawMode::GroupedRandom, 2, 1, 2},
                      UniformCase{"block_of_three", DrawMode::GroupedRandom, 3, 1, 6},
                      UniformCase{"block_of_four", DrawMode::GroupedRandom, 4, 1, 24},
                      UniformCase{"two_blocks_of_two", DrawMode::GroupedRandom, 4, 2, 4},
                      UniformCase{"totally_random_four_in_pairs", DrawMode::TotallyRandom, 4, 2, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawAssignment, EachTeamHoldsOnePlayerOfEveryBlock)
{
    SeededRandom random;
    for (const DrawMode mode : {DrawMode::TotallyRandom, DrawMode::GroupedRandom, DrawMode::GroupedSnaked}) {
        // Eight players in pairs make four teams, each holding positions 1 and 10.
        const std::vector<DrawnPlace> drawn = assign(ids(8), 2, mode, random);
        ASSERT_EQ(drawn.size(), 8u);
        std::map<int, std::set<int>> positions;
        for (const DrawnPlace& d : drawn)
            EXPECT_TRUE(positions[d.team].insert(d.position).second) << "team " << d.team << " holds a position twice";
        EXPECT_EQ(positions.size(), 4u);
        for (const auto& [team, held] : positions)
            EXPECT_EQ(held, (std::set<int>{1, 10}));
        // A totally random draw may put any player anywhere, so only the team shape is checked.
        if (mode == DrawMode::TotallyRandom)
            continue;
        for (const DrawnPlace& d : drawn)
            EXPECT_EQ(d.position, d.plyerid <= 4 ? 1 : 10) << "the first four of the list are the first players";
    }
}

TEST(DrawAssignment, SnakedPairsTheBestWithTheWorst)
{
    // An empty script answers 0 to any question. With pairs the first block fills teams 4 down to
    // 1 and the second fills teams 1 up to 4, so player 1 joins player 8.
    Scripted unused({});
    // Players 1..8 by handicap h1 <= ... <= h8.
    EXPECT_EQ(placesOf(assign(ids(8), 2, DrawMode::GroupedSnaked, unused)),
              (Places{{1, 4, 1}, {2, 3, 1}, {3, 2, 1}, {4, 1, 1}, {5, 1, 10}, {6, 2, 10}, {7, 3, 10}, {8, 4, 10}}));
    // Fours: forward, backward, forward, backward.
    const Places fours = placesOf(assign(ids(8), 4, DrawMode::GroupedSnaked, unused));
    // Two teams of four: team 1 gets 2, 3, 6 and 7, and team 2 gets 1, 4, 5 and 8.
    EXPECT_EQ(fours, (Places{{1, 2, 1}, {2, 1, 1}, {3, 1, 10}, {4, 2, 10}, {5, 2, 11}, {6, 1, 11}, {7, 1, 12}, {8, 2, 12}}));
}

TEST(DrawAssignment, AListThatCannotBeCutDrawsNothing)
{
    SeededRandom random;
    // Seven players cannot be cut into pairs, and one player is fewer than a team, so both draws
    // return nothing.
    EXPECT_TRUE(assign(ids(7), 2, DrawMode::GroupedRandom, random).empty());
    EXPECT_TRUE(assign(ids(1), 2, DrawMode::GroupedRandom, random).empty());
    EXPECT_EQ(placesOf(assign(ids(1), 1, DrawMode::TotallyRandom, random)), (Places{{1, 1, 1}}));
}

TEST(DrawAssignment, TheProgramSourceStaysBelowItsBound)
{
    SeededRandom random;
    EXPECT_EQ(random.below(0), 0);
    for (int i = 0; i < 200; ++i) {
        const int n = random.below(7);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
    }
}

} // namespace
