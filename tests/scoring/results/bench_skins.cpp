// bench_skins: skins through the database's procedures on the results benchmarks' field (144 players, four rounds).
// Figures: individual gross and net skins of four rounds spanning tees (target 100 ms), the same split by four
// course groups (target 300 ms), and the team skins of one four-player game (target 50 ms); each with the time per
// procedure call. Run by hand through scripts/bench.sh; it is no CTest test.
#include "scoring/results/SkinsCalculator.h"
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
using namespace pinvale::results;
using namespace pinvale::test;

std::unique_ptr<BenchField> field;
std::vector<std::string> figures;

// Counts the procedure calls the calculation makes.
class CountingSource : public DatabaseSkinSource
{
public:
    using DatabaseSkinSource::DatabaseSkinSource;
    int calls = 0;
    std::optional<SkinHole> hole(SkinFamily family, int game, const SkinField& f, int hole, QString* error) override
    {
        ++calls;
        return DatabaseSkinSource::hole(family, game, f, hole, error);
    }
};

SkinsRequest request(int courseGroups, bool team)
{
    SkinsRequest r;
    r.key = {kPf, kPfn};
    r.lastRound = kRounds;
    r.courseGroups = courseGroups;
    r.settings.gross = true;
    r.settings.net = !team;
    r.settings.rounds.fill(true);
    r.settings.grossPurse.fill(400);
    r.settings.netPurse.fill(400);
    r.settings.groups.fill(true);
    if (team) {
        r.team = true;
        r.game = 3; // four-player teams
        r.gameName = QStringLiteral("Game 3");
    }
    r.courseText = [](int round, int group) { return QStringLiteral("R%1 tee %2").arg(round).arg(group); };
    return r;
}

void run(benchmark::State& state, const std::string& name, int courseGroups, bool team, double target)
{
    std::vector<double> ms;
    int calls = 0;
    std::size_t skins = 0;
    for (auto _ : state) {
        CountingSource source(field->db.dm(), {kPf, kPfn});
        QElapsedTimer timer;
        timer.start();
        const SkinsResult result = calculateSkins(request(courseGroups, team), source);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (!result.error.isEmpty() || result.mixedTeams)
            throw std::runtime_error(result.error.isEmpty() ? "mixed teams" : qPrintable(result.error));
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        calls = source.calls;
        skins = result.sklist.size();
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    char text[200];
    std::snprintf(text, sizeof text, "figure: %-44s median %.1f ms (target %.0f ms), %d calls, %.3f ms a call, %zu skins",
                  name.c_str(), median, target, calls, median / calls, skins);
    figures.emplace_back(text);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        // Everybody plays skins; the four-player teams of the main event play four course groups.
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")), "skins players");
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = MOD(T0_TM, 4) + 1, DUMMY = 1")), "groups");
        must(field->db.dm().commitRetaining(), "commit");
        std::printf("database: %s\n", qPrintable(field->db.file()));
        benchmark::RegisterBenchmark("BM_IndividualSpanning", [](benchmark::State& s) {
            run(s, "individual gross and net, 4 rounds spanning", 1, false, 100);
        })->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_IndividualSplit", [](benchmark::State& s) {
            run(s, "individual gross and net, 4 groups", 4, false, 300);
        })->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_TeamSkins", [](benchmark::State& s) {
            run(s, "team skins of one game, 4 rounds", 1, true, 50);
        })->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& figure : figures)
            std::printf("%s\n", figure.c_str());
        field.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_skins: %s\n", e.what());
        field.reset();
        return 1;
    }
    return 0;
}
