// bench_posting: the cost of posting score cards through the whole scoring cascade.
//
// A field of 144 members in 36 four-player teams plays four rounds of a main event and three secondary games (pairs,
// singles and the main-event foursomes again as quota). Every card is posted the way score entry posts it: the
// holes into the gross row, POSTPROC, a commit that renews the transaction (forced writes on, as the program's
// databases have them). With BENCH_RETAINED=1 the same posts also run committed with commit-retaining alone, as
// score entry once committed them, on two more copies ("disk-retained", "shm-retained"), for a before-and-after
// in one run.
//
// The same posts run on two copies of the database, one in a folder on disk ($BENCH_DISK_DIR, else $TMPDIR) and one
// on /dev/shm ($BENCH_SHM_DIR), so that the cost of the synchronous page writes shows side by side with the cost
// of the procedures and triggers alone. Per post: wall time, CPU time of the process, the engine's page reads and
// writes (MON$IO_STATS) and rows written (MON$RECORD_STATS). A third copy, on /dev/shm, runs the same posts with
// probe triggers that log every row written, which gives the distinct rows written per post (a row written twice
// in one post counts once) and the deepest nesting of row updates. Each figure is printed as median, 99th
// percentile and slowest; the closing "figure" lines are one line per figure.
#include "tests/core/database/BenchSpread.h"
#include "tests/core/database/PostingField.h"
#include "tests/support/TestDatabase.h"

#include "core/database/TDM.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using pinvale::test::TestDatabase;

using namespace pinvale::test::posting_field;

void must(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    if (!db.exec(sql, values))
        throw std::runtime_error((sql.left(120) + QStringLiteral(": ") + db.lastError()).toStdString());
}

// The engine's counters of one attachment.
struct EngineCounters
{
    qint64 pageReads = 0;
    qint64 pageWrites = 0;
    qint64 rowsWritten = 0;
    qint64 seqReads = 0;
    qint64 idxReads = 0;
};

// What one post cost.
struct PostCost
{
    double ms = 0;
    double cpuMs = 0;
    qint64 pageReads = 0;
    qint64 pageWrites = 0;
    qint64 rowsWritten = 0;
    qint64 seqReads = 0;
    qint64 idxReads = 0;
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The tournament on a fresh database under `folder`.
class Field
{
public:
    enum class Commit { Renewing, Retaining };

    Field(const QString& folder, bool probed, Commit commit = Commit::Renewing)
        : db(folder), m_probed(probed), m_commit(commit)
    {
        if (probed)
            installProbes();
        if (QString error; !buildPostingField(db, &error))
            throw std::runtime_error(error.toStdString());
        must(db, QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) VALUES (?, ?, 99, 0)"),
             {kPf, kPfn});
        db.dm().commitRetaining();
        m_attachment = db.scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
        forcedWrites = monitor()
                           .scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"))
                           .toInt() == 1;
        monitor().hardCommit();
    }

    static std::array<int, 18> card(int id, int rnd, int salt = 0) { return postingCard(id, rnd, salt); }

    // Score entry's posting of one card, timed, with the engine's counters around it.
    PostCost post(int id, int rnd, int salt = 0)
    {
        const CardPost card = cardPost(id, rnd, Field::card(id, rnd, salt));
        ++cardsPosted;
        if (m_probed) // fetched, not just executed: the function runs when the row is read
            db.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'POST', ?) FROM RDB$DATABASE"),
                      {++m_postNo});
        return timed([&] {
            must(db, card.update, card.values);
            must(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), card.cascade);
        });
    }

    // The least a post can cost: one row of a table without triggers written and committed the same way.
    PostCost commitOneRow(int value)
    {
        return timed([&] { must(db, QStringLiteral("UPDATE REMOVED SET PLYERID = ? WHERE TOURN_NO = 99"), {value}); });
    }

    // Runs `work`, commits it as score entry does, and measures it with the engine's counters around it.
    template <typename Work>
    PostCost timed(Work&& work)
    {
        const EngineCounters before = counters();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMs();
        work();
        if (!(m_commit == Commit::Renewing ? db.dm().commitRenewing() : db.dm().commitRetaining()))
            throw std::runtime_error("commit failed");
        PostCost cost;
        cost.cpuMs = cpuMs() - cpuStart;
        cost.ms = timer.nsecsElapsed() / 1e6;
        const EngineCounters after = counters();
        cost.pageReads = after.pageReads - before.pageReads;
        cost.pageWrites = after.pageWrites - before.pageWrites;
        cost.rowsWritten = after.rowsWritten - before.rowsWritten;
        cost.seqReads = after.seqReads - before.seqReads;
        cost.idxReads = after.idxReads - before.idxReads;
        return cost;
    }

    // Rows the probe logged for each post: (rows written, distinct rows written).
    std::vector<std::pair<int, int>> loggedWrites()
    {
        std::vector<std::pair<int, int>> perPost;
        QSqlQuery q(db.dm().db());
        q.exec(QStringLiteral("SELECT POST_NO, COUNT(*), COUNT(DISTINCT ROW_KEY) FROM BENCH_WRITES "
                              "GROUP BY POST_NO ORDER BY POST_NO"));
        while (q.next())
            perPost.emplace_back(q.value(1).toInt(), q.value(2).toInt());
        return perPost;
    }

    // The rows post `postNo` wrote, in the order written, indented by nesting, with the columns each write changed.
    void printTrace(int postNo)
    {
        QSqlQuery q(db.dm().db());
        q.prepare(QStringLiteral("SELECT DEPTH, ROW_KEY, DUMMY, WHAT FROM BENCH_WRITES WHERE POST_NO = ? ORDER BY SEQ"));
        q.addBindValue(postNo);
        if (!q.exec())
            throw std::runtime_error("cannot read the logged writes");
        std::printf("trace of post %d (row: player/round/kind/team 0/team 1/team 2/team 3):\n", postNo);
        while (q.next())
            std::printf("trace %d: %*s%s dummy %s: %s\n", postNo, 2 * q.value(0).toInt(), "",
                        qPrintable(q.value(1).toString()), qPrintable(q.value(2).toString()),
                        qPrintable(q.value(3).toString()));
    }

    void clearLoggedWrites()
    {
        must(db, QStringLiteral("DELETE FROM BENCH_WRITES"));
        db.dm().commitRetaining();
    }

    int maxDepth()
    {
        return db.scalar(QStringLiteral("SELECT CAST(RDB$GET_CONTEXT('USER_SESSION', 'MAXDEPTH') AS INTEGER) "
                                        "FROM RDB$DATABASE"))
            .toInt();
    }

    // Every score row and handicap posting as text, in a fixed order (ROOM_FILLER, which carries nothing, left out).
    QStringList everyRow()
    {
        QStringList rows;
        const auto add = [&](const QString& sql) {
            QSqlQuery q(db.dm().db());
            if (!q.exec(sql))
                throw std::runtime_error("cannot read the rows back");
            const QSqlRecord columns = q.record();
            while (q.next()) {
                QStringList values;
                for (int c = 0; c < columns.count(); ++c)
                    if (columns.fieldName(c) != QStringLiteral("ROOM_FILLER"))
                        values << (q.isNull(c) ? QStringLiteral("-") : q.value(c).toString());
                rows << values.join(u'|');
            }
        };
        add(QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM, T2_TM, T3_TM"));
        add(QStringLiteral("SELECT * FROM HDCP ORDER BY PLYERID, RNDNO, LEAGUE"));
        return rows;
    }

    TestDatabase db;
    bool forcedWrites = false;
    int cardsPosted = 0;

    // Rows read and written per table by the posting attachment so far: table -> (in table order, through an index,
    // written).
    std::map<QString, std::array<qint64, 3>> tableCounters()
    {
        QSqlQuery q(monitor().db());
        q.prepare(QStringLiteral(
            "SELECT TRIM(t.MON$TABLE_NAME), r.MON$RECORD_SEQ_READS, r.MON$RECORD_IDX_READS, "
            "r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES "
            "FROM MON$ATTACHMENTS a JOIN MON$TABLE_STATS t ON t.MON$STAT_ID = a.MON$STAT_ID "
            "JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = t.MON$RECORD_STAT_ID WHERE a.MON$ATTACHMENT_ID = ?"));
        q.addBindValue(m_attachment);
        if (!q.exec())
            throw std::runtime_error("cannot read the engine's table counters");
        std::map<QString, std::array<qint64, 3>> tables;
        while (q.next())
            tables[q.value(0).toString()] = {q.value(1).toLongLong(), q.value(2).toLongLong(),
                                             q.value(3).toLongLong()};
        q.finish();
        monitor().hardCommit();
        return tables;
    }

private:
    // Page reads and writes and rows written by the posting attachment so far, read through a second connection
    // (the monitoring tables are a snapshot that holds for a whole transaction).
    EngineCounters counters()
    {
        QSqlQuery q(monitor().db());
        q.prepare(QStringLiteral(
            "SELECT i.MON$PAGE_READS, i.MON$PAGE_WRITES, "
            "r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES, "
            "r.MON$RECORD_SEQ_READS, r.MON$RECORD_IDX_READS "
            "FROM MON$ATTACHMENTS a JOIN MON$IO_STATS i ON i.MON$STAT_ID = a.MON$STAT_ID "
            "JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = a.MON$STAT_ID WHERE a.MON$ATTACHMENT_ID = ?"));
        q.addBindValue(m_attachment);
        if (!q.exec() || !q.next())
            throw std::runtime_error("cannot read the engine's counters");
        EngineCounters c{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                         q.value(3).toLongLong(), q.value(4).toLongLong()};
        q.finish();
        monitor().hardCommit();
        return c;
    }

    pinvale::TDM& monitor()
    {
        if (!m_monitor) {
            m_monitor = std::make_unique<pinvale::TDM>(QStringLiteral("bench-monitor-%1").arg(quintptr(this)));
            QString error;
            if (!m_monitor->open(db.file(), QStringLiteral("SYSDBA"), QString(), &error))
                throw std::runtime_error(error.toStdString());
        }
        return *m_monitor;
    }

    // An expression naming the groups of SCORES columns a write changed: holes, sums, handicap, and per game its
    // cumulative total (c0..c8) and standing (x0..x8).
    static QString changedColumns()
    {
        const auto differs = [](const QStringList& columns) {
            QStringList tests;
            for (const QString& c : columns)
                tests << QStringLiteral("NEW.%1 IS DISTINCT FROM OLD.%1").arg(c);
            return tests.join(QStringLiteral(" OR "));
        };
        QStringList holes;
        for (int h = 1; h <= 18; ++h)
            holes << QStringLiteral("H_%1").arg(h);
        QStringList parts{
            QStringLiteral("IIF(%1, 'holes ', '')").arg(differs(holes)),
            QStringLiteral("IIF(%1, 'sums ', '')")
                .arg(differs({QStringLiteral("H_OUT"), QStringLiteral("H_IN"), QStringLiteral("H_TOT"),
                              QStringLiteral("RP_TOT"), QStringLiteral("ADJ_SCORE")})),
            QStringLiteral("IIF(%1, 'hdcp ', '')").arg(differs({QStringLiteral("HDCP"), QStringLiteral("CAPDEX")}))};
        for (int k = 0; k <= 8; ++k) {
            parts << QStringLiteral("IIF(%1, 'c%2 ', '')")
                         .arg(differs({QStringLiteral("C%1TOT").arg(k), QStringLiteral("RP%1TOT").arg(k)}))
                         .arg(k);
            parts << QStringLiteral("IIF(%1, 'x%2 ', '')")
                         .arg(differs({QStringLiteral("CX%1").arg(k), QStringLiteral("FX%1").arg(k),
                                       QStringLiteral("BX%1").arg(k), QStringLiteral("RPX%1").arg(k),
                                       QStringLiteral("RP_FX%1").arg(k), QStringLiteral("RP_BX%1").arg(k)}))
                         .arg(k);
        }
        return parts.join(QStringLiteral(" || "));
    }

    // Logs every row written (SCORES and HDCP) with the post it belongs to, and tracks the nesting of row updates.
    // Made before anything is posted: procedures compiled earlier would not fire triggers created later.
    void installProbes()
    {
        must(db, QStringLiteral("CREATE TABLE BENCH_WRITES (POST_NO INTEGER, ROW_KEY VARCHAR(120), "
                                "SEQ INTEGER GENERATED BY DEFAULT AS IDENTITY, DEPTH INTEGER, DUMMY INTEGER, "
                                "WHAT VARCHAR(400))"));
        db.dm().commitRetaining();
        const QString post = QStringLiteral("CAST(RDB$GET_CONTEXT('USER_SESSION', 'POST') AS INTEGER)");
        must(db, QStringLiteral(
                     "CREATE OR ALTER TRIGGER ZZ_DEPTH_IN FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                     "DECLARE VARIABLE d INTEGER; BEGIN "
                     "IF (RDB$GET_CONTEXT('USER_SESSION', 'POST') IS NULL) THEN EXIT; "
                     "d = COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'DEPTH') AS INTEGER), 0) + 1; "
                     "RDB$SET_CONTEXT('USER_SESSION', 'DEPTH', d); "
                     "IF (d > COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'MAXDEPTH') AS INTEGER), 0)) THEN "
                     "RDB$SET_CONTEXT('USER_SESSION', 'MAXDEPTH', d); END"));
        must(db, QStringLiteral(
                     "CREATE OR ALTER TRIGGER ZZ_DEPTH_OUT FOR SCORES ACTIVE AFTER UPDATE POSITION 32000 AS "
                     "BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'POST') IS NULL) THEN EXIT; "
                     "RDB$SET_CONTEXT('USER_SESSION', 'DEPTH', "
                     "CAST(RDB$GET_CONTEXT('USER_SESSION', 'DEPTH') AS INTEGER) - 1); "
                     "INSERT INTO BENCH_WRITES (POST_NO, ROW_KEY, DEPTH, DUMMY, WHAT) VALUES (%1, 'S' || NEW.PLYERID "
                     "|| '/' || NEW.RNDNO || '/' || NEW.NET "
                     "|| '/' || COALESCE(NEW.T0_TM, '') || '/' || COALESCE(NEW.T1_TM, '') || '/' "
                     "|| COALESCE(NEW.T2_TM, '') || '/' || COALESCE(NEW.T3_TM, ''), "
                     "CAST(RDB$GET_CONTEXT('USER_SESSION', 'DEPTH') AS INTEGER) + 1, NEW.DUMMY, %2); END")
                     .arg(post, changedColumns()));
        must(db, QStringLiteral(
                     "CREATE OR ALTER TRIGGER ZZ_HDCP_WRITES FOR HDCP ACTIVE AFTER INSERT OR UPDATE POSITION 32000 AS "
                     "BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'POST') IS NULL) THEN EXIT; "
                     "INSERT INTO BENCH_WRITES (POST_NO, ROW_KEY, WHAT) VALUES (%1, 'H' || NEW.PLYERID || '/' "
                     "|| NEW.RNDNO || '/' || NEW.LEAGUE, 'posting'); END")
                     .arg(post));
        db.dm().commitRetaining();
    }

    bool m_probed = false;
    Commit m_commit = Commit::Renewing;
    int m_postNo = 0;
    qint64 m_attachment = 0;
    std::unique_ptr<pinvale::TDM> m_monitor; // declared after db, so it closes first
};

// The figures printed at the end, one line each, in the order they were first reported.
std::vector<std::pair<std::string, std::string>> figures;

void report(const std::string& name, const std::string& value)
{
    for (auto& [n, v] : figures) {
        if (n == name) {
            v = value;
            return;
        }
    }
    figures.emplace_back(name, value);
}

std::string formatSpread(const Spread& s, const char* unit, int decimals = 2)
{
    char text[160];
    std::snprintf(text, sizeof text, "median %.*f %s, p99 %.*f %s, slowest %.*f %s, mean %.*f %s", decimals, s.median,
                  unit, decimals, s.p99, unit, decimals, s.max, unit, decimals, s.mean, unit);
    return text;
}

template <typename Pick>
Spread spreadOf(const std::vector<PostCost>& costs, Pick pick)
{
    std::vector<double> v;
    v.reserve(costs.size());
    for (const PostCost& c : costs)
        v.push_back(double(pick(c)));
    return spread(v);
}

void reportCosts(const std::string& what, const std::string& where, const std::vector<PostCost>& costs)
{
    report(what + ", " + where + ", time", formatSpread(spreadOf(costs, [](auto& c) { return c.ms; }), "ms"));
    report(what + ", " + where + ", CPU", formatSpread(spreadOf(costs, [](auto& c) { return c.cpuMs; }), "ms"));
    report(what + ", " + where + ", pages written",
           formatSpread(spreadOf(costs, [](auto& c) { return c.pageWrites; }), "pages", 1));
    report(what + ", " + where + ", pages read",
           formatSpread(spreadOf(costs, [](auto& c) { return c.pageReads; }), "pages", 1));
    report(what + ", " + where + ", rows written",
           formatSpread(spreadOf(costs, [](auto& c) { return c.rowsWritten; }), "rows", 1));
    report(what + ", " + where + ", rows read in table order",
           formatSpread(spreadOf(costs, [](auto& c) { return c.seqReads; }), "rows", 1));
    report(what + ", " + where + ", rows read through an index",
           formatSpread(spreadOf(costs, [](auto& c) { return c.idxReads; }), "rows", 1));
}

struct Location
{
    std::string name;
    std::unique_ptr<Field> field;
};

std::vector<Location> locations;
std::unique_ptr<Field> probed;

// Posts every card of the field once, round by round.
void BM_PostCard(benchmark::State& state, Location* at)
{
    std::vector<PostCost> costs;
    int card = 0;
    const bool byTable = qEnvironmentVariable("BENCH_TABLES") == QStringLiteral("1");
    const auto tablesBefore = byTable ? at->field->tableCounters() : decltype(at->field->tableCounters()){};
    for (auto _ : state) {
        const PostCost cost = at->field->post(1 + card % kPlayers, 1 + card / kPlayers);
        costs.push_back(cost);
        state.SetIterationTime(cost.ms / 1000);
        ++card;
    }
    // BENCH_TABLES=1: rows read and written per table, per post.
    if (byTable && card > 0) {
        for (const auto& [table, after] : at->field->tableCounters()) {
            const auto before = tablesBefore.count(table) ? tablesBefore.at(table) : std::array<qint64, 3>{};
            std::printf("table %s %-20s in table order %8.1f, through an index %8.1f, written %6.1f per post\n",
                        at->name.c_str(), qPrintable(table), double(after[0] - before[0]) / card,
                        double(after[1] - before[1]) / card, double(after[2] - before[2]) / card);
        }
    }
    const Spread ms = spreadOf(costs, [](auto& c) { return c.ms; });
    state.counters["median_ms"] = ms.median;
    state.counters["p99_ms"] = ms.p99;
    state.counters["max_ms"] = ms.max;
    state.counters["median_cpu_ms"] = spreadOf(costs, [](auto& c) { return c.cpuMs; }).median;
    state.counters["pages_written"] = spreadOf(costs, [](auto& c) { return c.pageWrites; }).mean;
    state.counters["rows_written"] = spreadOf(costs, [](auto& c) { return c.rowsWritten; }).mean;
    reportCosts("card post", at->name, costs);
}

// The floor under every post: one row of a table without triggers or a changed index, written and committed the
// same way, as often as a round has cards.
void BM_CommitFloor(benchmark::State& state, Location* at)
{
    std::vector<PostCost> costs;
    int value = 0;
    for (auto _ : state) {
        const PostCost cost = at->field->commitOneRow(++value);
        costs.push_back(cost);
        state.SetIterationTime(cost.ms / 1000);
    }
    reportCosts("one row committed (floor)", at->name, costs);
}

// "Re-Post all scores for this round": every card of round 1 posted again, with changed holes.
void BM_RepostRound(benchmark::State& state, Location* at)
{
    int pass = 0;
    std::vector<double> rounds;
    std::vector<PostCost> costs;
    for (auto _ : state) {
        ++pass;
        QElapsedTimer timer;
        timer.start();
        for (int id = 1; id <= kPlayers; ++id)
            costs.push_back(at->field->post(id, 1, pass));
        const double seconds = timer.nsecsElapsed() / 1e9;
        rounds.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::string passes;
    for (double s : rounds)
        passes += (passes.empty() ? "" : ", ") + std::to_string(s).substr(0, 5) + " s";
    report("round 1 re-posted (144 cards), " + at->name, passes);
    reportCosts("re-posted card", at->name, costs);
}

// The same card posts on the probed copy: rows written and distinct rows written per post, and the deepest
// nesting of row updates.
void BM_RowsWritten(benchmark::State& state)
{
    int card = 0;
    for (auto _ : state) {
        probed->post(1 + card % kPlayers, 1 + card / kPlayers);
        ++card;
    }
    auto summarise = [](const std::string& what, const std::vector<std::pair<int, int>>& logged) {
        std::vector<double> written;
        std::vector<double> distinct;
        int twice = 0;
        for (auto [w, d] : logged) {
            written.push_back(w);
            distinct.push_back(d);
            twice += w > d ? 1 : 0;
        }
        report(what + ", rows written (logged)", formatSpread(spread(written), "rows", 1));
        report(what + ", distinct rows written", formatSpread(spread(distinct), "rows", 1));
        report(what + ", posts writing a row twice", std::to_string(twice) + " of " + std::to_string(logged.size()));
    };
    summarise("card post", probed->loggedWrites());
    // BENCH_TRACE: post numbers (comma-separated, 1..576 the card posts, 577..720 the re-posts) whose writes are
    // printed one by one.
    const QStringList traced = qEnvironmentVariable("BENCH_TRACE").split(u',', Qt::SkipEmptyParts);
    for (const QString& postNo : traced)
        if (postNo.toInt() <= kPlayers * kRounds)
            probed->printTrace(postNo.toInt());
    probed->clearLoggedWrites();
    for (int id = 1; id <= kPlayers; ++id)
        probed->post(id, 1, 1);
    summarise("re-posted card", probed->loggedWrites());
    for (const QString& postNo : traced)
        if (postNo.toInt() > kPlayers * kRounds)
            probed->printTrace(postNo.toInt());
    state.counters["max_depth"] = probed->maxDepth();
    report("deepest nesting of row updates", std::to_string(probed->maxDepth()));
}

QString folderFromEnvironment(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        const QString disk = folderFromEnvironment("BENCH_DISK_DIR", QDir::tempPath());
        const QString shm = folderFromEnvironment("BENCH_SHM_DIR", QStringLiteral("/dev/shm"));
        locations.push_back({"disk", std::make_unique<Field>(disk, false)});
        locations.push_back({"shm", std::make_unique<Field>(shm, false)});
        if (qEnvironmentVariable("BENCH_RETAINED") == QStringLiteral("1")) {
            locations.push_back({"disk-retained", std::make_unique<Field>(disk, false, Field::Commit::Retaining)});
            locations.push_back({"shm-retained", std::make_unique<Field>(shm, false, Field::Commit::Retaining)});
        }
        probed = std::make_unique<Field>(shm, true);
        for (const Location& at : locations)
            std::printf("database (%s): %s, forced writes %s\n", at.name.c_str(), qPrintable(at.field->db.file()),
                        at.field->forcedWrites ? "on" : "off");
        for (Location& at : locations)
            benchmark::RegisterBenchmark(("BM_PostCard/" + at.name).c_str(), BM_PostCard, &at)
                ->Iterations(kPlayers * kRounds)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        for (Location& at : locations)
            benchmark::RegisterBenchmark(("BM_CommitFloor/" + at.name).c_str(), BM_CommitFloor, &at)
                ->Iterations(kPlayers)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        for (Location& at : locations)
            benchmark::RegisterBenchmark(("BM_RepostRound/" + at.name).c_str(), BM_RepostRound, &at)
                ->Iterations(2)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RowsWritten", BM_RowsWritten)
            ->Iterations(kPlayers * kRounds)
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        for (const Location& at : locations)
            report("database pages after the run, " + at.name,
                   at.field->db.scalar(QStringLiteral("SELECT MON$PAGES FROM MON$DATABASE")).toString().toStdString());
        // Copies that posted the same cards end in the same rows whichever way they commit.
        for (std::size_t i = 1; i < locations.size(); ++i)
            if (locations[i].field->cardsPosted == locations[0].field->cardsPosted)
                report("rows after the run, " + locations[i].name + " against " + locations[0].name,
                       locations[i].field->everyRow() == locations[0].field->everyRow() ? "identical" : "DIFFERENT");
        for (const auto& [name, value] : figures)
            std::printf("figure: %-48s %s\n", name.c_str(), value.c_str());
        // BENCH_ROWS_OUT: the probed copy's rows after its posts, written to a file, to compare two builds' results.
        if (const QString out = qEnvironmentVariable("BENCH_ROWS_OUT"); !out.isEmpty()) {
            QFile file(out);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error("cannot write " + out.toStdString());
            file.write(probed->everyRow().join(u'\n').toUtf8());
        }
        probed.reset();
        locations.clear();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_posting: %s\n", e.what());
        return 1;
    }
    return 0;
}
