// bench_players: the players screen over a four-round main event of four-player teams with 1,500 members.
//
// Timed: opening the screen offscreen until the roster and the member list are filled (on an empty field and on
// the full one); the field built to 144 entries one "<< Add Captain" / "< Add Player" at a time, each with its
// refresh (the 1st and the 144th reported beside the median); the member list read again on its own; a team
// exchange ("Tm" down) with its refresh. Rows written per command come from MON$RECORD_STATS, read through a
// second connection because the monitoring tables hold one snapshot per transaction. Each figure is printed as
// median, 99th percentile and slowest.
#include "core/database/TDM.h"
#include "setup/players/Tchoofrm.h"
#include "tests/setup/players/BenchFigures.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::players;

// The member list holds this many rows before any entry; the member-list figure's label counts
// 1,500 less the 144 entered, 1,356.
constexpr int kMembers = 1500;
// BM_BuildField runs exactly this many iterations, and a captain starts every fourth entry (0, 4,
// 8 …), so the field ends as 36 teams of four.
constexpr int kEntries = 144;
const QDate kDay(2026, 10, 3);

// Gathers every benchmark's figures; main prints them together once all benchmarks have run.
test::BenchFigures figures;

void report(const std::string& name, const std::vector<double>& ms, const char* unit = "ms")
{
    figures.report(name, ms, unit);
}

void single(const std::string& name, double ms)
{
    figures.single(name, ms);
}

// State that the benchmarks share in their run order: the screen opened by one benchmark stays
// open for the next, so BM_BuildField adds to the screen BM_OpenEmpty left, and BM_TeamExchange
// works on the field BM_BuildField built.
struct Bench
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    std::unique_ptr<test::RowCounter> counter;
    Tchoofrm* screen = nullptr;

    Bench()
    {
        TDM& dm = harness.dm();
        QString error;
        // The course insert is checked, but the 1,500 member inserts below are not.
        if (!dm.exec(QStringLiteral("INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 125, 71.8)"), {},
                     &error))
            throw std::runtime_error(error.toStdString());
        // Handicaps run from 5.0 to 34.0 as id % 30 cycles (id 1 gives 6.0, id 30 gives 5.0);
        // names are zero-padded to four digits, so id 7 becomes "Member0007, Pat".
        for (int id = 1; id <= kMembers; ++id)
            dm.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, ?, 0)"),
                    {id, QStringLiteral("Member%1, Pat").arg(id, 4, 10, QChar(u'0')), 5.0 + id % 30});
        // A four-round event of four-player teams on course 1 every round; a failed insert or a
        // failed commit-retaining both throw with the same error text.
        if (!dm.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, "
                                    "START_ROUND, PLYERS_PER_TM, FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, "
                                    "R3_COURSE, R4_COURSE, R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) "
                                    "VALUES (?, 1, 0, 'Bench Cup', 'Low Net', 4, 1, 4, 1, 1, 0, 1, 1, 1, 1, 1001, 1001, "
                                    "1001, 1001)"),
                     {kDay}, &error)
            || !dm.commitRetaining(&error))
            throw std::runtime_error(error.toStdString());
        tournament.state.plyfld = kDay;
        tournament.state.plyfldno = 1;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = 4;
        harness.context().setCurrentTournament(&tournament);
        counter = std::make_unique<test::RowCounter>(dm, harness.database().file(), QStringLiteral("bench-players-monitor"));
    }

    // A running total; callers take the difference across one command.
    qint64 rowsWritten() { return counter->rowsWritten(); }

    // Returns the milliseconds from the open call until the screen reports itself shown, and
    // throws if the member list came up empty.
    double open()
    {
        // The previous screen is closed and its events processed before the timer starts, so the
        // teardown is not counted in the next open.
        if (screen) {
            screen->close();
            QApplication::processEvents();
        }
        QElapsedTimer timer;
        timer.start();
        screen = &harness.open<Tchoofrm>();
        if (!screen->shown() || screen->session().memberList().rowCount() == 0)
            throw std::runtime_error("the screen did not fill its lists");
        return timer.nsecsElapsed() / 1e6;
    }

    // Looks the button up by object name; findChild returns null when no such child exists, and
    // callers click the result directly.
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

std::unique_ptr<Bench> bench;

// Runs first, while the event has no entries yet.
void BM_OpenEmpty(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(bench->open());
        state.SetIterationTime(ms.back() / 1e3);
    }
    report("open until both lists are filled, empty field", ms);
}

void BM_BuildField(benchmark::State& state)
{
    std::vector<double> ms, written;
    int entry = 0;
    for (auto _ : state) {
        // Each add takes the member in the list's first row.
        PlayersSession& s = bench->screen->session();
        s.setMemberRow(0);
        const bool captain = entry % 4 == 0;
        const qint64 before = bench->rowsWritten();
        QElapsedTimer timer;
        timer.start();
        // The click is handled synchronously, so the timer covers the add and its refresh.
        bench->button(captain ? "NewTeamBtn" : "NewPlayBtn")->click();
        const double t = timer.nsecsElapsed() / 1e6;
        written.push_back(double(bench->rowsWritten() - before));
        ms.push_back(t);
        state.SetIterationTime(t / 1e3);
        ++entry;
    }
    // Holds only when the benchmark ran exactly kEntries iterations, as main registers it.
    if (bench->screen->session().roster().rowCount() != kEntries)
        throw std::runtime_error("the field was not built to 144 entries");
    report("\"<< Add Captain\" / \"< Add Player\" with its refresh", ms);
    single("  the 1st entry", ms.front());
    single("  the 144th entry", ms.back());
    report("  rows written per add", written, "rows");
}

void BM_OpenFull(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(bench->open());
        state.SetIterationTime(ms.back() / 1e3);
    }
    report("open until both lists are filled, 144 entries", ms);
}

// Choosing Men again makes the session read the member list again.
void BM_MemberList(benchmark::State& state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bench->screen->session().setGender(Gender::Men);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        state.SetIterationTime(ms.back() / 1e3);
    }
    report("member list read again (1,356 members left)", ms);
}

void BM_TeamExchange(benchmark::State& state)
{
    std::vector<double> ms, written;
    int team = 0;
    for (auto _ : state) {
        // Jumps to the first row of teams 1 to 30 in turn (rows 0, 4 … 116); the 31st iteration
        // returns to row 0, so of the 40 runs the first ten teams move down twice.
        bench->screen->goToRow((team++ % 30) * 4);
        const qint64 before = bench->rowsWritten();
        QElapsedTimer timer;
        timer.start();
        bench->button("TeamDnBut")->click();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        written.push_back(double(bench->rowsWritten() - before));
        state.SetIterationTime(ms.back() / 1e3);
    }
    report("\"Tm\" down with its refresh", ms);
    report("  rows written per exchange", written, "rows");
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        bench = std::make_unique<Bench>();
        std::printf("database: %s\n", qPrintable(bench->harness.database().file()));
        const auto ms = benchmark::kMillisecond;
        // The registration order is the run order that the shared screen depends on.
        benchmark::RegisterBenchmark("BM_OpenEmpty", BM_OpenEmpty)->Iterations(10)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_BuildField", BM_BuildField)->Iterations(kEntries)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_OpenFull", BM_OpenFull)->Iterations(10)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_MemberList", BM_MemberList)->Iterations(40)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_TeamExchange", BM_TeamExchange)->Iterations(40)->UseManualTime()->Unit(ms);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Printed after Shutdown so the figures follow the library's own table.
        figures.print();
        // Destroys the screen and the database while QApplication still exists, rather than at
        // static teardown.
        bench.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_players: %s\n", e.what());
        return 1;
    }
    return 0;
}
