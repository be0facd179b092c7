// Score cards from a snapshot to a PDF file: 144 one-player cards of each front type, and the portrait card in
// duplex with its backs.
#include "core/report/CompositeJob.h"
#include "core/report/ReportExport.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "tests/teesheet/cards/CardSnapshot.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace pinvale;
using namespace pinvale::teesheet;

// One individual per card, so 144 rows give 144 one-player cards.
constexpr int kCards = 144;

// Builds the field once per benchmark. cardSnapshot with a realsome of 1 puts every row in its own
// slot, 10 minutes apart from 8:00. The back text repeats one paragraph 20 times so the backs
// carry a long text.
PrintSnapshot field(int cardType)
{
    PrintSnapshot s = test::cardSnapshot(test::individuals(kCards), 1, 1);
    s.options.cardType = cardType;
    s.options.duplex = false;
    s.cardBackText = QStringLiteral("<p><b>Local rules</b></p>") + QStringLiteral("<p>Play it as it lies.</p>").repeated(20);
    return s;
}

// Registration, the snapshot and the file path are set up before the loop. Only the time from
// building the job to the written PDF is measured.
void run(benchmark::State& state, const char* what, const std::vector<PrintReport>& reports, int cardType)
{
    registerCardReports();
    const PrintSnapshot s = field(cardType);
    const std::vector<PrintSnapshot> none;
    const QString file = QDir::temp().filePath(QStringLiteral("bench_cards.pdf"));
    double seconds = 0;
    int pages = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // No further snapshots are passed, so only the one field is printed.
        const PrintRun printRun{s, none};
        report::CompositeJob job(s.title);
        // Each requested report turns the same print run into pages added to one job.
        for (PrintReport which : reports)
            job.add((*printReport(which))(printRun));
        // With two reports, the cards and their backs, the pages are interleaved for duplex
        // printing. A single report is laid out in order.
        const report::PageModel model = reports.size() > 1 ? job.interleaved() : job.sequential();
        QString error;
        // A failed export marks the benchmark skipped. The page count and time are still taken,
        // and the figure is still printed.
        if (!report::exportPdf(model, file, &error))
            state.SkipWithError(error.toStdString().c_str());
        pages = model.pageCount();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("figure: %d one-player cards, %s: %.3f s, %d pages (target 2 s)\n", kCards, what, seconds, pages);
}

void BM_Custom(benchmark::State& state) { run(state, "custom", {PrintReport::CustomCard}, 0); }
void BM_Landscape(benchmark::State& state) { run(state, "two per page landscape", {PrintReport::LandscapeCard}, 1); }
void BM_Portrait(benchmark::State& state) { run(state, "two per page portrait", {PrintReport::PortraitCard}, 2); }
void BM_Pga(benchmark::State& state) { run(state, "PGA", {PrintReport::PgaCard}, 3); }
void BM_PortraitDuplex(benchmark::State& state)
{
    run(state, "portrait in duplex with backs", {PrintReport::PortraitCard, PrintReport::PortraitBack}, 2);
}

} // namespace

BENCHMARK(BM_Custom)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Landscape)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pga)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PortraitDuplex)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    // Selects the offscreen platform before QGuiApplication is constructed, because the platform
    // is chosen at construction. This lets the PDF rendering run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
