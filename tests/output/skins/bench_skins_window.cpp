// bench_skins_window: the skins window filled for one round of the results benchmarks' field (144 players in
// four-player teams) on four course groups with gross, net and team skins (target: median 500 ms), with the
// procedure calls made. Run by hand through scripts/bench.sh; it is no CTest test.
#include "output/skins/SkinsWindowSession.h"
#include "scoring/results/SkinsRepository.h"
#include "tests/scoring/results/BenchField.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

// Built in main before the benchmark runs and shared by every iteration; `figures` collects
// summary lines printed after the run.
std::unique_ptr<BenchField> field;
std::vector<std::string> figures;

// A single event in slot 0, playing four per team over rounds 1 to kRounds with three flights, for
// round 11.
scoring::SkinsHandOver handOver()
{
    scoring::SkinsHandOver h;
    h.plyfld = kPf;
    h.plyfldno = kPfn;
    h.rndno = 11;
    h.the_events[0] = QStringLiteral("Main Event");
    h.the_events_ppt[0] = 4;
    h.the_events_strtRd[0] = 1;
    h.the_events_maxRnd[0] = kRounds;
    h.the_events_flights[0] = 3;
    return h;
}

void BM_FillRound(benchmark::State& state)
{
    FakeCurrentTournament tournament;
    // All three skins kinds on four course groups, the heaviest fill the window does.
    tournament.state.skinsGross = tournament.state.skinsNet = tournament.state.teamSkins = true;
    tournament.state.multipleCourses = true;
    tournament.state.courseQuantity = 4;
    std::vector<double> ms;
    int calls = 0;
    // Only constructing and showing the session is timed; the error check comes after the clock is
    // read, so a failure is not counted.
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        SkinsWindowSession session(field->db.dm(), &tournament, handOver());
        session.show();
        // Nanoseconds divided by 1e6 give milliseconds; SetIterationTime below wants seconds,
        // hence the further division by 1e3.
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (!session.error.isEmpty())
            throw std::runtime_error(qPrintable(session.error));
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        // The last iteration's count is reported, as every iteration fills the same data.
        calls = session.grids.procedureCalls;
    }
    std::sort(ms.begin(), ms.end());
    // With the fixed 10 iterations this picks index 5, the upper of the two middle times.
    const double median = ms[ms.size() / 2];
    char text[200];
    // The label is left-aligned in 44 columns so figure lines line up; the result stays well under
    // the 200-byte buffer.
    std::snprintf(text, sizeof text, "figure: %-44s median %.1f ms (target 500 ms), %d procedure calls",
                  "skins window, 144 players on 4 groups", median, calls);
    figures.emplace_back(text);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, so the window can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        // Every SCORES row gets the skins flags, so the whole field of 144 takes part.
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, SK_R2 = 1, DUMMY = 1")),
             "skins players");
        // Spreads rows over course groups 1 to 4 by T0_TM; for example T0_TM 7 gives group 4.
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = MOD(T0_TM, 4) + 1, DUMMY = 1")), "groups");
        // Committed before timing, so the session's reads see the flags and groups.
        must(field->db.dm().commitRetaining(), "commit");
        std::printf("database: %s\n", qPrintable(field->db.file()));
        // Manual time makes the reported figure the time passed to SetIterationTime, not wall time
        // around the whole loop.
        benchmark::RegisterBenchmark("BM_FillRound", BM_FillRound)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& figure : figures)
            std::printf("%s\n", figure.c_str());
        field.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_skins_window: %s\n", e.what());
        // The field is released on the error path too, before main returns.
        field.reset();
        return 1;
    }
    return 0;
}
