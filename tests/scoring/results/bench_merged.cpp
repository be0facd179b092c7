// bench_merged: the merged pay of the results benchmarks' field (144 players in 36 teams, four rounds): six ticked
// games, individual gross and net skins with junk, team skins and team junk of two games. Figures: the totals built
// (target 800 ms median) and the time of each source. Run by hand through scripts/bench.sh; it is no CTest test.
#include "scoring/results/MergedPayGathering.h"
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

// Built in main and reset there on both the normal and the error path, so the database closes
// while the QApplication still exists.
std::unique_ptr<BenchField> field;
// Collected by BM_MergedPay and printed only after the benchmark library's own table, so the
// figures come last.
std::vector<std::string> figures;
// Filled once by prepare and read by every iteration of BM_MergedPay, so prepare must run before
// the benchmarks.
MergedPayInputs inputs;

// The EVENT flags are set before updateCatalogue, because the games it returns are filtered on
// teamSkins below and exactly two must carry it.
void prepare()
{
    TestDatabase& db = field->db;
    // A failing statement is reported through must with its own SQL text as the name.
    const auto exec = [&db](const QString& sql) { must(db.exec(sql), qPrintable(sql)); };
    exec(QStringLiteral("UPDATE EVENT SET SKINS = 1 WHERE TOURN_NO = 0"));
    exec(QStringLiteral("UPDATE EVENT SET TM_SKINS = 1, TM_JUNK = 1 WHERE TOURN_NO IN (1, 3)"));
    const ShowOutcome shown = updateCatalogue(db.dm(), field->tournament.state);
    must(shown.error.isEmpty(), "catalogue");
    // Custom pay of five places in the six games 0 to 5: 40 + 25 + 15 + 12 + 8 = 100 percent of a
    // 2000 purse.
    exec(QStringLiteral("UPDATE RESULTS SET PLACES = 5, PURSE = 2000, CUSTOMPAY = 1, P1 = 40, P2 = 25, P3 = 15, "
                        "P4 = 12, P5 = 8 WHERE TOURN_NO BETWEEN 0 AND 5"));
    // Gross and net skins in all four rounds, 400 a round each.
    exec(QStringLiteral("UPDATE RESULTS SET GRSSKINS = 1, NETSKINS = 1, R1 = 1, R2 = 1, R3 = 1, R4 = 1, "
                        "GPURSE_R1 = 400, GPURSE_R2 = 400, GPURSE_R3 = 400, GPURSE_R4 = 400, NPURSE_R1 = 400, "
                        "NPURSE_R2 = 400, NPURSE_R3 = 400, NPURSE_R4 = 400 WHERE TOURN_NO IN (-309, -411, -413)"));
    exec(QStringLiteral("UPDATE RESULTS SET J1_PURSE = 100, J2_PURSE = 100, J3_PURSE = 100, J4_PURSE = 100 "
                        "WHERE TOURN_NO IN (0, -411, -413)"));
    exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1"));
    // Junk on NET = 2 rows of players whose id is a multiple of 7, such as 7 or 14.
    exec(QStringLiteral("UPDATE SCORES SET JUNK = 1, DUMMY = 1 WHERE NET = 2 AND MOD(PLYERID, 7) = 0"));
    // For example, a row with T1_TM = 20 matches on both conditions; one that holds is enough.
    exec(QStringLiteral("UPDATE SCORES SET JUNK = 1, DUMMY = 1 WHERE PLYERID = -99 AND "
                        "(MOD(T1_TM, 5) = 0 OR MOD(T3_TM, 4) = 0)"));
    // The edits are committed before anything is gathered.
    must(db.dm().commitRetaining(), "commit");

    inputs.key = {kPf, kPfn};
    inputs.main = shown.main;
    inputs.filter = mergedFilter(IncludeAll, {true, true, true, true});
    inputs.tournamentRounds = kRounds;
    SkinsJunkSetup setup;
    setup.key = inputs.key;
    setup.rounds = kRounds;
    setup.options.skins = true;
    setup.options.junk = true;
    setup.options.teamSkins = true;
    setup.options.teamJunk = true;
    // Only the team-skins games go to the skins setup; these are tournaments 1 and 3, flagged
    // above.
    for (const CatalogueGame& game : shown.games)
        if (game.teamSkins)
            setup.games.push_back(game);
    must(setup.games.size() == 2, "two games with team skins");
    inputs.skins = setup;
}

// Each iteration times the gathering, the add of every contribution and the finish in cents.
// Problems are checked after the timer is read, and any problem ends the run with a throw.
void BM_MergedPay(benchmark::State& state)
{
    std::vector<double> ms;
    MergedSourceTimes last;
    std::size_t rows = 0, contributions = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const MergedGathering gathered = gatherMergedPay(field->db.dm(), inputs);
        MergedPayBuilder builder;
        for (const MergedContribution& c : gathered.contributions)
            builder.add(c);
        const MergedPayResult result = builder.finish(CurrencyConversion::Cents);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (!gathered.problems.isEmpty())
            throw std::runtime_error(qPrintable(gathered.problems.join(u'\n')));
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        // Only the last iteration's source times and counts reach the figure.
        last = gathered.times;
        rows = result.rows.size();
        contributions = gathered.contributions.size();
    }
    // With seven iterations the median is ms[3], the fourth of the sorted times.
    std::sort(ms.begin(), ms.end());
    char text[300];
    std::snprintf(text, sizeof text,
                  "figure: merged pay totals built                 median %.1f ms (target 800 ms), %zu rows from %zu "
                  "amounts; games %.1f ms, individual skins %.1f ms, team skins %.1f ms, junk %.1f ms",
                  ms[ms.size() / 2], rows, contributions, last.games, last.individualSkins, last.teamSkins, last.junk);
    figures.emplace_back(text);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        prepare();
        std::printf("database: %s\n", qPrintable(field->db.file()));
        // With manual time only the span set by SetIterationTime counts, not the checks around it.
        benchmark::RegisterBenchmark("BM_MergedPay", BM_MergedPay)
            ->Iterations(7)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& figure : figures)
            std::printf("%s\n", figure.c_str());
        field.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_merged: %s\n", e.what());
        field.reset();
        return 1;
    }
    return 0;
}
