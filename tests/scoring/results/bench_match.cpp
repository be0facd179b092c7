// bench_match: match play and a league night through the database's procedures on the results benchmarks' field
// (144 players, four rounds). Figures: all play all of 48 players for one round (1,128 MATCH calls, target 300 ms),
// the same over all four rounds (target 1.5 s), and a league night of 12 four-player teams with team and player
// matches net off the lower handicap (target 100 ms); each with the time per call. Run by hand through
// scripts/bench.sh; it is no CTest test.
#include "core/database/TDM.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/MatchPlay.h"
#include "scoring/results/MatchPlayRunner.h"
#include "tests/scoring/results/BenchField.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

constexpr int kAllPlayEntries = 48;
constexpr int kLeagueTeams = 12;

std::unique_ptr<BenchField> field;
std::vector<std::string> figures;

// Runs `work` (which returns its database calls) and records the median figure.
void measure(benchmark::State& state, const std::string& name, double target, const std::function<int()>& work)
{
    std::vector<double> ms;
    int calls = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        calls = work();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    char text[200];
    std::snprintf(text, sizeof text, "figure: %-52s median %.1f ms (target %.0f ms), %d calls, %.3f ms a call",
                  name.c_str(), median, target, calls, median / std::max(calls, 1));
    figures.emplace_back(text);
}

int allPlayAllRun(const std::vector<int>& rounds)
{
    std::vector<AllPlayEntry> entries;
    for (int id = 1; id <= kAllPlayEntries; ++id)
        entries.push_back({QStringLiteral("  Member %1").arg(id), id});
    int calls = 0;
    QString error;
    MatchCall call(field->db.dm());
    const auto nodes = allPlayAll(entries, rounds, 1, [&](int one, int two, int round) {
        ++calls;
        const AllPlayEntry& a = entries[static_cast<std::size_t>(one)];
        const AllPlayEntry& b = entries[static_cast<std::size_t>(two)];
        return RunMatchBets(call, {kPf, kPfn}, BetKind::TwoDownAutoPress, match_sides::kPlayersGross,
                            {a.number, a.text}, {b.number, b.text}, round, nullptr, &error);
    });
    if (!nodes)
        throw std::runtime_error(qPrintable(error));
    return calls;
}

int leagueNight()
{
    LeagueOptions options;
    options.points = 2;
    options.extras = 1;
    options.abcPoints = 2;
    options.abcExtras = 4;
    options.abcNet = true;
    options.abcOffLow = true;
    options.playersPerTeam = 4;
    QString error;
    const auto nodes = buildLeagueNodes(field->db.dm(), {kPf, kPfn}, options, true, {}, &error);
    if (!nodes || nodes->size() != kLeagueTeams / 2)
        throw std::runtime_error(nodes ? "wrong pairing" : qPrintable(error));
    // One read of the teams and one of the players, and a RETURNNET call per player match with strokes.
    int calls = 2;
    for (const LeagueNode& node : *nodes)
        for (const QString& child : node.children)
            calls += child.size() > 1 && child[1].isDigit();
    return calls;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        std::printf("database: %s\n", qPrintable(field->db.file()));
        benchmark::RegisterBenchmark("BM_AllPlayAllOneRound", [](benchmark::State& s) {
            measure(s, "all play all, 48 players, one round", 300, [] { return allPlayAllRun({1}); });
        })->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_AllPlayAllFourRounds", [](benchmark::State& s) {
            measure(s, "all play all, 48 players, All Rnds (4 rounds)", 1500, [] {
                return allPlayAllRun({1, 2, 3, 4});
            });
        })->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LeagueNight", [](benchmark::State& s) {
            measure(s, "league night, 12 four-player teams, off low", 100, leagueNight);
        })->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
        // The league night plays the first 12 teams of the main event's round 1.
        must(field->db.exec(QStringLiteral("DELETE FROM SCORES WHERE RNDNO = 1 AND T0_TM > ?"), {kLeagueTeams}),
             "league teams");
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& figure : figures)
            std::printf("%s\n", figure.c_str());
        field.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_match: %s\n", e.what());
        field.reset();
        return 1;
    }
    return 0;
}
