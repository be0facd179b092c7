#include "scoring/entry/Calloway.h"

#include "core/database/Domain.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>

namespace pinvale::scoring {
namespace {

// One band of gross scores: the handicap is the sum of the `whole` worst holes, half of the next one when `half`,
// and an adjustment of `adjustment` for the band's first score, rising by `step` with each score after it.
struct CallowayBand
{
    int from;
    int to;
    int whole;
    bool half;
    int adjustment;
    int step;
};

constexpr std::array<CallowayBand, 16> kBands{{
    {INT_MIN, 70, 0, false, 0, 0},
    {71, 71, 0, false, 1, 0},
    {72, 72, 0, false, 2, 0},
    {73, 75, 0, true, -2, 1},
    {76, 80, 1, false, -2, 1},
    {81, 85, 1, true, -2, 1},
    {86, 90, 2, false, -2, 1},
    {91, 95, 2, true, -2, 1},
    {96, 100, 3, false, -2, 1},
    {101, 105, 3, true, -2, 1},
    {106, 110, 4, false, -2, 1},
    {111, 115, 4, true, -2, 1},
    {116, 120, 5, false, -2, 1},
    {121, 125, 5, true, -2, 1},
    {126, 130, 6, false, -2, 1},
    {131, INT_MAX, 6, false, 2, 0},
}};

// Holes 17 and 18 count in the gross score but are never among the worst holes.
constexpr int kDeductibleHoles = 16;

} // namespace

int halfRoundedToEven(int w)
{
    const int q = w / 2;
    return w % 2 != 0 && q % 2 != 0 ? q + 1 : q;
}

std::optional<int> firstMissingPar(const HolePars& pars)
{
    for (int h = 0; h < kHoleCount; ++h)
        if (pars[static_cast<std::size_t>(h)] <= 0)
            return h + 1;
    return std::nullopt;
}

std::optional<int> calloway(const Card& holes, const HolePars& pars)
{
    if (firstMissingPar(pars))
        return std::nullopt;
    std::array<int, 18> capped{};
    for (std::size_t h = 0; h < capped.size(); ++h) {
        if (!holes[h])
            return std::nullopt;
        capped[h] = std::min(*holes[h], 2 * pars[h]);
    }
    const int gross = std::accumulate(capped.begin(), capped.end(), 0);
    std::array<int, kDeductibleHoles> worst{};
    std::copy_n(capped.begin(), kDeductibleHoles, worst.begin());
    std::sort(worst.begin(), worst.end(), std::greater<>());

    const auto band = std::find_if(kBands.begin(), kBands.end(),
                                   [gross](const CallowayBand& b) { return gross >= b.from && gross <= b.to; });
    int handicap = std::accumulate(worst.begin(), worst.begin() + band->whole, 0);
    if (band->half)
        handicap += halfRoundedToEven(worst[static_cast<std::size_t>(band->whole)]);
    // The open-ended bands have no step (and no first score to count from).
    return handicap + band->adjustment + (band->step != 0 ? band->step * (gross - band->from) : 0);
}

} // namespace pinvale::scoring
