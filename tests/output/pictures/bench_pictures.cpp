// bench_pictures: a 144-player game in four-player entries (12 pages of large type) from the printing dialog's
// lines to JPEG files (target: median 2 s). Run by hand through scripts/bench.sh; it is no CTest test.
#include "LeaderBoardFixtures.h"

#include "output/pictures/PictureFiles.h"
#include "output/pictures/TQRLeaderBDFrm.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::output;

std::vector<std::string> figures;

void BM_GameToPictures(benchmark::State& state)
{
    // The input is built once, outside the timed loop, so only form construction, page preparation
    // and JPEG export are measured; 36 entries of 4 players make the 144 players.
    const LeaderBoardInput input = test::gameInput(36, 4);
    std::vector<double> ms;
    int pages = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        QElapsedTimer timer;
        timer.start();
        TQRLeaderBDFrm form(input);
        const report::PageModel model = form.prepare();
        const PictureExport written = exportPictures(model, folder.filePath(QStringLiteral("L-Board")), 1);
        // nsecsElapsed divided by 1e6 gives milliseconds for the median; SetIterationTime takes
        // seconds, hence the further division by 1e3.
        const double elapsed = timer.nsecsElapsed() / 1e6;
        // A failed export throws, and main catches it and returns 1.
        if (!written.ok())
            throw std::runtime_error(qPrintable(written.error));
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        pages = int(written.written.size());
    }
    // With the five fixed iterations the median is ms[2], the third sorted value; pages holds the
    // last run's count.
    std::sort(ms.begin(), ms.end());
    char text[200];
    std::snprintf(text, sizeof text, "figure: %-44s median %.1f ms (target 2000 ms), %d pages",
                  "144 players in fours to JPEG pictures", ms[ms.size() / 2], pages);
    figures.emplace_back(text);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, because the platform plugin is chosen then; the
    // offscreen platform lets the run go without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        // UseManualTime makes the reported time the QElapsedTimer figure rather than the library's
        // own wall clock.
        benchmark::RegisterBenchmark("BM_GameToPictures", BM_GameToPictures)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& figure : figures)
            std::printf("%s\n", figure.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
