// bench_rescore: what one change of a posted entry's playing handicap costs once its cards are scored again.
//
// A field of 240 members in 60 four-player teams plays four rounds of a main event (and pairs, singles and the
// foursomes again as quota as secondary games), every card posted. Course group 2 plays a second tee box. One
// entry at a time changes, as the players screen writes it: its index on round 1's net row (which the database
// spreads to every round), or its course group on round 1; then rescorePostedCards scores its posted cards again
// (every round: its teams in every game) and the unit commits. Timed: the re-scoring with its commit ("rescore"),
// and the whole change as the user waits for it ("change and rescore"). $TMPDIR holds the database (/dev/shm shows
// the engine's work without the waits on the disk). The entries taken run through the field so
// that no engine cache favours one. Printed as median, 99th percentile and slowest per kind.
#include "core/database/CardRescore.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "tests/core/database/BenchSpread.h"
#include "tests/core/database/PostingField.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace pinvale;
using namespace pinvale::test::posting_field;

constexpr int kBenchPlayers = 240;

void must(bool ok, const QString& what)
{
    if (!ok)
        throw std::runtime_error(what.toStdString());
}

struct RescoreField
{
    test::TestDatabase db;

    RescoreField()
    {
        QString error;
        must(buildPostingField(db, &error, kBenchPlayers), error);
        // A second tee box for course group 2 in every round.
        QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"),
                         QStringLiteral("SLOPE")};
        QVariantList values{2, QStringLiteral("Bench Links Back"), 73.1, 136};
        for (int h = 1; h <= 18; ++h) {
            cols << parColumn(h) << capColumn(h);
            values << kPar[std::size_t(h - 1)] << kCap[std::size_t(h - 1)];
        }
        must(db.exec(QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)")
                         .arg(cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u',')),
                     values),
             db.lastError());
        QStringList groupTwo;
        for (int r = 1; r <= kRounds; ++r)
            groupTwo << roundCourseColumn(2, r) + QStringLiteral(" = 2");
        must(db.exec(QStringLiteral("UPDATE EVENT SET MULT_COURSE = 2, %1").arg(groupTwo.join(u','))), db.lastError());
        must(db.exec(QStringLiteral("UPDATE SCORES SET CAPDEX = 8.0 + MOD(PLYERID * 37, 300) / 10.0, DUMMY = 0 "
                                    "WHERE PLYERID > 0 AND RNDNO = 1 AND NET = 1")),
             db.lastError());
        must(postEveryCard(db, &error, kBenchPlayers), error);
    }
};

// Built once in main, and closed before the application ends.
RescoreField* theField = nullptr;

RescoreField& field()
{
    return *theField;
}

enum class Change { Index, CourseGroup };

std::map<std::string, std::vector<double>> figures;

// One entry's change on round 1 as the players screen writes it.
bool change(TDM& dm, Change kind, int player, int step, QString* error)
{
    const TournamentKey key{kPf, kPfn};
    return kind == Change::Index
               ? dm.exec(QStringLiteral("UPDATE SCORES SET CAPDEX = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                        "AND PLYERID = ? AND RNDNO = 1 AND NET = 1"),
                         QVariantList{10.0 + step % 7} + key.bindValues() + QVariantList{player}, error)
               : dm.exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                        "AND PLYERID = ? AND RNDNO = 1 AND NET = 1"),
                         QVariantList{2} + key.bindValues() + QVariantList{player}, error);
}

// As the program runs them: an index typed into the box is saved and committed on its own, then its cards are
// scored again in a unit of their own; a course group chosen is written and scored again in one unit. "rescore" is
// the time from the end of the change's statement to the end of the unit's commit.
void BM_Rescore(benchmark::State& state, Change kind)
{
    TDM& dm = field().db.dm();
    const TournamentKey key{kPf, kPfn};
    const bool ownUnit = kind == Change::Index;
    const char* name = ownUnit ? "index" : "course group";
    int step = 0;
    for (auto _ : state) {
        const int player = 1 + (step * 97) % kBenchPlayers;
        QElapsedTimer whole, timer;
        whole.start();
        QString error;
        if (ownUnit)
            must(change(dm, kind, player, step, &error) && dm.commitRetaining(&error), error);
        std::optional<int> posted;
        must(runWriteUnit(
                 dm,
                 [&](QString* why) {
                     if (!ownUnit && !change(dm, kind, player, step, why))
                         return false;
                     timer.start();
                     return (posted = rescorePostedCards(dm, key, {player}, 1, why)).has_value();
                 },
                 &error),
             error);
        const double rescore = timer.nsecsElapsed() / 1e6;
        const double total = whole.nsecsElapsed() / 1e6;
        must(posted == kRounds, QStringLiteral("%1 cards scored again, not %2").arg(posted.value_or(-1)).arg(kRounds));
        state.SetIterationTime(rescore / 1e3);
        figures[std::string("rescore after a change of ") + name].push_back(rescore);
        figures[std::string("change of ") + name + " and rescore"].push_back(total);
        ++step;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        RescoreField built;
        theField = &built;
        benchmark::Initialize(&argc, argv);
        benchmark::RegisterBenchmark("BM_Rescore/index", BM_Rescore, Change::Index)
            ->Iterations(60)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Rescore/course_group", BM_Rescore, Change::CourseGroup)
            ->Iterations(60)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const auto& [name, ms] : figures) {
            const Spread s = spread(ms);
            std::printf("figure: %-52s median %.2f ms, p99 %.2f ms, slowest %.2f ms (%zu), 240 players\n",
                        name.c_str(), s.median, s.p99, s.max, ms.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_rescore: %s\n", e.what());
        return 1;
    }
    return 0;
}
