// bench_first_openings: the first opening of the tournament's screens in a program run, as a user meets it: the
// main window on a prepared database, "Tournaments", then one command of the tournament editor, timed from the
// click until the screen is shown and its events have run. Each opening runs in a fresh program run (this program
// started again with --open=<screen>), since a later opening in the same run finds fonts, styles and the engine's
// caches warm; the child also times four later openings of the same screen. Fields: a 144-player main event of
// four rounds with three secondary games (Players, "Tee Box", "Score", "Results"), and a league night of five
// two-player teams ("Tee Box" with its "League Schd.", the league night's Players).
// Run by scripts/bench.sh; it is no CTest test. Offscreen unless QT_QPA_PLATFORM names another platform.
#include "setup/players/Tchoofrm.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "scoring/entry/TScorefrm.h"
#include "scoring/results/TResultFrm.h"
#include "teesheet/TTTFrm.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/core/database/PostingField.h"
#include "tests/endtoend/Walk.h"
#include "tests/scoring/results/LeagueNightField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;

constexpr int kRuns = 5;
constexpr int kLaterOpenings = 4;

enum class Field { Posting, LeagueNight };

struct Opening
{
    const char* key;     // the child's --open= value
    const char* caption; // what the figure is called
    Field field;
    // Gives the editor's command (a button, or a round menu's "Round 1"); the screen it opens is then checked.
    std::function<void(TEventFrm&)> command;
    std::function<bool(QWidget*)> opened;
};

void pickRoundOne(QMenu* menu, QAction* round)
{
    if (menu->isVisible())
        menu->hide();
    round->trigger();
}

template <class Screen>
bool is(QWidget* screen)
{
    return qobject_cast<Screen*>(screen) != nullptr;
}

bool showsLeagueSchedule(QWidget* screen)
{
    if (!is<TTTFrm>(screen))
        return false;
    for (const QTabWidget* tabs : screen->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("League Schd."))
                return true;
    return false;
}

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> all = {
        {"players", "Players, 144-player field", Field::Posting,
         [](TEventFrm& e) { test::Walk::click(e.PlayBut); }, is<players::Tchoofrm>},
        {"teebox", "\"Tee Box\" round 1, 144-player field", Field::Posting,
         [](TEventFrm& e) {
             test::Walk::click(e.TeeBut);
             pickRoundOne(e.teepop, e.teeRound[0]);
         },
         is<TTTFrm>},
        {"score", "\"Score\" round 1, 144-player field", Field::Posting,
         [](TEventFrm& e) {
             test::Walk::click(e.ScrBut);
             pickRoundOne(e.Scrpop, e.scoreRound[0]);
         },
         is<scoring::TScorefrm>},
        {"results", "\"Results\", 144-player field", Field::Posting,
         [](TEventFrm& e) { test::Walk::click(e.ResBut); }, is<results::TResultFrm>},
        {"leagueschd", "\"Tee Box\" with \"League Schd.\", league night", Field::LeagueNight,
         [](TEventFrm& e) { test::Walk::click(e.TeeBut); }, showsLeagueSchedule},
        {"leagueplayers", "Players, league night", Field::LeagueNight,
         [](TEventFrm& e) { test::Walk::click(e.PlayBut); }, is<players::Tchoofrm>},
    };
    return all;
}

void prepare(Field field, test::TestDatabase& db)
{
    QString error;
    const bool built = field == Field::Posting ? test::posting_field::buildPostingField(db, &error)
                                               : test::buildLeagueNight(db);
    // The league night is the league's second round (its first is played).
    const bool round = field == Field::Posting || db.exec(QStringLiteral("UPDATE EVENT SET LEAGRND = 2"));
    if (!built || !round || !db.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', "
                                          "'Golf Club')"))
        || !db.dm().commitRetaining(&error))
        throw std::runtime_error(("the field could not be built: " + error + db.lastError()).toStdString());
}

// Milliseconds of one opening: the editor's command until its screen shows, then Back to the editor.
double openOnce(test::Walk& walk, TEventFrm& editor, const Opening& opening)
{
    QElapsedTimer timer;
    timer.start();
    opening.command(editor);
    test::Walk::settle();
    const double ms = timer.nsecsElapsed() / 1e6;
    QWidget* screen = walk.openScreen();
    if (!opening.opened(screen))
        throw std::runtime_error(std::string("no screen after the command; open: ")
                                 + (screen ? screen->metaObject()->className() : "nothing") + "; said: "
                                 + walk.prompts().shown.join(u'|').toStdString());
    screen->close();
    test::Walk::settle();
    if (walk.openScreen() != &editor)
        throw std::runtime_error("closing the screen did not lead back to the editor");
    return ms;
}

// The child: prints the first opening's milliseconds, then the later ones', on one line.
int runChild(const Opening& opening)
{
    test::Walk walk([&](test::TestDatabase& db) { prepare(opening.field, db); });
    if (!walk.start())
        throw std::runtime_error("the main window did not start: " + walk.messages.join(u'\n').toStdString());
    test::Walk::click(walk.main().findChild<QPushButton*>(QStringLiteral("But1")));
    auto* editor = qobject_cast<TEventFrm*>(walk.openScreen());
    if (!editor)
        throw std::runtime_error("\"Tournaments\" did not open the editor");
    // The field's tournament, the only one, as the user picks it from the list.
    editor->ED_event->setCurrentIndex(1);
    emit editor->ED_event->activated(1);
    test::Walk::settle();
    std::printf("opening:");
    for (int i = 0; i <= kLaterOpenings; ++i)
        std::printf(" %.2f", openOnce(walk, *editor, opening));
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

struct ChildTimes
{
    double first = 0;
    std::vector<double> later;
};

ChildTimes runInChild(const Opening& opening)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open=%1").arg(QLatin1String(opening.key))});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        throw std::runtime_error(std::string("the run of ") + opening.key + " failed");
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("opening:"));
    if (at < 0)
        throw std::runtime_error(std::string("no times from ") + opening.key + ": " + out.toStdString());
    const QStringList times = out.mid(at + 8).section(u'\n', 0, 0).split(u' ', Qt::SkipEmptyParts);
    ChildTimes result;
    for (qsizetype i = 0; i < times.size(); ++i)
        (i == 0 ? result.first : result.later.emplace_back()) = times[i].toDouble();
    return result;
}

std::vector<std::pair<std::string, std::string>> figures;

void figure(const std::string& name, const std::vector<double>& ms)
{
    const Spread s = spread(ms);
    char text[160];
    std::snprintf(text, sizeof text, "median %.1f ms, slowest %.1f ms (%zu)", s.median, s.max, ms.size());
    figures.emplace_back(name, text);
}

void BM_FirstOpening(benchmark::State& state, const Opening* opening)
{
    std::vector<double> first, later;
    for (auto _ : state) {
        const ChildTimes times = runInChild(*opening);
        first.push_back(times.first);
        later.insert(later.end(), times.later.begin(), times.later.end());
        state.SetIterationTime(times.first / 1e3);
    }
    figure(std::string(opening->caption) + ", first", first);
    figure(std::string(opening->caption) + ", later", later);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], "--open=", 7) == 0) {
                for (const Opening& opening : openings())
                    if (opening.key == std::string(argv[i] + 7))
                        return runChild(opening);
                throw std::runtime_error(std::string("no such screen: ") + argv[i]);
            }
        benchmark::Initialize(&argc, argv);
        for (const Opening& opening : openings())
            benchmark::RegisterBenchmark((std::string("BM_FirstOpening/") + opening.key).c_str(), BM_FirstOpening,
                                         &opening)
                ->Iterations(kRuns)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const auto& [name, value] : figures)
            std::printf("figure: %-56s %s\n", name.c_str(), value.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_first_openings: %s\n", e.what());
        return 1;
    }
    return 0;
}
