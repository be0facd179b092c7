// bench_board_web: the leader board on the club's network under load. A 240-player field (the posting benchmarks'
// field, in 60 four-player teams) with three of its four rounds posted is served by the board's web service while
// the fourth round is posted card by card through the scoring cascade, as score entry posts it, at an operator's
// pace (the screen's event loop runs between cards, so the change marker is read and the board rebuilt as in the
// program). Posts alternate in blocks between no client and 200 clients that each ask for the board every 2 s
// (keep-alive, with the tag of the board they hold). Figures: (a) the clients' answer time, median and 99th
// percentile (target: 99th at most 50 ms); (b) a post's time without and with the clients, and their ratio
// (target: at most 1.10); (c) one rebuild of the board's JSON. Run by hand through scripts/bench.sh; no CTest test.
#include "output/web/BoardWebService.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/output/web/PollingClients.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::test;
using namespace pinvale::test::posting_field;

constexpr int kFieldPlayers = 240;
constexpr int kPollMs = 2000;
constexpr int kOperatorPaceMs = 300; // the event loop runs this long after each card
constexpr int kBlock = 10;           // cards posted in a row with the clients off, then on

std::unique_ptr<TestDatabase> db;
std::unique_ptr<SettingsFields> settings;
std::unique_ptr<web::BoardWebService> service;
std::vector<std::string> figures;

void must(bool ok, const QString& step)
{
    if (!ok)
        throw std::runtime_error(step.toStdString());
}

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

double postOne(int player, int round)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    must(postPostingCard(db->dm(), player, round, postingCard(player, round), &error), error);
    return timer.nsecsElapsed() / 1e6;
}

void figure(const char* name, const Spread& s, const char* target)
{
    char text[240];
    std::snprintf(text, sizeof text, "figure: %-44s median %.2f ms, 99th %.2f ms, max %.2f ms%s", name, s.median, s.p99,
                  s.max, target);
    figures.emplace_back(text);
}

void BM_PostsUnderPolling(benchmark::State& state)
{
    PollingClients clients(service->port(), kPollMs);
    std::vector<double> alone, polled;
    int player = 1;
    for (auto _ : state) {
        for (int block = 0; player <= kFieldPlayers; ++block) {
            const bool on = block % 2 == 1;
            clients.setPolling(on);
            runEventsFor(on ? kPollMs : 200); // every client asked once before the block's first card
            for (int i = 0; i < kBlock && player <= kFieldPlayers; ++i, ++player) {
                const double ms = postOne(player, 4);
                (on ? polled : alone).push_back(ms);
                state.SetIterationTime(ms / 1000);
                runEventsFor(kOperatorPaceMs);
            }
        }
    }
    clients.setPolling(false);
    const std::vector<double> answers = clients.answers();
    const Spread answer = spread(answers);
    const Spread without = spread(alone), with = spread(polled);
    figure("answer to a poll, 200 clients every 2 s", answer, " (target: 99th at most 50 ms)");
    figure("card post, no client", without, "");
    figure("card post, 200 clients polling", with, "");
    char text[200];
    std::snprintf(text, sizeof text, "figure: %-44s %.3f (medians; target at most 1.10), %zu answers, %d failed",
                  "card post with clients / without", with.median / without.median, answers.size(),
                  clients.failures());
    figures.emplace_back(text);
    state.counters["answer_p99_ms"] = answer.p99;
    state.counters["post_ratio"] = with.median / without.median;
}

void BM_BoardRebuild(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        must(service->refresh(true, &error), error);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        state.SetIterationTime(ms.back() / 1000);
    }
    figure("board rebuilt as JSON (240 players, 4 rounds)", spread(ms), "");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        db = std::make_unique<TestDatabase>();
        QString error;
        must(buildWebBoardField(*db, &error, kFieldPlayers), error);
        for (int round = 1; round <= 3; ++round)
            for (int player = 1; player <= kFieldPlayers; ++player)
                postOne(player, round);
        std::printf("database: %s\n", qPrintable(db->file()));
        settings = std::make_unique<SettingsFields>();
        service = std::make_unique<web::BoardWebService>(db->dm(), *settings);
        service->follow(webBoardChoices(), board::BoardLook{});
        web::WebServing serving;
        serving.bind = QHostAddress::LocalHost;
        serving.port = 0;
        must(service->start(serving, &error), error);
        benchmark::RegisterBenchmark("BM_BoardRebuild", BM_BoardRebuild)->Iterations(5)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PostsUnderPolling", BM_PostsUnderPolling)->Iterations(1)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& line : figures)
            std::printf("%s\n", line.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_board_web: %s\n", e.what());
        service.reset();
        db.reset();
        return 1;
    }
    service.reset();
    db.reset();
    return 0;
}
