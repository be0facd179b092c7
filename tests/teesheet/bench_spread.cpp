// The multi-round pairing spread at its limits: 160 teams over 24 rounds, in groups of 2 and of 4 teams.
#include "teesheet/PairingSpread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// Times one call of spreadPairings for 160 teams over 24 rounds, where state.range(0) is the group
// size registered below, 2 or 4.
void BM_Spread(benchmark::State& state)
{
    const int per = int(state.range(0));
    pinvale::teesheet::SpreadResult result;
    double seconds = 0;
    // Iterations(1) runs this loop once, so seconds and result hold that single run's time and
    // counts.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        result = pinvale::teesheet::spreadPairings(160, per, 24);
        benchmark::DoNotOptimize(result);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The counters and the printed figure report the swaps and passes of that one result.
    state.counters["trial_swaps"] = double(result.trialSwaps);
    state.counters["passes"] = double(result.passes);
    std::printf("figure: 160 teams, 24 rounds, groups of %d: %.3f s, %lld trial swaps, %lld passes\n", per, seconds,
                static_cast<long long>(result.trialSwaps), static_cast<long long>(result.passes));
}

} // namespace

BENCHMARK(BM_Spread)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
