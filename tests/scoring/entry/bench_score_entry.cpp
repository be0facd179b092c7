// bench_score_entry: the time score entry itself adds to a card's post, beside the post's own statements.
//
// The field of bench_posting (144 members in 36 foursomes, four rounds, three secondary games) with round 1
// posted; the score entry screen offscreen on round 2 with both net views shown and "Standing" order. For each of
// the 144 cards, holes 1 to 17 are typed; then, timed: the key of hole 18 is sent to the entry grid and the
// refreshed grid and entry row are painted. The time splits into the post's statements (savepoint, holes,
// POSTPROC, commit: what bench_posting measures) and the rest (re-reading the grid, finding the player again,
// loading the card, painting), and the re-read of the grid on its own. Then Down from card to card until the next card is ready and painted, and "All"
// over the 144 cards, each split the same way. Each figure is printed as median, 99th percentile and slowest.
#include "core/database/RowModel.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/core/database/PostingField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test::posting_field;

std::vector<std::pair<std::string, std::string>> figures;

void report(const std::string& name, const std::vector<double>& ms)
{
    const Spread s = spread(ms);
    char text[160];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms, slowest %.2f ms (%zu)", s.median, s.p99, s.max,
                  ms.size());
    figures.emplace_back(name, text);
}

// The screen over the field, on round 2, both net views, "Standing" order.
struct Bench
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    TScorefrm* screen = nullptr;
    EntryGrid* entry = nullptr;
    QTableView* grid = nullptr;

    Bench()
    {
        QString error;
        if (!buildPostingField(harness.database(), &error))
            throw std::runtime_error(error.toStdString());
        ScorePosting posting(harness.dm());
        for (int id = 1; id <= kPlayers; ++id) {
            const auto holes = postingCard(id, 1);
            Card card{};
            std::copy(holes.begin(), holes.end(), card.begin());
            if (!posting.postCard({kPf, kPfn}, id, 1, card, holes[8], 0, &error))
                throw std::runtime_error(error.toStdString());
        }
        tournament.state.plyfld = kPf;
        tournament.state.plyfldno = kPfn;
        tournament.state.tourn_no = 0;
        tournament.state.LB_Event = QStringLiteral("Bench Open");
        harness.context().setCurrentTournament(&tournament);
        screen = &harness.open<TScorefrm>(1);
        if (!screen->session())
            throw std::runtime_error("the screen did not open");
        entry = screen->findChild<EntryGrid*>(QStringLiteral("EntryGrid"));
        grid = screen->findChild<QTableView*>(QStringLiteral("ScoreGrid"));
        screen->findChild<QCheckBox*>(QStringLiteral("NetBox"))->setChecked(true);
        screen->findChild<QCheckBox*>(QStringLiteral("HalfNetBox"))->setChecked(true);
        session().setOrder(ScoreOrder::Standing);
        entry->setFocus();
    }

    ScoreEntrySession& session() { return *screen->session(); }

    void goTo(int player)
    {
        for (int r = 0; r < session().rows().rowCount(); ++r)
            if (session().value(r, QStringLiteral("PLYERID")).toInt() == player
                && session().value(r, QStringLiteral("NET")).toInt() == 0)
                return session().setCurrentRow(r);
        throw std::runtime_error("a player is missing from the grid");
    }

    void press(int key, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(entry, &event);
    }

    void paint()
    {
        grid->viewport()->repaint();
        entry->repaint();
    }
};

std::unique_ptr<Bench> bench;

// Runs `work` and splits its wall time (in ms) into the posting statements' share and the rest.
template <class Work> std::pair<double, double> timedSplit(Work&& work)
{
    const qint64 before = bench->session().posting().writeNanos();
    QElapsedTimer timer;
    timer.start();
    work();
    const double total = timer.nsecsElapsed() / 1e6;
    const double db = (bench->session().posting().writeNanos() - before) / 1e6;
    return {total - db, db};
}

void BM_Hole18(benchmark::State& state)
{
    std::vector<double> rest, database;
    int id = 0;
    for (auto _ : state) {
        ++id;
        bench->goTo(id);
        const auto holes = postingCard(id, 2);
        bench->session().card().click(1);
        for (int h = 0; h < 17; ++h)
            bench->press(Qt::Key_0 + holes[h], QString::number(holes[h]));
        const auto [ours, db] = timedSplit([&] {
            bench->press(Qt::Key_0 + holes[17], QString::number(holes[17]));
            bench->paint();
        });
        rest.push_back(ours);
        database.push_back(db);
        state.SetIterationTime(ours / 1e3);
    }
    report("hole 18 to the row painted, score entry's part", rest);
    report("hole 18 to the row painted, the post's statements", database);
}

// Where score entry's part goes: the grid's select read again on its own, and the whole re-read of the grid
// (select, rows, current player, card) with the paint.
void BM_Reread(benchmark::State& state)
{
    std::vector<double> select, reread;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bench->session().rows().refresh();
        select.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        bench->session().setOrder(ScoreOrder::Standing);
        bench->paint();
        reread.push_back(timer.nsecsElapsed() / 1e6);
        state.SetIterationTime(reread.back() / 1e3);
    }
    report("the grid's select alone (round 2, both net views)", select);
    report("the grid re-read for the same player and painted", reread);
}

void BM_Down(benchmark::State& state)
{
    std::vector<double> ms;
    bench->session().top();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bench->press(Qt::Key_Down);
        bench->paint();
        const double t = timer.nsecsElapsed() / 1e6;
        ms.push_back(t);
        state.SetIterationTime(t / 1e3);
    }
    report("Down to the next card ready and painted", ms);
}

void BM_All(benchmark::State& state)
{
    std::vector<double> rest, database;
    for (auto _ : state) {
        const auto [ours, db] = timedSplit([&] {
            QString error;
            if (!bench->session().postAll(&error))
                throw std::runtime_error(error.toStdString());
            bench->paint();
        });
        rest.push_back(ours);
        database.push_back(db);
        state.SetIterationTime(ours / 1e3);
    }
    report("\"All\" over 144 cards, beyond its statements", rest);
    report("\"All\" over 144 cards, its statements", database);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        bench = std::make_unique<Bench>();
        std::printf("database: %s\n", qPrintable(bench->harness.database().file()));
        benchmark::RegisterBenchmark("BM_Hole18", BM_Hole18)->Iterations(kPlayers)->UseManualTime()->Unit(
            benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Reread", BM_Reread)->Iterations(40)->UseManualTime()->Unit(
            benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Down", BM_Down)->Iterations(kPlayers - 1)->UseManualTime()->Unit(
            benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_All", BM_All)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const auto& [name, value] : figures)
            std::printf("figure: %-52s %s\n", name.c_str(), value.c_str());
        bench.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_score_entry: %s\n", e.what());
        return 1;
    }
    return 0;
}
