#pragma once

#include "scoring/results/Payout.h"

#include <initializer_list>

namespace pinvale::test {

// P1, P2, ... as a game row stores them; the rest 0.
inline results::Percentages percents(std::initializer_list<double> values)
{
    results::Percentages p{};
    std::size_t i = 0;
    for (const double v : values)
        p[i++] = v;
    return p;
}

} // namespace pinvale::test
