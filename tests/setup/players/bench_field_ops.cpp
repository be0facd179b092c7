// bench_field_ops: the players screen's whole-field commands over 144 entries of four-player teams in four rounds.
//
// Timed: the blind draw (Grouped Players Random) of 144 entries; "Recalc HDCPs" over 144 indexed entries; the import
// of an earlier tournament's 144 players, without and with its four rounds of scores; importleague of 80 teams of
// four from a league roster. Each command runs through FieldCommands as the screen runs it (questions answered Yes),
// each on a field reset between runs outside the timing. Rows written per command come from MON$RECORD_STATS, read
// through a second connection. Each figure is printed as median, 99th percentile and slowest.
#include "core/database/TDM.h"
#include "core/shell/LeagueNightOrder.h"
#include "setup/players/FieldCommands.h"
#include "setup/players/FieldService.h"
#include "setup/players/HandicapCommands.h"
#include "setup/players/PlayersSession.h"
#include "tests/setup/players/BenchFigures.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::players;

// Members in PLAYERS; only ids 1..144 enter the source tournament, and 1..320 appear in the league
// roster.
constexpr int kMembers = 1500;
// 144 entries make 36 teams of four.
constexpr int kEntries = 144;
// 80 teams of four give 320 LGSCORE rows.
constexpr int kLeagueTeams = 80;
// The source lies a week before the others; draw, import and league share one day and differ by
// plyfldno 1..3.
const TournamentKey kSource{QDate(2026, 9, 26), 1};
const TournamentKey kDraw{QDate(2026, 10, 3), 1};
const TournamentKey kImport{QDate(2026, 10, 3), 2};
const TournamentKey kLeague{QDate(2026, 10, 3), 3};

// Filled by every benchmark and printed once in main after all of them have run.
test::BenchFigures figures;

// Any failure becomes an exception; main catches it, prints it and exits with 1.
void check(bool ok, const QString& what, const QString& error = {})
{
    if (!ok)
        throw std::runtime_error((what + QStringLiteral(": ") + error).toStdString());
}

// One database shared by all benchmarks, built once in the constructor; later benchmarks use the
// state earlier ones leave behind.
struct Bench
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    std::unique_ptr<test::RowCounter> counter;
    std::unique_ptr<PlayersSession> session;
    std::unique_ptr<FieldCommands> commands;

    TDM& dm() { return harness.dm(); }

    void exec(const QString& sql, const QVariantList& values = {})
    {
        QString error;
        check(dm().exec(sql, values, &error), sql.left(60), error);
    }

    void event(const TournamentKey& at, int ppt, int rounds, int blind)
    {
        exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, "
                            "PLYERS_PER_TM, FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, "
                            "R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT, POST_SCORES) "
                            "VALUES (?, ?, 0, 'Bench Cup', 'Low Net', ?, 1, ?, 1, 1, ?, 1, 1, 1, 1, 1001, 1001, 1001, 1001, 0)"),
             {at.plyfld, at.plyfldno, rounds, ppt, blind});
    }

    // Builds the course, the 1500 members, four main events, the league roster and a fully scored
    // source field, commits all of it, then attaches the row counter.
    Bench()
    {
        exec(QStringLiteral("INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 125, 71.8)"));
        QStringList pars;
        for (int hole = 1; hole <= 18; ++hole)
            pars << QStringLiteral("PAR%1 = 4").arg(hole);
        exec(QStringLiteral("UPDATE COURSE SET ") + pars.join(QStringLiteral(", ")));
        // Index 5 + id % 30, for example 6.0 for member 31 and 5.0 for member 30.
        for (int id = 1; id <= kMembers; ++id)
            exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, ?, 0)"),
                 {id, QStringLiteral("Member%1, Pat").arg(id, 4, 10, QChar(u'0')), 5.0 + id % 30});
        event(kSource, 4, 4, 0);
        // Only the draw tournament is given a BLIND value (2).
        event(kDraw, 4, 4, 2);
        event(kImport, 4, 4, 0);
        event(kLeague, 4, 1, 0);
        // LGSCORE rows for players 1..320 in league 0: team i / 4 (0..79), and positions 1, 10, 11
        // and 12 within each four (9 + i % 4 for the last three).
        for (int i = 0; i < kLeagueTeams * 4; ++i)
            exec(QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) VALUES (0, ?, 0, ?, ?)"),
                 {i + 1, i / 4, i % 4 == 0 ? 1 : 9 + i % 4});
        QString error;
        // Committed before the source field is filled through FieldService on the same connection.
        check(dm().commitRetaining(&error), QStringLiteral("commit"), error);

        // The earlier tournament: 36 teams of members with four scored rounds.
        FieldService source(dm(), kSource);
        GameSettings main;
        main.plyers_per_tm = 4;
        main.no_rounds = 4;
        source.setGame(main, 4);
        for (int i = 0; i < kEntries; ++i) {
            // Teams i / 4 + 1 (1..36) with positions 1, 10, 11 and 12; add_plyr returns an error
            // text only on failure.
            const auto failed = source.add_plyr(i + 1, QStringLiteral("Member%1, Pat").arg(i + 1, 4, 10, QChar(u'0')), 0, 0.0,
                                                i / 4 + 1, i % 4 == 0 ? 1 : 9 + i % 4, false, true, QStringLiteral("A"),
                                                9999, 9999, 0);
            check(!failed, QStringLiteral("source field"), failed.value_or(QString()));
        }
        QStringList holes;
        for (int hole = 1; hole <= 18; ++hole)
            holes << QStringLiteral("H_%1 = 4").arg(hole);
        // Par (4) on every hole of the gross rows (NET = 0) of real players (PLYERID > 0), in each
        // of the four rounds.
        for (int round = 1; round <= 4; ++round)
            exec(QStringLiteral("UPDATE SCORES SET ") + holes.join(QStringLiteral(", "))
                     + QStringLiteral(", DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 0 AND PLYERID > 0 AND RNDNO = ?"),
                 {kSource.plyfld, kSource.plyfldno, round});
        check(dm().commitRetaining(&error), QStringLiteral("commit"), error);

        tournament.state.main_rnds = 4;
        tournament.state.tourn_no = 0;
        harness.context().setCurrentTournament(&tournament);
        // Built last, over the harness's database file; RowCounter records dm()'s own attachment
        // id and opens a separate read-only connection under this name.
        counter = std::make_unique<test::RowCounter>(dm(), harness.database().file(),
                                                     QStringLiteral("bench-field-ops-monitor"));
    }

    // Retargets the fake tournament to `at` and rebuilds the session and commands. The old
    // commands are reset first, so they are gone before the session they were built on is
    // replaced. leagueTeams only matters for the league import.
    void show(const TournamentKey& at, int leagueTeams = 0)
    {
        tournament.state.plyfld = at.plyfld;
        tournament.state.plyfldno = at.plyfldno;
        tournament.state.league.id = 0;
        tournament.state.leagtpd = 10;
        tournament.state.leagnumteams = leagueTeams;
        commands.reset();
        session = std::make_unique<PlayersSession>(harness.context());
        commands = std::make_unique<FieldCommands>(harness.context(), *session);
        check(session->show(), QStringLiteral("show"));
    }

    qint64 rowsWritten() { return counter->rowsWritten(); }

    // Times `command` (answering its question Yes), on the clock and in the process's processor time (the engine
    // runs inside the process; on a loaded machine the clock mostly measures waiting), and counts the rows written.
    void measure(benchmark::State& state, const std::function<bool()>& command, std::vector<double>& ms,
                 std::vector<double>& written)
    {
        // One Yes for the command's question, queued before the readings.
        harness.prompts().answers.push_back(true);
        // The counters are read before the timer starts and again after it stops, so reading them
        // costs nothing in the timed figure.
        const qint64 before = rowsWritten();
        const qint64 pagesBefore = counter->pagesWritten();
        const double cpuBefore = processMs();
        QElapsedTimer timer;
        timer.start();
        // On failure, the message is every error the prompts collected, one per line.
        check(command(), QStringLiteral("command"), harness.prompts().errors.join(QLatin1Char('\n')));
        ms.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(processMs() - cpuBefore);
        written.push_back(double(rowsWritten() - before));
        pages.push_back(double(counter->pagesWritten() - pagesBefore));
        // Google Benchmark takes manual iteration time in seconds; the median and the other
        // figures use the milliseconds stored above.
        state.SetIterationTime(ms.back() / 1e3);
    }

    static double processMs()
    {
        // POSIX processor time of all the process's threads, which includes the embedded engine's
        // work.
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    // Processor time and pages written of the runs measured since the last report.
    std::vector<double> cpu;
    std::vector<double> pages;
    void reportCpu()
    {
        figures.report("  processor time", cpu);
        figures.report("  pages written", pages, "pages");
        cpu.clear();
        pages.clear();
    }

    // Runs between iterations, after measure has stopped the clock, so each import starts on an
    // empty field of game 0.
    void emptyField()
    {
        QString error;
        check(session->field().removeAllPlayers(&error), QStringLiteral("remove all"), error);
        session->loadGame(0);
    }
};

// Global because the registered benchmark functions take only the state; it is created in main
// before any benchmark runs.
std::unique_ptr<Bench> bench;

// Fills the draw tournament with 144 blind blanks once; the field is not emptied between draws, so
// every iteration redraws the same entries.
void BM_BlindDraw(benchmark::State& state)
{
    bench->show(kDraw);
    QString error;
    check(bench->session->field().addBlindBlanks(kEntries, &error).has_value(), QStringLiteral("blind field"), error);
    bench->session->loadGame(0);
    std::vector<double> ms, written;
    for (auto _ : state)
        bench->measure(state, [] { return bench->commands->drawTeams(DrawMode::GroupedRandom); }, ms, written);
    figures.report("blind draw of 144 entries (Grouped Players Random)", ms);
    bench->reportCpu();
    figures.report("  rows written per draw", written, "rows");
}

void BM_Recalc(benchmark::State& state)
{
    bench->show(kDraw);
    // Gives every round-1 net row of a real player index 12.4, on the field BM_BlindDraw left on
    // kDraw; registration order in main runs that benchmark first.
    bench->exec(QStringLiteral("UPDATE SCORES SET CAPDEX = 12.4, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 1 "
                               "AND RNDNO = 1 AND PLYERID > 0"),
                {kDraw.plyfld, kDraw.plyfldno});
    bench->session->loadGame(0);
    std::vector<double> ms, written;
    for (auto _ : state)
        bench->measure(
            state,
            [] {
                // Success is judged by the prompts having collected no error, and uses the
                // editor's allowances as the screen's button does.
                bench->commands->recalculate(FieldCommands::RecalcTrigger::Button, bench->commands->editorAllowances());
                return bench->harness.prompts().errors.isEmpty();
            },
            ms, written);
    figures.report("\"Recalc HDCPs\" over 144 indexed entries", ms);
    bench->reportCpu();
    figures.report("  rows written per recalculation", written, "rows");
}

void BM_RecalcWrites(benchmark::State& state)
{
    // Read once, outside the timing; the check for 144 relies on the CAPDEX update made in
    // BM_Recalc.
    const auto entries = indexedEntries(bench->dm(), kDraw, 1);
    check(entries && entries->size() == kEntries, QStringLiteral("indexed entries"));
    std::vector<double> ms, written;
    for (auto _ : state)
        bench->measure(
            state, [&] { return recalculateFromIndex(bench->dm(), kDraw, 1, *entries).has_value(); }, ms, written);
    // Clears the Yes answers measure queued for these runs, so none is left over for the next
    // benchmark's question.
    bench->harness.prompts().answers.clear();
    figures.report("  of which the handicaps worked out and written", ms);
    bench->reportCpu();
}

void importRuns(benchmark::State& state, bool withScores, const std::string& name)
{
    bench->show(kImport);
    const auto sources = bench->commands->importableTournaments();
    check(sources && !sources->empty(), QStringLiteral("no tournament to import from"));
    // The same source is used for every run.
    const SourceTournament source = sources->back();
    std::vector<double> ms, written;
    for (auto _ : state) {
        bench->measure(state, [&] { return bench->commands->importFromTournament(source, withScores); }, ms, written);
        bench->emptyField();
    }
    figures.report(name, ms);
    bench->reportCpu();
    figures.report("  rows written per import", written, "rows");
}

void BM_ImportPlayers(benchmark::State& state)
{
    importRuns(state, false, "import of an earlier tournament's 144 players");
}

void BM_ImportPlayersAndScores(benchmark::State& state)
{
    importRuns(state, true, "import of 144 players and 4 rounds of scores");
}

void BM_ImportLeague(benchmark::State& state)
{
    // The night's tee order is the tee sheet's part, not this folder's: the field alone is measured.
    registerLeagueNightOrderer([](TDM&, const TournamentFields&, QString*) { return true; });
    bench->show(kLeague, kLeagueTeams);
    std::vector<double> ms, written;
    for (auto _ : state) {
        bench->measure(state, [] { return bench->commands->buildLeagueField(); }, ms, written);
        // Drops any answer the run left in the queue, so each run starts with exactly the one Yes
        // from measure.
        bench->harness.prompts().answers.clear();
        bench->emptyField();
    }
    figures.report("importleague of 80 teams of four", ms);
    bench->reportCpu();
    figures.report("  rows written per league field", written, "rows");
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already set, so QApplication starts without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        // Built inside the try, so a failed setup is reported through the catch.
        bench = std::make_unique<Bench>();
        std::printf("database: %s\n", qPrintable(bench->harness.database().file()));
        const auto ms = benchmark::kMillisecond;
        // Five manually timed iterations each; registration order is run order, which the later
        // benchmarks rely on.
        benchmark::RegisterBenchmark("BM_BlindDraw", BM_BlindDraw)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_Recalc", BM_Recalc)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_RecalcWrites", BM_RecalcWrites)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_ImportPlayers", BM_ImportPlayers)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RegisterBenchmark("BM_ImportPlayersAndScores", BM_ImportPlayersAndScores)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(ms);
        benchmark::RegisterBenchmark("BM_ImportLeague", BM_ImportLeague)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Printed after the benchmark library's own table.
        figures.print();
        // Destroys the bench, and with it the monitoring connection RowCounter closes, while
        // QApplication still exists.
        bench.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_field_ops: %s\n", e.what());
        return 1;
    }
    return 0;
}
