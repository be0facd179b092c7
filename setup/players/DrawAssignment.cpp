/*
 * Turns an ordered list of player ids into team and position places for the blind draw. assign
 * checks the count, shuffles the whole list in the totally random mode, cuts it into p blocks and
 * hands out teams within each block, taking every random pick and coin flip from the RandomSource
 * passed in. The snaked mode replaces the random pick with each block's fixed scan direction from
 * snakedDirection.
 */
#include "setup/players/DrawAssignment.h"

#include <utility>

namespace pinvale::players {

namespace {

enum class Direction { Random, Forward, Backward };

// The snaked mode's fixed scan direction of block b (1-based) for teams of p.
Direction snakedDirection(int p, int block)
{
    // Blocks without a fixed direction fall back to a coin flip in assign: block 2 of three, block
    // 3 of five, and every block for teams above five.
    switch (p) {
    case 2:
        return block == 1 ? Direction::Forward : Direction::Backward;
    case 3:
        return block == 1 ? Direction::Forward : block == 3 ? Direction::Backward : Direction::Random;
    case 4:
        return block % 2 == 1 ? Direction::Forward : Direction::Backward;
    case 5:
        if (block == 1 || block == 4)
            return Direction::Forward;
        if (block == 2 || block == 5)
            return Direction::Backward;
        return Direction::Random;
    default:
        return Direction::Random;
    }
}

} // namespace

SeededRandom::SeededRandom() : m_engine(std::random_device{}()) {}

int SeededRandom::below(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int blockPosition(int block)
{
    // Block 1 gives 1, block 2 gives 10 and block 5 gives 13.
    return block <= 1 ? 1 : 8 + block;
}

std::vector<DrawnPlace> assign(const std::vector<int>& players, int p, DrawMode mode, RandomSource& random)
{
    const int n = int(players.size());
    // Bad input gives an empty result, never a partial draw: for example p of 0, fewer players
    // than p, or 7 players in teams of 2.
    if (p < 1 || n < p || n % p != 0)
        return {};
    std::vector<int> list = players;
    if (mode == DrawMode::TotallyRandom)
        for (int i = n - 1; i > 0; --i)
            std::swap(list[std::size_t(i)], list[std::size_t(random.below(i + 1))]);

    const int f = n / p;
    std::vector<DrawnPlace> places(list.size());
    for (int block = 1; block <= p; ++block) {
        const int offset = (block - 1) * f;
        std::vector<bool> drawn(std::size_t(f), false);
        // v counts down, so a block's first pick gets team f and its last gets team 1. In the
        // snaked mode c stays 1, so 6 players in teams of 2 (f = 3) give list[0], list[1], list[2]
        // teams 3, 2, 1 forward and list[5], list[4], list[3] teams 3, 2, 1 backward.
        for (int v = f - 1; v >= 0; --v) {
            // Count C among the v + 1 players left: uniform, so no player of the block is favoured.
            int c = 1;
            Direction direction = Direction::Random;
            if (mode == DrawMode::GroupedSnaked)
                direction = snakedDirection(p, block);
            else
                c = random.below(v + 1) + 1;
            if (direction == Direction::Random)
                direction = random.below(2) == 0 ? Direction::Forward : Direction::Backward;
            int seen = 0;
            for (int k = 0; k < f; ++k) {
                const int at = direction == Direction::Forward ? k : f - 1 - k;
                // The c-th undrawn player met in the scan direction is taken; drawn players are
                // skipped without being counted.
                if (drawn[std::size_t(at)] || ++seen < c)
                    continue;
                drawn[std::size_t(at)] = true;
                // Places are stored at the player's slot, so the result follows the list (shuffled
                // in the totally random mode), not the order of the picks.
                places[std::size_t(offset + at)] = {list[std::size_t(offset + at)], v + 1, blockPosition(block)};
                break;
            }
        }
    }
    return places;
}

} // namespace pinvale::players
