// bench_results_pdf: the result reports of a full field.
//
// 144 players in 36 four-player entries over 4 rounds, as the results printing dialog hands them to its reports.
// Timed: the results listing, the compressed listing and the horizontal certificates, each laid out and written as
// a PDF file (target 2 s each). Each figure is printed as median, 99th percentile and slowest, with the page count.
#include "core/report/ReportExport.h"
#include "output/printing/TqrCOMPResultsReportFrm.h"
#include "output/printing/TqrResultsReportFrm.h"
#include "output/printing/Tqrgiftform.h"
#include "tests/core/database/BenchSpread.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::output;

// The field is 36 entries of 4 players, 144 lines in all; the three benchmark captions state 144
// as fixed text, so they do not follow these constants.
constexpr int kEntries = 36;
constexpr int kPlayersPerEntry = 4;
constexpr int kRounds = 4;

// Filled by timed, one caption and its formatted figures per benchmark, and printed by main only
// after every benchmark has run, so the figures appear together below the framework's own table.
std::vector<std::pair<std::string, std::string>> figures;

// Builds one line per player, entry by entry, so lines arrive grouped by entry and already in
// place order. The first player of each entry gets capt 1 and the others 10. For entry t = 3:
// place 3, total 243, place text "3(243)", and round r = 1 scores 58 + (3 + 1) % 7 = 62. Only
// entries 1 to 12 carry money: entry 1 gets 40000 - 1000 = 39000, split as 9750 per player;
// entries 13 to 36 get 0.
std::vector<mnObj> field()
{
    std::vector<mnObj> lines;
    for (int t = 1; t <= kEntries; ++t)
        for (int p = 1; p <= kPlayersPerEntry; ++p) {
            mnObj line;
            line.ppt = kPlayersPerEntry;
            line.capt = p == 1 ? 1 : 10;
            line.team_no = t;
            line.place = t;
            line.total = 240 + t;
            for (int r = 0; r < kRounds; ++r)
                line.rtot[std::size_t(r)] = 58 + (t + r) % 7;
            line.placestr = QStringLiteral("%1(%2)").arg(t).arg(240 + t);
            line.pn = QStringLiteral("Player%1, Pat").arg((t - 1) * kPlayersPerEntry + p);
            line.tamount = t <= 12 ? 40000 - t * 1000 : 0;
            line.pamount = line.tamount / kPlayersPerEntry;
            line.game_name = QStringLiteral("Club Championship");
            line.eventdate = QStringLiteral("6/14/2026");
            lines.push_back(line);
        }
    return lines;
}

// Both listing reports get the same input: every line of the field, starting at round 1, with
// kRounds rounds finished.
ListingInput listing()
{
    ListingInput input;
    input.lines = field();
    input.title = QStringLiteral("Club Championship");
    input.st_rnd = 1;
    input.rndsfin = kRounds;
    return input;
}

// Each iteration times the whole path: make builds a new form, prepare lays it out, and exportPdf
// writes it. The PDF goes to the same file name in a folder that lasts the whole run, so each
// write replaces the last. The measured time is passed to the framework as manual time. Only the
// page count of the last iteration is kept.
void timed(benchmark::State& state, const std::string& name, const std::function<std::unique_ptr<ResultReportForm>()>& make)
{
    QTemporaryDir folder;
    std::vector<double> ms;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<ResultReportForm> form = make();
        const report::PageModel model = form->prepare();
        pages = model.pageCount();
        // A failed export marks the benchmark with an error, but that iteration's time is still
        // recorded.
        if (!report::exportPdf(model, folder.filePath(QStringLiteral("report.pdf"))))
            state.SkipWithError("the PDF was not written");
        // nsecsElapsed / 1e6 gives milliseconds for the figures; SetIterationTime takes seconds,
        // hence the further division by 1000.
        const double elapsed = timer.nsecsElapsed() / 1e6;
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
    }
    // The figures come from every timed iteration; %zu reports how many there were. With the 10
    // iterations set in main, that is 10.
    const Spread s = spread(ms);
    char text[200];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms, slowest %.2f ms (%zu), %d pages", s.median, s.p99,
                  s.max, ms.size(), pages);
    figures.emplace_back(name, text);
}

void BM_ResultsListing(benchmark::State& state)
{
    // The form is built inside the lambda, so its construction falls inside each timed iteration.
    timed(state, "results listing of 144 players as PDF", [] { return std::make_unique<TqrResultsReportFrm>(listing()); });
}

void BM_CompressedListing(benchmark::State& state)
{
    timed(state, "compressed listing of 144 players as PDF",
          [] { return std::make_unique<TqrCOMPResultsReportFrm>(listing()); });
}

void BM_Certificates(benchmark::State& state)
{
    timed(state, "horizontal certificates of 144 players as PDF", [] {
        CertificateInput input;
        input.lines = field();
        // Every line gets pamount 2500, so all 144 players get a certificate, not only the 12 paid
        // entries of the field.
        for (mnObj& line : input.lines)
            line.pamount = 2500;
        input.showamount = true;
        input.startingNumber = QStringLiteral("1000");
        input.expiration = QStringLiteral("Good to December 31st from year of issuance");
        input.tournamentName = QStringLiteral("Club Championship");
        return std::make_unique<Tqrgiftform>(std::move(input), CertificateLayout::Horizontal);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the benchmark run without a display unless the caller has chosen
    // a platform. The QGuiApplication is created before any benchmark runs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each benchmark runs exactly 10 iterations, timed by timed itself and reported in
    // milliseconds.
    for (const auto& [name, fn] : {std::pair{"BM_ResultsListing", &BM_ResultsListing},
                                   std::pair{"BM_CompressedListing", &BM_CompressedListing},
                                   std::pair{"BM_Certificates", &BM_Certificates}})
        benchmark::RegisterBenchmark(name, fn)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The blank line separates the framework's table from the figure lines that follow.
    std::printf("\n");
    for (const auto& [name, value] : figures)
        std::printf("figure: %-52s %s\n", name.c_str(), value.c_str());
    return 0;
}
