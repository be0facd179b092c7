// bench_results: the results form over a full tournament. A field of 144 members in 36 four-player teams plays four
// rounds of a main event (three flights, individual gross and net games) and eight secondary games, every card
// posted through POSTPROC. Figures: the form opened offscreen until its first game is ranked (the catalogue
// brought up to date; the first opening writes it, the others find nothing to change), ranking the 144-player
// individual gross game of round 4 (read, card-off sort, build), the ranking engine alone on the rows read,
// choosing a game in the form (the round's gross and net games in turn, each ranked and paid on the left while the
// other moves right), "One-way" between them with ten places paid in both, and the payout engine alone.
// Run by hand through scripts/bench.sh; it is no CTest test.
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "scoring/results/Payout.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/ScoreRowSource.h"
#include "scoring/results/TResultFrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/core/database/ScoringFixture.h"
#include "tests/scoring/results/BenchField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::test;

std::unique_ptr<BenchField> field;
std::vector<std::pair<std::string, std::string>> figures;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void report(const std::string& name, const std::vector<double>& ms)
{
    char text[120];
    std::snprintf(text, sizeof text, "median %.2f ms, slowest %.2f ms (%zu runs)", median(ms),
                  *std::max_element(ms.begin(), ms.end()), ms.size());
    figures.emplace_back(name, text);
}

const results::GameRow individualGrossRound4()
{
    // The catalogue exists once the form has been opened; a run of this benchmark alone makes it here.
    if (!results::CatalogueRepository(field->db.dm(), {kPf, kPfn}).gameRow(914))
        results::updateCatalogue(field->db.dm(), field->tournament.state);
    const auto row = results::CatalogueRepository(field->db.dm(), {kPf, kPfn}).gameRow(914);
    if (!row)
        throw std::runtime_error("no game row 914");
    return *row;
}

void BM_OpenResultsForm(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<results::TResultFrm>(*field->context);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        form->Exit_butClick();
    }
    report("open form until first game ranked (first writes)", {ms.front()});
    report("open form until first game ranked", std::vector<double>(ms.begin() + 1, ms.end()));
}

void BM_RankGame(benchmark::State& state)
{
    const results::GameRow game = individualGrossRound4();
    std::vector<double> ms;
    std::size_t entries = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto ranked = results::rankGame(field->db.dm(), {kPf, kPfn}, game, {}, {});
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (!ranked)
            throw std::runtime_error("ranking failed");
        entries = ranked->size();
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    report("rank the individual gross game (" + std::to_string(entries) + " entries)", ms);
}

void BM_RankingEngine(benchmark::State& state)
{
    const results::GameRow game = individualGrossRound4();
    const auto input =
        results::ScoreRowSource(field->db.dm()).read({{kPf, kPfn}, game.code, game.thernd, false, false});
    if (!input)
        throw std::runtime_error("read failed");
    results::RankingOptions options;
    options.code = game.code;
    options.teamGame = false;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(results::rank(*input, options));
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    report("ranking engine alone (" + std::to_string(input->rows.size()) + " rows)", ms);
}

// The form over the field with ten places of 10,000 paid in the round's individual gross and net games.
std::unique_ptr<results::TResultFrm> paidForm()
{
    individualGrossRound4();
    must(field->db.exec(QStringLiteral("UPDATE RESULTS SET PLACES = 10, PURSE = 10000 WHERE TOURN_NO IN (914, 934)")),
         "purses");
    must(field->db.dm().commitRetaining(), "commit");
    auto form = std::make_unique<results::TResultFrm>(*field->context);
    form->resize(1022, 660);
    form->show();
    return form;
}

// Chooses a game as a press on its row does: the cursor finds the row (a move of the cursor chooses nothing),
// then the press.
void choose(results::TResultFrm& form, int code)
{
    auto* list = form.findChild<QTableView*>(QStringLiteral("GameList"));
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        list->setCurrentIndex(rows->index(row, 0));
        if (form.currentCode() != code)
            continue;
        list->scrollTo(rows->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(row, 0)).center());
        return;
    }
    throw std::runtime_error("game not in the list");
}

void BM_SelectGame(benchmark::State& state)
{
    auto form = paidForm();
    choose(*form, 934);
    std::vector<double> ms;
    int next = 914;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        choose(*form, next);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        next = next == 914 ? 934 : 914;
    }
    form->Exit_butClick();
    report("choose a 144-player game (rank, pay, move right)", ms);
}

void BM_OneWay(benchmark::State& state)
{
    auto form = paidForm();
    choose(*form, 934);
    choose(*form, 914);
    auto* oneWay = form->findChild<QPushButton*>(QStringLiteral("AABut"));
    auto* refresh = form->findChild<QPushButton*>(QStringLiteral("Refresh1"));
    std::vector<double> ms;
    for (auto _ : state) {
        if (refresh->isEnabled())
            refresh->click();
        if (!oneWay->isEnabled())
            throw std::runtime_error("One-way is not enabled");
        QElapsedTimer timer;
        timer.start();
        oneWay->click();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    const int removed = field->db.dm()
                            .rows(QStringLiteral("SELECT COUNT(*) FROM REMOVED WHERE TOURN_NO IN (914, 934)"))
                            ->front()
                            .value(0)
                            .toInt();
    refresh->click();
    form->Exit_butClick();
    report("One-way between two 144-entry games (" + std::to_string(removed) + " removals)", ms);
}

void BM_PayoutEngine(benchmark::State& state)
{
    const results::GameRow game = individualGrossRound4();
    auto ranked = results::rankGame(field->db.dm(), {kPf, kPfn}, game, {}, {});
    if (!ranked)
        throw std::runtime_error("ranking failed");
    results::PayGame pay{10000, 22, 20, results::defaultPercentages(22)};
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(results::pay(*ranked, pay, results::BasePayChoice::AllFinishers,
                                              CurrencyConversion::Cents));
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    report("payout engine alone (" + std::to_string(ranked->size()) + " entries, 22 places)", ms);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        std::printf("database: %s\n", qPrintable(field->db.file()));
        benchmark::RegisterBenchmark("BM_OpenResultsForm", BM_OpenResultsForm)
            ->Iterations(16)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RankGame", BM_RankGame)
            ->Iterations(30)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RankingEngine", BM_RankingEngine)
            ->Iterations(200)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_SelectGame", BM_SelectGame)
            ->Iterations(30)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_OneWay", BM_OneWay)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PayoutEngine", BM_PayoutEngine)
            ->Iterations(200)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const auto& [name, value] : figures)
            std::printf("figure: %-52s %s\n", name.c_str(), value.c_str());
        field.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_results: %s\n", e.what());
        field.reset(); // the database closes while the application still exists
        return 1;
    }
    return 0;
}
