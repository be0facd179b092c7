// bench_board_follow: how soon a card posted shows on the board's web page in a real browser. A 240-player field
// (the posting benchmarks' field) is served by the board's web service while 200 clients poll it as the page does
// (twice a second, with the tag of the board they hold); a phone (360 px) and a wall screen (1920 px) in headless
// Chromium hold the page. Cards are posted one by one through the scoring cascade, on this machine and then by a
// second data module on a Firebird server of the benchmark's own (two machines sharing the database); each post's
// time from its commit to the page's change is read from the page itself (the moment it drew the new board, in the
// machine's clock). Figures: post to page, median, 95th and 99th percentile, per screen and set-up (target: 95th at most
// 1.5 s, 99th at most 2 s). Run by hand through scripts/bench.sh; no CTest test.
#include "output/web/BoardWebService.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/core/database/FirebirdServer.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/PollingClients.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::test;
using namespace pinvale::test::posting_field;

constexpr int kFieldPlayers = 240;
constexpr int kPagePollMs = 500;   // as the page polls
constexpr int kPosts = 60;         // cards per set-up
constexpr int kOperatorPaceMs = 400; // between a card shown and the next
constexpr int kGiveUpMs = 30000;   // a post not shown by then counts as this long

std::vector<std::string> figures;

void must(bool ok, const QString& step)
{
    if (!ok)
        throw std::runtime_error(step.toStdString());
}

// Each screen notes the machine's clock whenever it draws a board.
const QString kWatch = QStringLiteral(
    "(() => { window.__drawn = []; new MutationObserver(() => window.__drawn.push([Number(document.body.dataset.version),"
    " Date.now()])).observe(document.body, {attributes: true, attributeFilter: ['data-version']}); return true; })()");

struct Screen
{
    const char* name;
    QSize size;
    std::unique_ptr<HeadlessChromium> browser;
    std::vector<double> ms;
};

// The milliseconds from `postedAt` (ms since the epoch) to the screen's first drawing of a board later than
// `before`, or nothing yet.
std::optional<double> shownAfter(Screen& screen, qint64 postedAt, int before)
{
    const auto value = screen.browser->evaluate(
        QStringLiteral("JSON.stringify((window.__drawn || []).find(d => d[0] > %1) || null)").arg(before));
    if (!value)
        return std::nullopt;
    const QJsonArray drawn = QJsonDocument::fromJson(value->toString().toUtf8()).array();
    if (drawn.size() != 2)
        return std::nullopt;
    return static_cast<double>(drawn.at(1).toDouble() - static_cast<double>(postedAt));
}

// The machine's load average over the last minute: the figures mean little on a machine busy with other work.
std::string load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').front().toStdString() : std::string("?");
}

void followPosts(const char* setUp, web::BoardWebService& service, TDM& poster, int firstPlayer)
{
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(service.port());
    std::vector<Screen> screens;
    screens.push_back({"phone", QSize(360, 780), nullptr, {}});
    screens.push_back({"wall", QSize(1920, 1080), nullptr, {}});
    for (Screen& screen : screens) {
        screen.browser = std::make_unique<HeadlessChromium>(address, screen.size);
        must(screen.browser->waitFor(QStringLiteral("Number(document.body.dataset.version) > 0"), kGiveUpMs)
                 .has_value(),
             QStringLiteral("the page never showed the board"));
        must(screen.browser->evaluate(kWatch).has_value(), QStringLiteral("the page could not be watched"));
    }
    PollingClients clients(service.port(), kPagePollMs);
    clients.setPolling(true);
    HeadlessChromium::spin(2 * kPagePollMs);
    for (int i = 0; i < kPosts; ++i) {
        const int before = static_cast<int>(service.version());
        QString error;
        must(postPostingCard(poster, firstPlayer + i, 1, postingCard(firstPlayer + i, 1), &error), error);
        // From the card's commit: the post's own time is bench_posting's figure.
        const qint64 postedAt = QDateTime::currentMSecsSinceEpoch();
        std::vector<bool> seen(screens.size(), false);
        QElapsedTimer clock;
        clock.start();
        while (std::count(seen.begin(), seen.end(), true) < static_cast<long>(screens.size())
               && clock.elapsed() < kGiveUpMs) {
            HeadlessChromium::spin(20);
            for (std::size_t s = 0; s < screens.size(); ++s)
                if (!seen[s])
                    if (const auto ms = shownAfter(screens[s], postedAt, before)) {
                        screens[s].ms.push_back(*ms);
                        seen[s] = true;
                    }
        }
        for (std::size_t s = 0; s < screens.size(); ++s)
            if (!seen[s])
                screens[s].ms.push_back(kGiveUpMs);
        HeadlessChromium::spin(kOperatorPaceMs);
    }
    clients.setPolling(false);
    for (const Screen& screen : screens) {
        const Spread s = spread(screen.ms);
        char text[260];
        std::snprintf(text, sizeof text,
                      "figure: post to page, %-9s %-13s median %.0f ms, 95th %.0f ms, 99th %.0f ms, max %.0f ms "
                      "(target: 95th at most 1500, 99th at most 2000; %d clients polling, %d failed; load %s)",
                      screen.name, setUp, s.median, s.p95, s.p99, s.max, kClients, clients.failures(), load().c_str());
        figures.emplace_back(text);
    }
}

web::WebServing loopback()
{
    web::WebServing serving;
    serving.bind = QHostAddress::LocalHost;
    serving.port = 0;
    return serving;
}

void BM_OneMachine(benchmark::State& state)
{
    for (auto _ : state) {
        TestDatabase db;
        QString error;
        must(buildWebBoardField(db, &error, kFieldPlayers), error);
        SettingsFields settings;
        web::BoardWebService service(db.dm(), settings);
        service.follow(webBoardChoices(), board::BoardLook{});
        must(service.start(loopback(), &error), error);
        followPosts("one machine", service, db.dm(), 1);
    }
}

void BM_TwoMachines(benchmark::State& state)
{
    for (auto _ : state) {
        FirebirdServer server;
        const QString file = server.dataFolder() + QStringLiteral("/follow.gdb");
        must(QFile::copy(templateDatabase(), file), QStringLiteral("the template could not be copied"));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString location = server.location(file);
        TestDatabase serving(location, server.admin());
        QString error;
        must(buildWebBoardField(serving, &error, kFieldPlayers), error);
        TestDatabase otherMachine(location, server.admin());
        SettingsFields settings;
        web::BoardWebService service(serving.dm(), settings);
        service.follow(webBoardChoices(), board::BoardLook{});
        must(service.start(loopback(), &error), error);
        followPosts("two machines", service, otherMachine.dm(), 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        benchmark::RegisterBenchmark("BM_OneMachine", BM_OneMachine)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_TwoMachines", BM_TwoMachines)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& line : figures)
            std::printf("%s\n", line.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_board_follow: %s\n", e.what());
        return 1;
    }
    return 0;
}
