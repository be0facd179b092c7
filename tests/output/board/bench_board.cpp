// bench_board: the scrolling leader board on the results benchmarks' field (144 players in 36 four-player teams,
// four rounds). Figures: (a) one frame of the main event's standings page (36 entries with separators, 26-point
// bold, 1920 x 1080) after a one-pixel step, painted into an image (target: median and 99th percentile 16 ms);
// (b) that game page built from the database: ranked, paid and credited to the money winners (target 50 ms);
// (c) the individual skins page over four rounds on two course groups, with the procedure calls it makes. Run by
// hand through scripts/bench.sh; it is no CTest test.
#include "output/board/BoardPainter.h"
#include "output/board/BoardSession.h"
#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/BenchField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::board;
using namespace pinvale::test;

// Set up in main before any benchmark runs and shared by all three. The figures collect summary
// lines that are printed after the benchmark library's own report.
std::unique_ptr<BenchField> field;
std::unique_ptr<BoardSession> session;
PageChoices choices;
std::vector<std::string> figures;

// Sorts a copy and picks index floor(p × n), capped at n - 1. With 600 samples, p = 0.5 picks
// index 300 and p = 0.99 picks index 594.
double percentile(std::vector<double> ms, double p)
{
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
}

// A target of 0 or less leaves out the target text. snprintf cuts any line longer than the
// 240-byte buffer.
void figure(const char* name, const std::vector<double>& ms, double target, const QString& extra = {})
{
    char text[240];
    const QString goal = target > 0 ? QStringLiteral(" (target %1 ms)").arg(target) : QString();
    std::snprintf(text, sizeof text, "figure: %-48s median %.2f ms, 99th %.2f ms%s%s", name, percentile(ms, 0.5),
                  percentile(ms, 0.99), qPrintable(goal), qPrintable(extra));
    figures.emplace_back(text);
}

// Game code 0 is the main event, which main checks is listed first. A failed build throws, and
// main's catch then reports it.
BoardPage mainEventPage()
{
    const auto page = session->buildGame(0, choices);
    if (!page)
        throw std::runtime_error("the main event's page could not be built");
    return *page;
}

void BM_Frame(benchmark::State& state)
{
    // The page is built once, before the timed loop, so only painting is measured.
    const BoardPage page = mainEventPage();
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(26);
    font.setBold(true);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    BoardPaint paint;
    paint.page = &page;
    paint.colours = {15532030, 15793151, 8388608, 128};
    paint.font = font;
    // The row height comes from the font's line height.
    paint.rowHeight = boardRowHeight(QFontMetrics(font).height());
    paint.widths = fitColumns(columnWidths(1906, 1), 1906);
    std::vector<double> ms;
    for (auto _ : state) {
        // Scrolling one pixel before each frame makes every iteration paint a new position.
        ++paint.offset;
        QElapsedTimer timer;
        timer.start();
        // The painter is created and ended inside the timed span, so setting up and finishing the
        // paint are counted.
        QPainter painter(&image);
        paintBoard(painter, paint, image.width(), image.height());
        painter.end();
        // Nanoseconds become milliseconds; SetIterationTime takes seconds, hence the further
        // division by 1e3 under manual timing.
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    figure("(a) one frame of 36 teams of four, 1920x1080", ms, 16,
           QStringLiteral(", %1 rows").arg(page.rows.size()));
}

void BM_GamePage(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The page is discarded; the whole build from the database is what is timed.
        mainEventPage();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    figure("(b) the game page from the database", ms, 50);
}

void BM_SkinsPage(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!session->buildIndividualSkins(choices))
            throw std::runtime_error("the skins page could not be built");
        const double elapsed = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    // Gross and net of four rounds, two course groups, 18 holes each: one procedure call a hole.
    figure("(c) individual skins, 4 rounds, 2 course groups", ms, 0,
           QStringLiteral(", %1 procedure calls, %2 ms a call")
               .arg(2 * 4 * 2 * 18)
               .arg(percentile(ms, 0.5) / (2 * 4 * 2 * 18), 0, 'f', 3));
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QApplication is created, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Lets the benchmark library take its own command-line flags.
    benchmark::Initialize(&argc, argv);
    try {
        field = std::make_unique<BenchField>();
        must(field->db.exec(QStringLiteral("UPDATE EVENT SET SKINS = 1, NETSKINS = 1, MULT_COURSE = 2 "
                                           "WHERE TOURN_NO = 0")),
             "skins event");
        const results::ShowOutcome shown = results::updateCatalogue(field->db.dm(), field->tournament.state);
        must(shown.error.isEmpty(), "catalogue");
        must(field->db.exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1, PURSE = 4000, PLACES = 5, P1 = 30, "
                                           "P2 = 25, P3 = 20, P4 = 15, P5 = 10 WHERE TOURN_NO = 0")),
             "purse");
        must(field->db.exec(QStringLiteral("UPDATE RESULTS SET GRSSKINS = 1, NETSKINS = 1, R1 = 1, R2 = 1, R3 = 1, "
                                           "R4 = 1, C1 = 1, C2 = 1, GPURSE_R1 = 400, NPURSE_R1 = 400 "
                                           "WHERE TOURN_NO = -309")),
             "skins row");
        // Enters every player in round-one gross and net skins.
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")), "skins players");
        // Alternates course groups by team: team 7 gets MOD(7, 2) + 1 = 2 and team 8 gets 1.
        must(field->db.exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = MOD(T0_TM, 2) + 1, DUMMY = 1")), "groups");
        must(field->db.dm().commitRetaining(), "commit");
        std::printf("database: %s\n", qPrintable(field->db.file()));
        // The session is created over the committed data.
        session = std::make_unique<BoardSession>(field->db.dm());
        TournamentItem item;
        item.key = {kPf, kPfn};
        item.name = QStringLiteral("Bench Open");
        ChoiceBoxes boxes;
        choices.spaceBetween = true;
        must(session->choose(item, false, boxes, choices), "tournament");
        must(!session->games().empty() && session->games().front().code == 0, "the main event listed");
        // Fixed iteration counts: 600 frames, 20 page builds and 5 skins builds. Manual time means
        // the reported times are the ones passed to SetIterationTime.
        benchmark::RegisterBenchmark("BM_Frame", BM_Frame)->Iterations(600)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_GamePage", BM_GamePage)->Iterations(20)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_SkinsPage", BM_SkinsPage)->Iterations(5)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& line : figures)
            std::printf("%s\n", line.c_str());
        // The session is built over the field's database, so it is destroyed first. Both are
        // destroyed before the local QApplication is.
        session.reset();
        field.reset();
    } catch (const std::exception& e) {
        // After a failure, prints the reason, destroys the globals in the same order and exits
        // with 1.
        std::fprintf(stderr, "bench_board: %s\n", e.what());
        session.reset();
        field.reset();
        return 1;
    }
    return 0;
}
