// bench_holebyhole: the hole-by-hole report and picture lines of a full field.
//
// The grid of 144 players in 36 foursomes with both net views shown (gross, net and half-net rows and the team's
// row: 468 rows), as score entry hands it over. Timed: the report laid out and written as a PDF file (target 2 s),
// and the picture lines of the same rows (target 10 ms). Each figure is printed as median, 99th percentile and
// slowest.
#include "core/report/ReportExport.h"
#include "scoring/entry/HoleByHoleReport.h"
#include "scoring/entry/PictureLines.h"
#include "tests/core/database/BenchSpread.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::scoring;

// 36 teams of 4 give 144 players, each with a gross, net and half-net row, plus one team row per
// team: 144 × 3 + 36 = 468 rows.
constexpr int kTeams = 36;
constexpr int kPlayersPerTeam = 4;

// The lines collected by record, printed by main once every benchmark has run, so they come after
// the library's own table.
std::vector<std::pair<std::string, std::string>> figures;

// Reduces one benchmark's per-iteration times to median, 99th percentile and slowest, with the
// sample count; snprintf cuts the line at 159 characters.
void record(const std::string& name, const std::vector<double>& ms)
{
    const Spread s = spread(ms);
    char text[160];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms, slowest %.2f ms (%zu)", s.median, s.p99, s.max,
                  ms.size());
    figures.emplace_back(name, text);
}

// Builds the field with players numbered 1 to 144 in team order; the numbers are synthetic but
// fixed, so every run lays out the same grid.
std::vector<GridRow> field()
{
    std::vector<GridRow> rows;
    int id = 1;
    for (int t = 1; t <= kTeams; ++t) {
        for (int p = 0; p < kPlayersPerTeam; ++p, ++id) {
            // Handicaps run 4 to 23; the half-net row takes half rounded up, e.g. 21 gives (21 +
            // 1) / 2 = 11.
            const int hdcp = 4 + id % 20;
            for (int kind = 0; kind <= 2; ++kind) {
                GridRow r;
                r.playerId = id;
                r.kind = kind;
                r.gameTeam = t;
                r.zname = QStringLiteral("Player%1, Pat").arg(id);
                r.theName = kind == 0 ? r.zname : kind == 1 ? QStringLiteral("     Net") : QStringLiteral("     50% Net");
                r.hdcp = kind == 2 ? (hdcp + 1) / 2 : hdcp;
                int out = 0, in = 0;
                for (int h = 0; h < 18; ++h) {
                    // Gross scores cycle 3 to 6; net rows drop one stroke on alternate holes, e.g.
                    // player 1 hole 1: gross 3 + 2 % 4 = 5, net 5 - 1 = 4.
                    const int score = 3 + (id + h) % 4 - (kind == 0 ? 0 : (h + id) % 2);
                    r.holes[static_cast<std::size_t>(h)] = score;
                    (h < 9 ? out : in) += score;
                }
                r.out = out;
                r.in = in;
                r.total = out + in;
                // One round only, so the cumulative figure equals the round total.
                r.cumulative = out + in;
                rows.push_back(r);
            }
        }
        // The team row carries only its team, the -99 id, the team flag and a fixed total; its
        // holes stay default.
        GridRow team;
        team.playerId = -99;
        team.team = true;
        team.gameTeam = t;
        team.total = 280;
        rows.push_back(team);
    }
    return rows;
}

void BM_ReportAsPdf(benchmark::State& state)
{
    const std::vector<GridRow> rows = field();
    QTemporaryDir folder;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The content is rebuilt inside the timed span because the form takes it by move, so each
        // iteration times a fresh layout; every iteration overwrites the same PDF.
        HoleByHoleContent content;
        content.title = QStringLiteral("Club Championship - Main Event");
        content.roundLabel = QStringLiteral("Round 2");
        content.rows = rows;
        Tqrscrrptfrm form(std::move(content));
        if (!report::exportPdf(form.report().prepare(), folder.filePath(QStringLiteral("holes.pdf"))))
            state.SkipWithError("the PDF was not written");
        const double elapsed = timer.nsecsElapsed() / 1e6;
        ms.push_back(elapsed);
        // Manual time is given in seconds, hence the division of the milliseconds by 1000.
        state.SetIterationTime(elapsed / 1000);
    }
    record("report of 468 rows laid out and written as PDF", ms);
}

void BM_PictureLines(benchmark::State& state)
{
    const std::vector<GridRow> rows = field();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<JPGOBj> lines = BuildPictureLines(rows, 2, {1, 18});
        // Keeps the built lines observable so the call is not optimized away.
        benchmark::DoNotOptimize(lines.data());
        const double elapsed = timer.nsecsElapsed() / 1e6;
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
    }
    record("picture lines of 468 rows", ms);
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the run needs no display, while an explicit setting
    // still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before the benchmarks lay out and paint reports.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fixed iteration counts keep the sample sizes, and so the percentiles, the same from run to
    // run.
    benchmark::RegisterBenchmark("BM_ReportAsPdf", BM_ReportAsPdf)->Iterations(10)->UseManualTime()->Unit(
        benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PictureLines", BM_PictureLines)->Iterations(200)->UseManualTime()->Unit(
        benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const auto& [name, value] : figures)
        std::printf("figure: %-52s %s\n", name.c_str(), value.c_str());
    return 0;
}
