// bench_phone_scoring: scores from the course under a shotgun's load. A 240-player field (60 four-player groups,
// the board's test field) has its first round open to phones; every group's phone saves a hole every 10 s over real
// HTTP (POST /s/<key>/hole, over the value it shows, from an address of its own) while 200 clients poll the board
// every 2 s, and the desk posts the second round card by card through score entry's posting at an operator's pace
// (the screen's event loop runs between cards, so the board is rebuilt as in the program). Posts alternate in blocks
// between no phone and no poller, and the phones and the pollers at work. Figures: (a) a phone's save, median and
// 99th percentile (target: 99th at most 50 ms); (b) the desk's card post without and with the phones and pollers,
// and their ratio (target: at most 1.10); (c) the pollers' answers. Run by hand through scripts/bench.sh; no CTest
// test.
#include "output/web/BoardWebService.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/output/web/PhoneClient.h"
#include "tests/output/web/PollingClients.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <array>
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
constexpr int kSaveEveryMs = 10000;  // each group's phone
constexpr int kPhoneThreads = 6;
constexpr int kPollMs = 2000;
constexpr int kOperatorPaceMs = 300; // the event loop runs this long after each card
constexpr int kBlock = 10;           // cards posted in a row with the phones off, then on

std::unique_ptr<TestDatabase> db;
std::unique_ptr<SettingsFields> settings;
std::unique_ptr<web::BoardWebService> service;
std::vector<scoring::PhoneGroup> groups;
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

// The groups' phones: each saves the next hole of the next of its players every 10 s, over the value it holds for
// it (the one it stored last), from an address of its own, spread over the interval; each save's time is kept.
class GroupPhones
{
public:
    explicit GroupPhones(quint16 port) : m_port(port)
    {
        for (int t = 0; t < kPhoneThreads; ++t)
            m_threads.emplace_back([this, t] { run(t); });
    }
    ~GroupPhones()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    void setSaving(bool on) { m_saving = on; }
    std::vector<double> saves() const
    {
        const std::lock_guard lock(m_mutex);
        return m_saves;
    }
    int failures() const { return m_failures; }

private:
    struct Phone
    {
        const scoring::PhoneGroup* group = nullptr;
        QHostAddress from;
        qint64 due = 0;
        int turn = 0; // player and hole saved next
        std::map<std::pair<int, int>, int> shown; // (player, hole) → the strokes stored
    };

    void run(int thread)
    {
        std::vector<Phone> phones;
        for (std::size_t g = std::size_t(thread); g < groups.size(); g += kPhoneThreads) {
            Phone phone;
            phone.group = &groups[g];
            phone.from = QHostAddress(QStringLiteral("127.0.6.%1").arg(1 + g));
            phone.due = qint64(g) * kSaveEveryMs / qint64(groups.size());
            phones.push_back(std::move(phone));
        }
        QElapsedTimer clock;
        clock.start();
        while (!m_stop) {
            auto next = std::min_element(phones.begin(), phones.end(),
                                         [](const Phone& a, const Phone& b) { return a.due < b.due; });
            const qint64 wait = next->due - clock.elapsed();
            if (wait > 0) {
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(wait, 20)));
                continue;
            }
            next->due += kSaveEveryMs;
            if (!m_saving)
                continue;
            const auto& players = next->group->players;
            const int player = players[std::size_t(next->turn) % players.size()].id;
            const int hole = 1 + (next->turn / int(players.size())) % 18;
            ++next->turn;
            const auto held = next->shown.find({player, hole});
            const std::optional<int> seen = held == next->shown.end() ? std::nullopt : std::optional(held->second);
            const int strokes = 3 + (player + hole + next->turn) % 4;
            QElapsedTimer answer;
            answer.start();
            const HttpAnswer saved =
                phoneRequest(m_port, postRequest(next->group->path().toLatin1() + "/hole",
                                                 holeBody(player, hole, strokes, seen)),
                             next->from);
            const double ms = answer.nsecsElapsed() / 1e6;
            if (saved.status == 200) {
                next->shown[{player, hole}] = strokes;
                const std::lock_guard lock(m_mutex);
                m_saves.push_back(ms);
            } else {
                ++m_failures;
            }
        }
    }

    quint16 m_port;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_saving{false};
    std::atomic<int> m_failures{0};
    mutable std::mutex m_mutex;
    std::vector<double> m_saves;
    std::vector<std::thread> m_threads;
};

double postOne(int player, int round)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    must(postPostingCard(db->dm(), player, round, postingCard(player, round), &error), error);
    return timer.nsecsElapsed() / 1e6;
}

void figure(const char* name, const Spread& s, const char* target, const std::string& load = {})
{
    char text[320];
    std::snprintf(text, sizeof text, "figure: %-48s median %.2f ms, 99th %.2f ms, max %.2f ms%s%s", name, s.median,
                  s.p99, s.max, target, load.empty() ? "" : ("; load average " + load).c_str());
    figures.emplace_back(text);
}

void BM_ShotgunFromPhones(benchmark::State& state)
{
    std::vector<double> alone, busy, saves, answers;
    int failedSaves = 0;
    const std::string loadBefore = machineLoad();
    {
        GroupPhones phones(service->port());
        PollingClients pollers(service->port(), kPollMs);
        int player = 1;
        for (auto _ : state) {
            for (int block = 0; player <= kFieldPlayers; ++block) {
                const bool on = block % 2 == 1;
                phones.setSaving(on);
                pollers.setPolling(on);
                runEventsFor(on ? kPollMs : 200); // every poller asked once before the block's first card
                for (int i = 0; i < kBlock && player <= kFieldPlayers; ++i, ++player) {
                    const double ms = postOne(player, 2);
                    (on ? busy : alone).push_back(ms);
                    state.SetIterationTime(ms / 1000);
                    runEventsFor(kOperatorPaceMs);
                }
            }
        }
        phones.setSaving(false);
        pollers.setPolling(false);
        answers = pollers.answers();
        failedSaves = phones.failures();
        saves = phones.saves();
    }
    const Spread save = spread(saves), poll = spread(answers);
    const Spread without = spread(alone), with = spread(busy);
    figure("phone's save of a hole, 60 groups every 10 s", save, " (target: 99th at most 50 ms)",
           "before " + loadBefore + ", after " + machineLoad());
    figure("answer to a poll, 200 clients every 2 s", poll, "");
    figure("desk's card post, no phone", without, "");
    figure("desk's card post, phones and pollers at work", with, "");
    char text[240];
    std::snprintf(text, sizeof text,
                  "figure: %-48s %.3f (medians; target at most 1.10), %zu saves, %d refused, %zu poll answers",
                  "desk's post with phones / without", with.median / without.median, saves.size(), failedSaves,
                  answers.size());
    figures.emplace_back(text);
    state.counters["save_p99_ms"] = save.p99;
    state.counters["post_ratio"] = with.median / without.median;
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
        groups = openToPhones(db->dm(), 1);
        must(groups.size() == std::size_t(kFieldPlayers / 4), QStringLiteral("the round's groups were not opened"));
        std::printf("database: %s, %zu groups open to phones\n", qPrintable(db->file()), groups.size());
        settings = std::make_unique<SettingsFields>();
        service = std::make_unique<web::BoardWebService>(db->dm(), *settings);
        service->follow(webBoardChoices(), board::BoardLook{});
        web::WebServing serving;
        serving.bind = QHostAddress::LocalHost;
        serving.port = 0;
        must(service->start(serving, &error), error);
        benchmark::RegisterBenchmark("BM_ShotgunFromPhones", BM_ShotgunFromPhones)->Iterations(1)->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const std::string& line : figures)
            std::printf("%s\n", line.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_phone_scoring: %s\n", e.what());
        service.reset();
        db.reset();
        return 1;
    }
    service.reset();
    db.reset();
    return 0;
}
