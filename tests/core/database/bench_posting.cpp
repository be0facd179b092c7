// bench_posting: the cost of posting score cards through the whole scoring cascade.
//
// A field of 144 members in 36 four-player teams plays four rounds of a main event and three secondary games (pairs,
// singles and the main-event foursomes again as quota). Every card is posted the way score entry posts it: the
// holes into the gross row, POSTPROC, commit. Printed: the median time per card post, the rows the engine wrote per
// post (MON$RECORD_STATS), the deepest nesting of row updates seen, and the time to re-post a whole round.
//
// The database lives in a temporary folder ($TMPDIR): with the engine's forced writes every page it writes goes
// to the disk at once, so the time per post depends on that disk. TMPDIR=/dev/shm shows the cost of the
// procedures and triggers alone.
#include "tests/support/TestDatabase.h"

#include "core/database/TDM.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using pinvale::test::TestDatabase;

const QDate kPf{2024, 7, 6};
constexpr int kPfn = 1;
constexpr int kPlayers = 144;
constexpr int kRounds = 4;
constexpr std::array<int, 18> kPar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
constexpr std::array<int, 18> kCap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};

void must(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    if (!db.exec(sql, values))
        throw std::runtime_error((sql.left(120) + QStringLiteral(": ") + db.lastError()).toStdString());
}

// The tournament, made once for all benchmarks.
class Field
{
public:
    Field()
    {
        installDepthProbe();
        QStringList cols{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("RATING"), QStringLiteral("SLOPE")};
        QVariantList values{1, QStringLiteral("Bench Links"), 71.4, 128};
        for (int h = 1; h <= 18; ++h) {
            cols << QStringLiteral("PAR%1").arg(h) << QStringLiteral("CAP%1").arg(h);
            values << kPar[h - 1] << kCap[h - 1];
        }
        must(db, QStringLiteral("INSERT INTO COURSE (%1) VALUES (%2)")
                     .arg(cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u',')),
             values);
        // Main event 4-player formats by round; pairs, singles and foursomes-as-quota secondary games.
        game(0, 4, {4005, 4011, 4016, 4006});
        game(1, 2, {2005, 2006, 2005, 2006});
        game(2, 1, {1001, 1000, 1001, 1000});
        game(3, 4, {4508, 4508, 4508, 4508});
        for (int i = 0; i < kPlayers; ++i) {
            const int id = i + 1;
            must(db, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) "
                                    "VALUES (?, ?, 'M', 0, ?, 0)"),
                 {id, QStringLiteral("Member %1").arg(id), 2.0 + (i * 37 % 300) / 10.0});
            const int slot = i % 4;
            must(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, NULL, NULL, 0, 0)"),
                 {kPf, kPfn, id, QStringLiteral("Member %1").arg(id), slot == 0 ? 1 : 9 + slot, 1 + i / 4});
        }
        for (auto [k, ppt] : {std::pair{1, 2}, {2, 1}, {3, 4}})
            must(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, ?, ?, ?)"), {kPf, kPfn, k, ppt, kRounds});
        db.dm().commitRetaining();
        QSqlQuery q(db.dm().db());
        q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        q.next();
        attachment = q.value(0).toLongLong();
    }

    // A card that varies by player, round and hole.
    static std::array<int, 18> card(int id, int rnd, int salt = 0)
    {
        std::array<int, 18> h{};
        for (int i = 0; i < 18; ++i)
            h[i] = kPar[i] + (id * 7 + i * 3 + rnd * 5 + salt) % 5 - 1;
        return h;
    }

    // Score entry's posting of one card.
    void post(int id, int rnd, int salt = 0)
    {
        const auto holes = card(id, rnd, salt);
        QStringList sets;
        QVariantList values;
        for (int h = 1; h <= 18; ++h) {
            sets << QStringLiteral("H_%1 = ?").arg(h);
            values << holes[h - 1];
        }
        values << kPf << kPfn << id << rnd;
        must(db,
             QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                            "AND RNDNO = ? AND NET = 0")
                 .arg(sets.join(u',')),
             values);
        must(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), {kPf, kPfn, id, rnd, holes[8]});
        if (!db.dm().commitRetaining())
            throw std::runtime_error("commit failed");
    }

    // Rows inserted, updated and deleted by this attachment so far, read through a second connection (the monitoring
    // tables are a snapshot that holds for a whole transaction).
    qint64 rowsWritten()
    {
        if (!monitor) {
            monitor = std::make_unique<pinvale::TDM>(QStringLiteral("bench-monitor"));
            QString error;
            if (!monitor->open(db.file(), QStringLiteral("SYSDBA"), QString(), &error))
                throw std::runtime_error(error.toStdString());
        }
        const QVariant v = monitor->scalar(
            QStringLiteral("SELECT r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES "
                           "FROM MON$ATTACHMENTS a JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = a.MON$STAT_ID "
                           "WHERE a.MON$ATTACHMENT_ID = ?"),
            {attachment});
        monitor->hardCommit();
        return v.toLongLong();
    }

    // Counts the nesting of row updates with two probe triggers around all the others. They are created before
    // anything is posted (procedures compiled earlier would not fire triggers created later) and count only once
    // the session's PROBE flag is set, so that the timed posts run without them.
    void installDepthProbe()
    {
        must(db, QStringLiteral(
                     "CREATE OR ALTER TRIGGER ZZ_DEPTH_IN FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                     "DECLARE VARIABLE d INTEGER; BEGIN "
                     "IF (RDB$GET_CONTEXT('USER_SESSION', 'PROBE') IS NULL) THEN EXIT; "
                     "d = COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'DEPTH') AS INTEGER), 0) + 1; "
                     "RDB$SET_CONTEXT('USER_SESSION', 'DEPTH', d); "
                     "IF (d > COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'MAXDEPTH') AS INTEGER), 0)) THEN "
                     "RDB$SET_CONTEXT('USER_SESSION', 'MAXDEPTH', d); END"));
        must(db, QStringLiteral(
                     "CREATE OR ALTER TRIGGER ZZ_DEPTH_OUT FOR SCORES ACTIVE AFTER UPDATE POSITION 32000 AS "
                     "BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'PROBE') IS NULL) THEN EXIT; "
                     "RDB$SET_CONTEXT('USER_SESSION', 'DEPTH', "
                     "CAST(RDB$GET_CONTEXT('USER_SESSION', 'DEPTH') AS INTEGER) - 1); END"));
        db.dm().commitRetaining();
    }

    void switchDepthProbeOn()
    {
        // Fetched, not just executed: the function runs when the row is read.
        db.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'PROBE', 1) FROM RDB$DATABASE"));
    }

    int maxDepth()
    {
        return db.scalar(QStringLiteral("SELECT CAST(RDB$GET_CONTEXT('USER_SESSION', 'MAXDEPTH') AS INTEGER) "
                                        "FROM RDB$DATABASE"))
            .toInt();
    }

    TestDatabase db;
    qint64 attachment = 0;
    std::unique_ptr<pinvale::TDM> monitor; // declared after db, so it closes first

private:
    void game(int k, int ppt, std::array<int, 4> formats)
    {
        must(db,
             QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, "
                            "PLYERS_PER_TM, NINER, MULT_COURSE, TMCAP_PCENT, TR_OR_RND, QUOTABASE, HDCP_TYP, HDCP_PCT, "
                            "HDCP_PCT_W, AVG_HDCP, LEAGUE, POST_SCORES, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, "
                            "R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) "
                            "VALUES (?, ?, ?, 'Bench Open', ?, ?, 1, ?, 0, 1, 90, 0, 36, 0, 0, 0, 0, -1, 1, 1, 1, 1, 1, "
                            "?, ?, ?, ?)"),
             {kPf, kPfn, k, QStringLiteral("Game %1").arg(k), kRounds, ppt, formats[0], formats[1], formats[2],
              formats[3]});
    }
};

Field* field = nullptr;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Posts every card of the field once, round by round, timing each post.
void BM_PostCard(benchmark::State& state)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    const qint64 rowsBefore = field->rowsWritten();
    int card = 0;
    for (auto _ : state) {
        const int rnd = 1 + card / kPlayers;
        const int id = 1 + card % kPlayers;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMs();
        field->post(id, rnd);
        cpu.push_back(cpuMs() - cpuStart);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
        ++card;
    }
    const qint64 rows = field->rowsWritten() - rowsBefore;
    const double perPost = double(rows) / std::max<std::size_t>(ms.size(), 1);
    state.counters["median_ms"] = median(ms);
    state.counters["median_cpu_ms"] = median(cpu);
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    state.counters["rows_per_post"] = perPost;
    std::printf("card posts: %zu, median %.2f ms (cpu %.2f ms), rows written per post %.1f\n", ms.size(), median(ms),
                median(cpu), perPost);
}
BENCHMARK(BM_PostCard)->Iterations(kPlayers * kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Re-Post all scores for this round": every card of round 1 posted again, with changed holes.
void BM_RepostRound(benchmark::State& state)
{
    int pass = 0;
    for (auto _ : state) {
        ++pass;
        const qint64 rowsBefore = field->rowsWritten();
        QElapsedTimer timer;
        timer.start();
        for (int id = 1; id <= kPlayers; ++id)
            field->post(id, 1, pass);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        std::printf("round 1 re-posted (%d cards, carried into rounds 2-4): %.0f ms, rows written per post %.1f\n",
                    kPlayers, elapsed, double(field->rowsWritten() - rowsBefore) / kPlayers);
    }
}
BENCHMARK(BM_RepostRound)->Iterations(2)->Unit(benchmark::kMillisecond);

// The nesting of row updates while cards of round 1 are posted again: the deepest cascade, carried through every
// later round of every game.
void BM_CascadeDepth(benchmark::State& state)
{
    field->switchDepthProbeOn();
    int id = 0;
    for (auto _ : state)
        field->post(1 + id++ % kPlayers, 1, 3); // a card not posted before (the cards repeat every 5)
    state.counters["max_depth"] = field->maxDepth();
    std::printf("deepest nesting of row updates: %d\n", field->maxDepth());
}
BENCHMARK(BM_CascadeDepth)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        Field f;
        field = &f;
        std::printf("database: %s\n", qPrintable(f.db.file()));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        field = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_posting: %s\n", e.what());
        return 1;
    }
    return 0;
}
