#pragma once

#include <random>
#include <vector>

// The blind draw's arithmetic: which team and position each drawn player gets. No database, no window.
namespace pinvale::players {

// Where the draw's chances come from: a uniform whole number 0..n - 1 for a bound n, 0 for a bound of 0 or less.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual int below(int n) = 0;
};

// The program's source: a Mersenne twister seeded afresh from the system's entropy for every draw.
class SeededRandom : public RandomSource
{
public:
    SeededRandom();
    int below(int n) override;

private:
    std::mt19937 m_engine;
};

enum class DrawMode
{
    TotallyRandom, // "Blind  (Totally  Random)"
    GroupedRandom, // "Grouped Players Random": blocks by handicap, random within a block
    GroupedSnaked, // "Grouped Players Snaked": blocks by handicap, snaked directions
};

struct DrawnPlace
{
    int plyerid = 0;
    int team = 0;     // 1 .. N / p
    int position = 1; // 1, 10, 11, 12, 13
};

// The position code of block b (1-based): 1, 10, 11, 12, 13.
int blockPosition(int block);

// Draws teams of `p` from `players` (the draw query's order: by handicap for the grouped modes). The list is cut
// into p consecutive blocks of N / p; block b gives every team its player at position blockPosition(b), so each
// team holds one player of each block. Within a block every pick is uniform over the players not drawn yet and
// the first pick gets team N / p, the last team 1; the snaked mode instead takes the next player in the block's
// fixed direction. The totally random mode first shuffles the whole list uniformly, so every division into teams
// and positions is equally likely. N must be a positive multiple of p; the places come back in list order.
std::vector<DrawnPlace> assign(const std::vector<int>& players, int p, DrawMode mode, RandomSource& random);

} // namespace pinvale::players
