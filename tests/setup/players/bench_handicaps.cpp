// bench_handicaps: "Recalc HDCPs" on a club of 600 members with 24,000 postings, over a four-round field of 240
// players and, beside it, one of 24 (the cost per player shows as the difference).
//
// Each field is four-player teams with pairs and singles side games, two course groups, men and women, and its cards
// posted in every round (HandicapClub.h). The command runs through FieldCommands as the players screen runs it, on
// round 1 (every round follows round 1's index), its question answered Yes. Each run gives the same handicaps, so
// the runs follow one another without a reset. Printed per field: the time on the clock and in the process (the
// engine runs inside it), the rows and pages written per run, and the other players-screen commands that work on
// the whole field, timed the same way on the big field.
//
// The allowance change as the chair makes it on the screen, on either field: the players screen open (offscreen, or
// on the display with QT_QPA_PLATFORM=xcb), a choice in "%Men" answered Yes, timed from the choice until the screen
// has settled with the new handicaps in its rows and is painted so (the command, the reload of the rows and their
// painting); beside it the longest stretch in which no window could be painted (no turn of the event loop) and the
// progress line's stages, each with its time since the choice, and when the screen settled.
#include "core/database/TDM.h"
#include "setup/players/FieldCommands.h"
#include "setup/players/PlayersSession.h"
#include "setup/players/Tchoofrm.h"
#include "core/util/ProgressLine.h"
#include "tests/setup/players/BenchFigures.h"
#include "tests/setup/players/HandicapClub.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "teesheet/TeeSheetSession.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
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
using namespace pinvale::test::handicap_club;

constexpr int kMembers = 600;
const TournamentKey kBig{QDate(2026, 10, 3), 1};
const TournamentKey kSmall{QDate(2026, 10, 10), 1};
// How long the screen may take to settle before the run is reported as failed.
constexpr qint64 kSettleLimitMs = 60000;

test::BenchFigures figures;

void check(bool ok, const QString& what, const QString& error = {})
{
    if (!ok)
        throw std::runtime_error((what + QStringLiteral(": ") + error).toStdString());
}

double processMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Bench
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    std::unique_ptr<test::RowCounter> counter;
    std::unique_ptr<PlayersSession> session;
    std::unique_ptr<FieldCommands> commands;

    TDM& dm() { return harness.dm(); }

    Bench()
    {
        QString error;
        Builder build(harness.database(), &error);
        check(build.club(kMembers, kBig.plyfld), QStringLiteral("club"), error);
        check(build.field(kBig, {240}, kMembers), QStringLiteral("field of 240"), error);
        check(build.field(kSmall, {24}, kMembers), QStringLiteral("field of 24"), error);
        tournament.state.main_rnds = kRounds;
        tournament.state.main_ppt = 4;
        tournament.state.tourn_no = 0;
        tournament.state.menAllowance = 1;
        tournament.state.womenAllowance = 2;
        harness.context().setCurrentTournament(&tournament);
        counter = std::make_unique<test::RowCounter>(dm(), harness.database().file(),
                                                     QStringLiteral("bench-handicaps-monitor"));
        // BENCH_HANDICAPS_DB names a file that receives the club as built, to open in the program by hand.
        copyTo("BENCH_HANDICAPS_DB");
    }

    // A copy of the database as it stands, into the file the environment variable `variable` names, if any.
    void copyTo(const char* variable)
    {
        if (const QString copy = qEnvironmentVariable(variable); !copy.isEmpty()) {
            check(dm().hardCommit(), QStringLiteral("commit"));
            QFile::remove(copy);
            check(QFile::copy(harness.database().file(), copy), QStringLiteral("copy to ") + copy);
        }
    }

    void show(const TournamentKey& at)
    {
        tournament.state.plyfld = at.plyfld;
        tournament.state.plyfldno = at.plyfldno;
        commands.reset();
        session = std::make_unique<PlayersSession>(harness.context());
        commands = std::make_unique<FieldCommands>(harness.context(), *session);
        check(session->show(), QStringLiteral("show"));
        session->selectTab(1);
    }

    // Runs `command` `state`'s iterations, its question answered Yes, and reports it under `name`.
    void measure(benchmark::State& state, const std::string& name, const std::function<bool()>& command)
    {
        std::vector<double> ms, cpu, written, pages;
        for (auto _ : state) {
            harness.prompts().answers.push_back(true);
            const qint64 rowsBefore = counter->rowsWritten();
            const qint64 pagesBefore = counter->pagesWritten();
            const double cpuBefore = processMs();
            QElapsedTimer timer;
            timer.start();
            const bool ok = command();
            ms.push_back(timer.nsecsElapsed() / 1e6);
            cpu.push_back(processMs() - cpuBefore);
            check(ok && harness.prompts().errors.isEmpty(), QString::fromStdString(name),
                  harness.prompts().errors.join(QLatin1Char('\n')));
            written.push_back(double(counter->rowsWritten() - rowsBefore));
            pages.push_back(double(counter->pagesWritten() - pagesBefore));
            state.SetIterationTime(ms.back() / 1e3);
            harness.prompts().answers.clear();
        }
        figures.report(name, ms);
        figures.report("  processor time", cpu);
        figures.report("  rows written", written, "rows");
        figures.report("  pages written", pages, "pages");
    }

    bool recalculate()
    {
        commands->recalculate(FieldCommands::RecalcTrigger::Button, commands->editorAllowances());
        return true;
    }
};

std::unique_ptr<Bench> bench;

void BM_Recalc240(benchmark::State& state)
{
    bench->show(kBig);
    bench->measure(state, "\"Recalc HDCPs\" over 240 players, 4 rounds", [] { return bench->recalculate(); });
}

// The same after the men's allowance changed (95 % and 100 % in turn; the one event row is written inside the
// timing): every man's handicap is written and his cards worked out again.
void BM_RecalcNewAllowance240(benchmark::State& state)
{
    bench->show(kBig);
    int allowance = 1;
    bench->measure(state, "\"Recalc HDCPs\" over 240 players after an allowance change", [&] {
        allowance = allowance == 1 ? 0 : 1;
        QString error;
        check(bench->dm().exec(QStringLiteral("UPDATE EVENT SET HDCP_PCT = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                              "AND TOURN_NO = 0"),
                               QVariantList{allowance} + kBig.bindValues(), &error),
              QStringLiteral("allowance"), error);
        return bench->recalculate();
    });
    // BENCH_HANDICAPS_AFTER names a file that receives the club after these runs, whose rows two builds' runs
    // leave identical (scripts/dump-scores.sh dumps them to compare).
    bench->copyTo("BENCH_HANDICAPS_AFTER");
}

// The men's allowance chosen on the players screen (95 % and 100 % in turn), Yes: from the choice until the
// screen's rows show the new handicaps and the screen is painted.
void allowanceChangeOnScreen(benchmark::State& state, const TournamentKey& at, const std::string& field)
{
    Bench& b = *bench;
    b.commands.reset();
    b.session.reset();
    // The editor's save stores the allowances chosen.
    AllowanceSavingTournament editor(b.dm());
    editor.state = b.tournament.state;
    editor.state.plyfld = at.plyfld;
    editor.state.plyfldno = at.plyfldno;
    editor.state.menAllowance = editor.state.womenAllowance = 1;
    check(editor.SaveTheEvent(), QStringLiteral("allowance before"), editor.saveError);
    b.harness.context().setCurrentTournament(&editor);
    auto& screen = b.harness.open<Tchoofrm>();
    check(screen.shown() && screen.session().roster().rowCount() > 0, QStringLiteral("players screen"));
    auto* men = screen.findChild<QComboBox*>(QStringLiteral("CapCombo"));
    check(men != nullptr, QStringLiteral("CapCombo"));
    // The progress line's texts of a run with the time since the choice, each stage's first and last printed for the
    // last run: where the time goes (the handicaps, the teams, then the commit and the reload until it settled).
    QObject line;
    QStringList lines;
    QElapsedTimer timer;
    RegisterProgressLine(&line, [&](const QString& text, int, int) {
        if (!text.isEmpty())
            lines << text + QStringLiteral(" at %1 ms").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0);
    });
    const auto stages = [&] {
        QStringList ends;
        const auto stageOf = [](const QString& text) { return text.section(QChar(0x2026), 0, 0); };
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (i == 0 || i + 1 == lines.size() || stageOf(lines[i]) != stageOf(lines[i - 1])
                || stageOf(lines[i]) != stageOf(lines[i + 1]))
                ends << lines[i];
        return ends.join(QStringLiteral(" | "));
    };
    // A turn of the event loop is a chance to paint: the longest stretch between two is the longest freeze.
    QElapsedTimer sinceTurn;
    double longestWait = 0;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.start();
    });
    // The handicaps the rows in sight show, to see the screen settle with the new ones.
    auto shownHandicap = [&] {
        QStringList shown;
        for (int slot = 0; auto* box = screen.findChild<QLineEdit*>(QStringLiteral("Hdcp_%1").arg(slot)); ++slot)
            shown << box->text();
        return shown.join(QLatin1Char(' '));
    };
    std::vector<double> ms, freeze, cpu;
    int choice = 1;
    for (auto _ : state) {
        choice = choice == 1 ? 0 : 1;
        b.harness.prompts().answers.push_back(true);
        lines.clear();
        const QString before = shownHandicap();
        longestWait = 0;
        const double cpuBefore = processMs();
        timer.start();
        sinceTurn.start();
        turns.start();
        men->setCurrentIndex(choice);
        emit men->activated(choice);
        // Settled: the rows show the new handicaps, no more work is waiting, and the screen is painted so.
        QApplication::processEvents();
        while (shownHandicap() == before && timer.elapsed() < kSettleLimitMs)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
        screen.window()->repaint();
        longestWait = std::max(longestWait, sinceTurn.nsecsElapsed() / 1e6);
        turns.stop();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(processMs() - cpuBefore);
        freeze.push_back(longestWait);
        check(b.harness.prompts().errors.isEmpty() && editor.saveError.isEmpty(), QStringLiteral("allowance change"),
              b.harness.prompts().errors.join(QLatin1Char('\n')) + editor.saveError);
        check(shownHandicap() != before, QStringLiteral("the rows show the new handicaps"),
              before + QStringLiteral(" -> ") + shownHandicap());
        state.SetIterationTime(ms.back() / 1e3);
        b.harness.prompts().answers.clear();
    }
    RegisterProgressLine(nullptr, {});
    figures.report("allowance chosen on the screen, " + field + ", to the settled screen", ms);
    figures.report("  processor time", cpu);
    figures.report("  longest stretch without painting", freeze);
    std::printf("progress line, the last run's stages: %s | settled at %.0f ms\n", qPrintable(stages()), ms.back());
    screen.close();
    QApplication::processEvents();
    b.harness.context().setCurrentTournament(&b.tournament);
}

void BM_AllowanceChangeOnScreen240(benchmark::State& state)
{
    allowanceChangeOnScreen(state, kBig, "240 players");
}

void BM_AllowanceChangeOnScreen24(benchmark::State& state)
{
    allowanceChangeOnScreen(state, kSmall, "24 players");
}

void BM_Recalc24(benchmark::State& state)
{
    bench->show(kSmall);
    bench->measure(state, "\"Recalc HDCPs\" over 24 players, 4 rounds", [] { return bench->recalculate(); });
}

void BM_RefreshIndexes240(benchmark::State& state)
{
    bench->show(kBig);
    bench->measure(state, "\"Refresh current Indexes\" over 240 players", [] { return bench->commands->refreshIndexes(); });
}

void BM_UpdateMemberIndexes240(benchmark::State& state)
{
    bench->show(kBig);
    bench->measure(state, "\"Update member hdcp indexes\" of 240 players",
                   [] { return bench->commands->updateMemberIndexes(); });
}

void BM_FlightByHdcp240(benchmark::State& state)
{
    bench->show(kBig);
    bench->measure(state, "\"Flight by Hdcp\" of 60 teams", [] {
        bench->commands->flight(false);
        return true;
    });
}

// The tee sheet of round 1: opened, ordered by handicap (one way, then the other) and saved.
void BM_TeeSheetOrderAndSave240(benchmark::State& state)
{
    teesheet::TeeSheetShape shape;
    shape.key = kBig;
    shape.rounds = kRounds;
    shape.playersPerTeam = 4;
    shape.courses = {1, 2, 1, 2, -1, -1};
    bool descending = false;
    bench->measure(state, "tee sheet: round 1 of 60 teams ordered by handicap and saved", [&] {
        teesheet::TeeSheetSession sheet(bench->dm(), shape);
        QString error;
        descending = !descending;
        const bool ok = sheet.openRound(1, &error)
                        && sheet.applyOrder({teesheet::EntryOrder::Handicap, descending}, &error)
                        && sheet.save(teesheet::OrderSave::TeeOrder, &error);
        check(ok, QStringLiteral("tee sheet"), error);
        return ok;
    });
}

void BM_TeeSheetSwitchRounds240(benchmark::State& state)
{
    teesheet::TeeSheetShape shape;
    shape.key = kBig;
    shape.rounds = kRounds;
    shape.playersPerTeam = 4;
    shape.courses = {1, 2, 1, 2, -1, -1};
    bench->measure(state, "tee sheet: \"Switch Round Pairings\" 1 and 2 of 60 teams", [&] {
        teesheet::TeeSheetSession sheet(bench->dm(), shape);
        QString error;
        const bool ok = sheet.openRound(1, &error) && sheet.switchRounds(1, 2, &error)
                        && sheet.save(teesheet::OrderSave::TeeOrder, &error);
        check(ok, QStringLiteral("switch rounds"), error);
        return ok;
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        QElapsedTimer setUp;
        setUp.start();
        bench = std::make_unique<Bench>();
        std::printf("database: %s (made in %.1f s)\n", qPrintable(bench->harness.database().file()),
                    setUp.nsecsElapsed() / 1e9);
        const auto ms = benchmark::kMillisecond;
        using Function = void (*)(benchmark::State&);
        const std::vector<std::pair<const char*, Function>> all{
            {"BM_Recalc240", BM_Recalc240},
            {"BM_Recalc24", BM_Recalc24},
            {"BM_RecalcNewAllowance240", BM_RecalcNewAllowance240},
            {"BM_AllowanceChangeOnScreen240", BM_AllowanceChangeOnScreen240},
            {"BM_AllowanceChangeOnScreen24", BM_AllowanceChangeOnScreen24},
            {"BM_RefreshIndexes240", BM_RefreshIndexes240},
            {"BM_UpdateMemberIndexes240", BM_UpdateMemberIndexes240},
            {"BM_FlightByHdcp240", BM_FlightByHdcp240},
            {"BM_TeeSheetOrderAndSave240", BM_TeeSheetOrderAndSave240},
            {"BM_TeeSheetSwitchRounds240", BM_TeeSheetSwitchRounds240}};
        for (const auto& [name, function] : all)
            benchmark::RegisterBenchmark(name, function)->Iterations(5)->UseManualTime()->Unit(ms);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        figures.print();
        bench.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_handicaps: %s\n", e.what());
        return 1;
    }
    return 0;
}
