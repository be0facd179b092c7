// bench_shared_start: one machine posts score cards while another starts and closes on the same server database.
//
// A Firebird server of its own (as the server tests run) holds a database whose stamp is first older than this
// version's, so that every start would want the schema upgrade. One data module posts 200 cards in a loop (holes
// into the gross row, POSTPROC, commit) in a thread of its own; meanwhile a second data module runs the whole start-up sequence
// and closes, 5 times; then all again with the current stamp, where the starts run to their end and close as the
// program does. After each round every card's rows must be those of the same cards posted on a database nobody
// else used, the gross row must hold the card and its totals the sums, and no statement may have failed. Prints
// "figure" lines and exits with 1 when any card is inconsistent, any statement failed or a start upgraded.
#include "tests/core/database/FirebirdServer.h"
#include "tests/core/database/ScoringFixture.h"

#include "core/database/DatabaseStartup.h"
#include "core/util/AppPaths.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace pinvale;
using namespace pinvale::test;

namespace {

constexpr int kCards = 200;
constexpr int kStarts = 5;

std::array<int, 18> cardOf(int card)
{
    std::array<int, 18> holes{};
    for (int h = 0; h < 18; ++h)
        holes[h] = 3 + (card * 7 + h * 5) % 4;
    return holes;
}

int playerOf(int card) { return kFirstNonMember + card; }

// The tournament with one entry per card.
bool prepareField(TestDatabase& db)
{
    if (!insertCourse(db) || !insertEvent(db))
        return false;
    for (int card = 0; card < kCards; ++card) {
        Entry entry;
        entry.pid = playerOf(card);
        entry.name = QStringLiteral("Player %1").arg(card);
        entry.hdcp = card % 30;
        if (addEntry(db, entry) <= 0)
            return false;
    }
    return db.dm().hardCommit();
}

// Posts every card as score entry does, counting them in `done`; the failed statements' messages go to `errors`.
void postCards(TDM& dm, QStringList& errors, std::atomic<int>& done)
{
    for (int card = 0; card < kCards; ++card) {
        const std::array<int, 18> holes = cardOf(card);
        QString error;
        QStringList sets;
        QVariantList values;
        for (int h = 1; h <= 18; ++h) {
            sets << holeColumn(h) + QStringLiteral(" = ?");
            values << holes[h - 1];
        }
        values << kPf << kPfn << playerOf(card);
        const bool posted =
            dm.exec(QStringLiteral("UPDATE SCORES SET %1, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                        "AND PLYERID = ? AND RNDNO = 1 AND NET = 0")
                             .arg(sets.join(u',')),
                         values, &error) &&
            dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"),
                         {kPf, kPfn, playerOf(card), holes[8]}, &error) &&
            dm.commitRetaining(&error);
        if (!posted) {
            errors << QStringLiteral("card %1: %2").arg(card).arg(error);
            dm.rollbackRetaining();
        }
        ++done;
    }
}

QList<QVariantMap> scoreRows(TestDatabase& db)
{
    return rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET"));
}

// Cards whose gross row differs from the card or whose totals are not the sums.
int grossRowsOff(TestDatabase& db)
{
    int off = 0;
    for (int card = 0; card < kCards; ++card) {
        const QVariantMap gross = row(db, QStringLiteral("SELECT * FROM SCORES WHERE PLYERID = ? AND RNDNO = 1 "
                                                         "AND NET = 0"),
                                      {playerOf(card)});
        const std::array<int, 18> holes = cardOf(card);
        int out = 0, in = 0;
        bool same = true;
        for (int h = 1; h <= 18; ++h) {
            same = same && gross.value(holeColumn(h)).toInt() == holes[h - 1];
            (h <= 9 ? out : in) += holes[h - 1];
        }
        same = same && gross.value(QStringLiteral("H_OUT")).toInt() == out &&
               gross.value(QStringLiteral("H_IN")).toInt() == in &&
               gross.value(QStringLiteral("H_TOT")).toInt() == out + in;
        if (!same)
            ++off;
    }
    return off;
}

struct Round
{
    int overlapping = 0; // starts made while cards were still being posted
    int waited = 0;
    int upgraded = 0;
    int completed = 0;
    QStringList postErrors;
    QStringList startErrors;
};

// Posts every card in a thread of its own while a second data module starts and closes kStarts times.
Round runRound(const QString& location, const LoginConfig& config)
{
    Round round;
    // The poster's connection is made and used in its own thread only.
    std::atomic<int> cardsPosted{0};
    std::thread poster([&] {
        TDM desk(QStringLiteral("desk"));
        QString error;
        if (!desk.open(location, config.admin.user, config.admin.password, &error)) {
            round.postErrors << error;
            cardsPosted = kCards;
            return;
        }
        postCards(desk, round.postErrors, cardsPosted);
    });
    for (int start = 0; start < kStarts; ++start) {
        // The starts spread over the posts, the first once the poster is attached and has posted: start n waits for
        // n fifths of the cards.
        while (cardsPosted < std::max(1, start * kCards / kStarts))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        round.overlapping += cardsPosted < kCards ? 1 : 0;
        SettingsFields fields;
        StartupHooks hooks;
        hooks.showMessage = [&round](const QString& text) { round.startErrors << text; };
        TDM clubhouse(QStringLiteral("clubhouse-%1").arg(start));
        const StartupResult result = runDatabaseStartup(clubhouse, config, fields, hooks);
        round.waited += result.stamp.waitsForOthers ? 1 : 0;
        round.upgraded += result.stamp.upgraded ? 1 : 0;
        round.completed += result.databaseIsGood ? 1 : 0;
        if (!result.connected || (!result.databaseIsGood && !result.stamp.waitsForOthers))
            round.startErrors << result.error;
        QString error;
        SettingsFields asRead = fields;
        if (result.databaseIsGood && !saveSettings(clubhouse, fields, asRead, &error))
            round.startErrors << error;
        if (!clubhouse.close(&error))
            round.startErrors << error;
    }
    poster.join();
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestHome home;
    std::unique_ptr<FirebirdServer> server;
    try {
        server = std::make_unique<FirebirdServer>();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_shared_start: no server: %s\n", failure.what());
        return 1;
    }
    const QString file = server->dataFolder() + QStringLiteral("/shared.gdb");
    if (!QFile::copy(templateDatabase(), file)) {
        std::fprintf(stderr, "bench_shared_start: cannot copy the template database\n");
        return 1;
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString location = server->location(file);

    // The reference: the same cards posted, once and again, where nobody else is attached.
    std::array<QList<QVariantMap>, 2> expectedAfter;
    {
        TestDatabase calm;
        if (!prepareField(calm))
            return 1;
        for (QList<QVariantMap>& expected : expectedAfter) {
            QStringList errors;
            std::atomic<int> done{0};
            postCards(calm.dm(), errors, done);
            if (!errors.isEmpty()) {
                std::fprintf(stderr, "bench_shared_start: the calm posts failed: %s\n",
                             qPrintable(errors.join(u'\n')));
                return 1;
            }
            expected = scoreRows(calm);
        }
    }

    {
        TestDatabase setup(location, server->admin());
        if (!prepareField(setup) || !setup.dm().hardCommit())
            return 1;
    }
    LoginConfig config;
    config.database = location;
    config.admin = server->admin();
    config.program = server->plainUser();

    // First under an older stamp, where every start would want the upgrade; then under the current one, where the
    // starts run to their end and close as the program does (settings, backup through the server).
    bool good = true;
    for (const int stamp : {kStampNewInstall, kStampCurrent}) {
        const QList<QVariantMap>& expected = expectedAfter[stamp == kStampCurrent ? 1 : 0];
        {
            TestDatabase setup(location, server->admin());
            if (!setup.exec(QStringLiteral("UPDATE REGISTRY SET D18 = ?"), {stamp}) || !setup.dm().hardCommit())
                return 1;
        }
        const Round round = runRound(location, config);
        TestDatabase after(location, server->admin());
        const QList<QVariantMap> posted = scoreRows(after);
        int differing = 0;
        for (qsizetype i = 0; i < std::max(posted.size(), expected.size()); ++i) {
            if (i < posted.size() && i < expected.size() && posted[i] == expected[i])
                continue;
            ++differing;
            const QVariantMap got = i < posted.size() ? posted[i] : QVariantMap{};
            const QVariantMap want = i < expected.size() ? expected[i] : QVariantMap{};
            QStringList columns;
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                if (got.value(it.key()) != it.value())
                    columns << QStringLiteral("%1 %2 instead of %3")
                                   .arg(it.key(), got.value(it.key()).toString(), it.value().toString());
            std::printf("differs: player %s net %s: %s\n", qPrintable(want.value(QStringLiteral("PLYERID")).toString()),
                        qPrintable(want.value(QStringLiteral("NET")).toString()), qPrintable(columns.join(u',')));
        }
        const int grossOff = grossRowsOff(after);
        const int storedStamp = after.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt();

        std::printf("figure: stamp %d: cards posted %d, starts %d (%d while cards were being posted; %d waited for "
                    "the upgrade, %d upgraded, %d ran to their end)\n",
                    stamp, kCards, kStarts, round.overlapping, round.waited, round.upgraded, round.completed);
        std::printf("figure: stamp %d: score rows unlike the calm posts %d, gross rows off the card or its sums %d\n",
                    stamp, differing, grossOff);
        std::printf("figure: stamp %d: statement errors %lld (posts) %lld (starts); stamp after %d\n", stamp,
                    static_cast<long long>(round.postErrors.size()), static_cast<long long>(round.startErrors.size()),
                    storedStamp);
        for (const QString& error : round.postErrors + round.startErrors)
            std::printf("error: %s\n", qPrintable(error));
        const bool expectedStarts = stamp == kStampCurrent ? round.completed == kStarts : round.waited == kStarts;
        good = good && differing == 0 && grossOff == 0 && round.postErrors.isEmpty() && round.startErrors.isEmpty() &&
               round.upgraded == 0 && expectedStarts && storedStamp == stamp;
    }
    return good ? 0 : 1;
}
