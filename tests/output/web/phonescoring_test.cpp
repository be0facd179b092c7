// The phones' score entry over real HTTP: a hole saved into the card as the desk posts it, the card read back, and
// every refusal (unknown, revoked and malformed keys, a locked card, holes and figures out of range, another
// group's player, a form or a body that is no JSON, a changed value) storing nothing; on one machine and with the
// desk as a second machine on the fixture's Firebird server. The guard's limits and the body's form without a
// server.
#include "output/web/PhoneGuard.h"
#include "output/web/PhoneJson.h"
#include "tests/core/database/HeldServer.h"
#include "tests/core/database/ServerTest.h"
#include "tests/output/web/PhoneClient.h"
#include "tests/output/web/PollingClients.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

namespace pinvale::web {

// By its name in failure messages.
void PrintTo(ShutOutKey verdict, std::ostream* os)
{
    switch (verdict) {
    case ShutOutKey::Issued: *os << "ShutOutKey::Issued"; return;
    case ShutOutKey::ReadKeys: *os << "ShutOutKey::ReadKeys"; return;
    case ShutOutKey::Refused: *os << "ShutOutKey::Refused"; return;
    }
    *os << "ShutOutKey(?)";
}

namespace {

using namespace test;
using posting_field::kPf;
using posting_field::kPfn;

const TournamentKey kTournament{kPf, kPfn};

// Every hole stored in the round's gross rows, and the lines of the phones' list.
struct Stored
{
    int holes = 0;
    int listed = 0;
    bool operator==(const Stored&) const = default;
    friend void PrintTo(const Stored& stored, std::ostream* os)
    {
        *os << "{" << stored.holes << " holes stored, " << stored.listed << " writes listed}";
    }
};

Stored storedNow(TDM& dm, int round = 1)
{
    QStringList filled;
    for (int h = 1; h <= 18; ++h)
        filled << QStringLiteral("IIF(H_%1 IS NULL, 0, 1)").arg(h);
    dm.commitRenewing(); // a fresh look at what the server's writer committed
    Stored stored;
    stored.holes = dm.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                            "AND RNDNO = ? AND NET = 0")
                                 .arg(filled.join(u'+')),
                             {kPf, kPfn, round})
                       .toInt();
    stored.listed = dm.scalar(QStringLiteral("SELECT COUNT(*) FROM PHONEAUDIT")).toInt();
    return stored;
}

// Every refusal a hostile or confused client meets, each answered with its status and nothing stored.
void everyRefusalStoresNothing(TDM& dm, quint16 port)
{
    const std::vector<scoring::PhoneGroup> groups = openToPhones(dm);
    ASSERT_GE(groups.size(), 3u);
    // A key of round 2, revoked by closing that round.
    const std::vector<scoring::PhoneGroup> otherRound = openToPhones(dm, 2);
    ASSERT_FALSE(otherRound.empty());
    scoring::PhoneKeys keys(dm);
    ASSERT_TRUE(keys.close(kTournament, 2));
    ASSERT_TRUE(keys.setLocked(kTournament, 1, groups[2].group, true));
    const Stored before = storedNow(dm);

    const QByteArray mine = groups[0].path().toLatin1();
    const int player = groups[0].players.front().id;
    const int otherGroupsPlayer = groups[1].players.front().id;
    const QByteArray good = holeBody(player, 1, 4, std::nullopt);
    struct Case
    {
        const char* what;
        QByteArray request;
        int status;
    };
    const std::vector<Case> cases{
        {"a made-up key", postRequest("/s/" + scoring::newScoringKey()->toLatin1() + "/hole", good), 404},
        {"a key of another form", postRequest("/s/' OR 1=1 --/hole", good), 404},
        {"a revoked key", postRequest(otherRound.front().path().toLatin1() + "/hole",
                                      holeBody(otherRound.front().players.front().id, 1, 4, std::nullopt)), 410},
        {"another path under the key", postRequest(mine + "/holes", good), 404},
        {"hole 19", postRequest(mine + "/hole", holeBody(player, 19, 4, std::nullopt)), 400},
        {"hole 0", postRequest(mine + "/hole", holeBody(player, 0, 4, std::nullopt)), 400},
        {"99 strokes", postRequest(mine + "/hole", holeBody(player, 1, 99, std::nullopt)), 400},
        {"21 strokes", postRequest(mine + "/hole", holeBody(player, 1, 21, std::nullopt)), 400},
        {"0 strokes", postRequest(mine + "/hole", holeBody(player, 1, 0, std::nullopt)), 400},
        {"another group's player", postRequest(mine + "/hole", holeBody(otherGroupsPlayer, 1, 4, std::nullopt)), 400},
        {"a player of no group", postRequest(mine + "/hole", holeBody(4711, 1, 4, std::nullopt)), 400},
        {"a form post", postRequest(mine + "/hole", "player=" + QByteArray::number(player) + "&hole=1&strokes=4&seen=",
                                    "application/x-www-form-urlencoded"), 415},
        {"a multipart form", postRequest(mine + "/hole", good, "multipart/form-data; boundary=x"), 415},
        {"JSON sent as text", postRequest(mine + "/hole", good, "text/plain"), 415},
        {"no type", postRequest(mine + "/hole", good, {}), 415},
        {"a body over 1 KB", postRequest(mine + "/hole", good + QByteArray(1100, ' ')), 413},
        {"no JSON", postRequest(mine + "/hole", "{player: 1"), 400},
        {"a member too many", postRequest(mine + "/hole", good.chopped(1) + ",\"net\":3}"), 400},
        {"strokes as text", postRequest(mine + "/hole", "{\"player\":" + QByteArray::number(player) +
                                                            ",\"hole\":1,\"strokes\":\"4\",\"seen\":null}"), 400},
        {"a fraction", postRequest(mine + "/hole", "{\"player\":" + QByteArray::number(player) +
                                                       ",\"hole\":1.5,\"strokes\":4,\"seen\":null}"), 400},
        {"a locked card", postRequest(groups[2].path().toLatin1() + "/hole",
                                      holeBody(groups[2].players.front().id, 1, 4, std::nullopt)), 403},
        {"a value the phone never saw", postRequest(mine + "/hole", holeBody(player, 1, 4, 6)), 409},
        {"a GET of the hole", "GET " + mine + "/hole HTTP/1.1\r\nHost: board\r\nConnection: close\r\n\r\n", 404},
        {"a cross-site preflight", "OPTIONS " + mine + "/hole HTTP/1.1\r\nHost: board\r\nOrigin: http://evil.example\r\n"
                                   "Access-Control-Request-Method: POST\r\nConnection: close\r\n\r\n", 405},
    };
    for (const Case& c : cases) {
        const HttpAnswer answer = phoneRequest(port, c.request);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body.toStdString();
        EXPECT_TRUE(answer.header("Access-Control-Allow-Origin").isEmpty()) << c.what;
        EXPECT_TRUE(answer.header("Set-Cookie").isEmpty()) << c.what;
        EXPECT_EQ(storedNow(dm), before) << c.what << " stored something";
    }
    // The 409 names the value stored (none) and carries the card.
    const HttpAnswer changed = phoneRequest(port, postRequest(mine + "/hole", holeBody(player, 1, 4, 6)));
    EXPECT_EQ(changed.status, 409);
    const QJsonObject body = QJsonDocument::fromJson(changed.body).object();
    EXPECT_TRUE(body.value(QStringLiteral("stored")).isNull()) << changed.body.toStdString();
    EXPECT_TRUE(body.value(QStringLiteral("card")).isObject()) << changed.body.toStdString();
}


TEST(PhoneScoring, EveryRefusalStoresNothing)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16, 2)) << error.toStdString();
    ServedBoard served(db.dm());
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    everyRefusalStoresNothing(db.dm(), served.service.port());
}

// A hole saved from a phone reaches the card through the desk's posting: the net row and a complete card's total
// follow, the list keeps the write, and the card is read back with its tag.
void savedHolesReachTheCard(TDM& dm, TDM& desk, quint16 port)
{
    const std::vector<scoring::PhoneGroup> groups = openToPhones(dm);
    ASSERT_FALSE(groups.empty());
    const QString path = groups[0].path();
    const int player = groups[0].players[0].id;
    const int mate = groups[0].players[1].id;

    const HttpAnswer first = saveHole(port, path, player, 1, 5, std::nullopt);
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    EXPECT_EQ(cardHole(first.body, player, 1), 5);
    EXPECT_EQ(first.header("Content-Type"), "application/json; charset=utf-8");
    desk.commitRenewing();
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT H_1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                         "AND RNDNO = 1 AND NET = 0"),
                          {kPf, kPfn, player})
                  .toInt(),
              5);
    EXPECT_TRUE(desk.scalar(QStringLiteral("SELECT H_1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                           "AND RNDNO = 1 AND NET = 1"),
                            {kPf, kPfn, player})
                    .isValid())
        << "the scoring cascade wrote the net row";

    // A second phone of the group that still shows the hole empty meets the stored value.
    const HttpAnswer second = saveHole(port, path, player, 1, 4, std::nullopt);
    EXPECT_EQ(second.status, 409);
    EXPECT_EQ(QJsonDocument::fromJson(second.body).object().value(QStringLiteral("stored")).toInt(), 5);
    EXPECT_EQ(QJsonDocument::fromJson(second.body).object().value(QStringLiteral("by")).toString(), QStringLiteral("phone"))
        << "the value stored is the other phone's";
    // Over what it now shows, it changes it; a save of what is stored writes nothing.
    EXPECT_EQ(saveHole(port, path, player, 1, 4, 5).status, 200);
    EXPECT_EQ(saveHole(port, path, player, 1, 4, 4).status, 200);

    // The desk posts the mate's card: the phone's save over the empty hole it showed is refused with the desk's
    // value, and over that value it is stored.
    const std::array<int, 18> deskCard = posting_field::postingCard(mate, 1);
    QString error;
    desk.commitRenewing(); // the desk's view from now: the phones' posts touched the team's rows meanwhile
    ASSERT_TRUE(posting_field::postPostingCard(desk, mate, 1, deskCard, &error)) << error.toStdString();
    const HttpAnswer overDesk = saveHole(port, path, mate, 3, 7, std::nullopt);
    EXPECT_EQ(overDesk.status, 409);
    EXPECT_EQ(QJsonDocument::fromJson(overDesk.body).object().value(QStringLiteral("stored")).toInt(), deskCard[2]);
    EXPECT_EQ(QJsonDocument::fromJson(overDesk.body).object().value(QStringLiteral("by")).toString(), QStringLiteral("desk"));
    EXPECT_EQ(cardHole(QJsonDocument(QJsonDocument::fromJson(overDesk.body).object().value(QStringLiteral("card"))
                                         .toObject()).toJson(), mate, 3),
              deskCard[2]);
    EXPECT_EQ(saveHole(port, path, mate, 3, 7, deskCard[2]).status, 200);

    // The whole card from the phone: its total is posted as the desk's post does.
    for (int hole = 2; hole <= 18; ++hole)
        ASSERT_EQ(saveHole(port, path, player, hole, posting_field::kPar[hole - 1], std::nullopt).status, 200) << hole;
    desk.commitRenewing();
    int par = 0;
    for (int hole = 2; hole <= 18; ++hole)
        par += posting_field::kPar[hole - 1];
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT H_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                         "AND RNDNO = 1 AND NET = 0"),
                          {kPf, kPfn, player})
                  .toInt(),
              4 + par);

    // The list: the first save, the change over it, the mate's hole and the seventeen holes, from this machine.
    scoring::PhoneKeys keys(desk);
    const auto writes = keys.writes(kTournament, 1);
    ASSERT_TRUE(writes);
    ASSERT_EQ(writes->size(), 3u + 17u);
    EXPECT_EQ((*writes)[0].playerId, player);
    EXPECT_EQ((*writes)[0].hole, 1);
    EXPECT_EQ((*writes)[0].before, std::nullopt);
    EXPECT_EQ((*writes)[0].after, 5);
    EXPECT_EQ((*writes)[1].before, 5);
    EXPECT_EQ((*writes)[1].after, 4);
    EXPECT_EQ((*writes)[2].playerId, mate);
    EXPECT_EQ((*writes)[2].before, deskCard[2]);
    EXPECT_EQ((*writes)[2].after, 7);
    EXPECT_TRUE((*writes)[0].address.contains(QStringLiteral("127.0.0.1"))) << (*writes)[0].address.toStdString();
    EXPECT_EQ((*writes)[0].group, groups[0].group);

    // The card read back, tagged: unchanged, it costs a 304.
    const HttpAnswer card = phoneRequest(port, "GET " + path.toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(card.status, 200);
    EXPECT_EQ(cardHole(card.body, mate, 3), 7);
    ASSERT_FALSE(card.header("ETag").isEmpty());
    const HttpAnswer same = phoneRequest(port, "GET " + path.toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nIf-None-Match: " +
                                                   card.header("ETag") + "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(same.status, 304);
    // The page of a key, and no page for an unknown one.
    EXPECT_EQ(phoneRequest(port, "GET " + path.toLatin1() + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").status, 200);
    EXPECT_EQ(phoneRequest(port, "GET /s/" + scoring::newScoringKey()->toLatin1() +
                                     " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").status,
              404);
}

TEST(PhoneScoring, ASavedHoleReachesTheCardAsTheDesksPostDoes)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16, 2)) << error.toStdString();
    ServedBoard served(db.dm());
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    savedHolesReachTheCard(db.dm(), db.dm(), served.service.port());
}

// Between two phones' steps the phones' connections hold no snapshot, opened or after a step: a snapshot held
// meanwhile would keep every row version the desk's later changes replace, all day while the board is served.
TEST(PhoneScoring, ThePhonesConnectionsWaitingKeepNoRowVersionsTheDeskReplaces)
{
    PhoneRound round(std::make_unique<TestDatabase>(), 8);
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TDM& desk = round.db->dm();
    const scoring::PhoneGroup& group = round.groups.front();
    ASSERT_EQ(saveHole(round.port(), group.path(), group.players.front().id, 1, 4, std::nullopt).status, 200);
    for (int read = 0; read < 6; ++read)
        ASSERT_EQ(phoneRequest(round.port(), "GET " + group.path().toLatin1() +
                                                 "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n")
                      .status,
                  200);
    // The oldest snapshot in use, as the engine sees it when the desk's next transaction starts, against that
    // transaction: every version the desk replaced before it may be cleared once no older snapshot is open.
    qint64 oldest = 0;
    qint64 desks = 0;
    const auto noOlderSnapshot = [&] {
        desk.commitRenewing();
        desks = desk.scalar(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toLongLong();
        oldest = desk.scalar(QStringLiteral("SELECT MON$OLDEST_SNAPSHOT FROM MON$DATABASE")).toLongLong();
        return oldest >= desks;
    };
    // The last step's connection lets its snapshot go after the phone's answer.
    const QDeadlineTimer bound(10000);
    while (!noOlderSnapshot() && !bound.hasExpired())
        QThread::msleep(20);
    EXPECT_GE(oldest, desks) << "a phones' connection keeps a snapshot while it waits";
}

TEST(PhoneScoring, AnAddressTryingUnknownKeysIsShutOut)
{
    PhoneRound round(std::make_unique<TestDatabase>(), 8);
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const quint16 port = round.port();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    const QHostAddress guesser(QStringLiteral("127.0.0.77"));
    const auto cardOf = [port](const QString& path, const QHostAddress& from) {
        return phoneRequest(port, "GET " + path.toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n",
                            from)
            .status;
    };
    ASSERT_EQ(cardOf(groups[0].path(), guesser), 200);
    const PhoneGuardLimits limits;
    for (int i = 0; i < limits.unknownKeys; ++i)
        ASSERT_EQ(cardOf(QStringLiteral("/s/") + *scoring::newScoringKey(), guesser), 404) << i;
    // Shut out for the keys it makes up, of any form, for the page, the card and a save, nothing stored ...
    const Stored before = storedNow(db.dm());
    const QByteArray madeUp = "/s/" + scoring::newScoringKey()->toLatin1();
    for (const QByteArray& request : {"GET " + madeUp + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n",
                                      "GET " + madeUp + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n",
                                      QByteArray("GET /s/nokey HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n"),
                                      postRequest(madeUp + "/hole", holeBody(groups[0].players[0].id, 1, 4, std::nullopt))})
        EXPECT_EQ(phoneRequest(port, request, guesser).status, 429) << request.toStdString();
    EXPECT_EQ(storedNow(db.dm()), before);
    // ... but a phone behind that address (a clubhouse's network is one) with a key the program gave out is answered
    // as ever: its card, its page, its saves, and a new key's first use after the round was closed and reopened.
    EXPECT_EQ(cardOf(groups[0].path(), guesser), 200);
    EXPECT_EQ(phoneRequest(port, postRequest(groups[0].path().toLatin1() + "/hole",
                                             holeBody(groups[0].players[0].id, 1, 4, std::nullopt)),
                           guesser)
                  .status,
              200);
    ASSERT_TRUE(scoring::PhoneKeys(db.dm()).close(kTournament, 1));
    EXPECT_EQ(cardOf(groups[0].path(), guesser), 410);
    const std::vector<scoring::PhoneGroup> reopened = openToPhones(db.dm());
    ASSERT_FALSE(reopened.empty());
    // A key given out since the address's keys were last read: its first asks may meet 429 until they are read
    // again (at most a second later), as a phone's next poll would.
    std::vector<int> asked;
    for (QDeadlineTimer deadline(kSaveWaitMs); asked.empty() || (asked.back() == 429 && !deadline.hasExpired());) {
        if (!asked.empty())
            QThread::msleep(100);
        asked.push_back(cardOf(reopened[0].path(), guesser));
    }
    EXPECT_EQ(asked.back(), 200);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 429), std::ptrdiff_t(asked.size() - 1));
    EXPECT_EQ(phoneRequest(port, "GET " + reopened[1].path().toLatin1() + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n",
                           guesser).status,
              200);
    EXPECT_EQ(cardOf(groups[0].path(), QHostAddress(QStringLiteral("127.0.0.78"))), 410);
}

// A key the program gave out and revoked since (the round closed to phones) is no guess: its page opens, its card
// is answered closed (410) with the card as stored, a save is refused with it, and no number of them from one
// address shuts it out.
TEST(PhoneScoring, ARevokedKeyIsAnsweredClosedWithItsCardAndNeverCountsAsAGuess)
{
    PhoneRound round(std::make_unique<TestDatabase>(), 8);
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const quint16 port = round.port();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    const QByteArray path = groups[0].path().toLatin1();
    const int player = groups[0].players[0].id;
    ASSERT_EQ(saveHole(port, groups[0].path(), player, 1, 5, std::nullopt).status, 200);
    ASSERT_TRUE(scoring::PhoneKeys(db.dm()).close(kTournament, 1));
    const Stored before = storedNow(db.dm());
    const PhoneGuardLimits limits;
    for (int i = 0; i < 3 * limits.unknownKeys; ++i) {
        const HttpAnswer card = phoneRequest(port, "GET " + path + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n");
        ASSERT_EQ(card.status, 410) << i << ": " << card.body.toStdString();
        if (i == 0) {
            const QJsonObject json = QJsonDocument::fromJson(card.body).object();
            EXPECT_TRUE(json.value(QStringLiteral("closed")).toBool()) << card.body.toStdString();
            EXPECT_EQ(cardHole(card.body, player, 1), 5);
        }
    }
    EXPECT_EQ(phoneRequest(port, "GET " + path + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").status, 200);
    const HttpAnswer refused = phoneRequest(port, postRequest(path + "/hole", holeBody(player, 1, 4, 5)));
    EXPECT_EQ(refused.status, 410);
    EXPECT_EQ(cardHole(refused.body, player, 1), 5);
    EXPECT_EQ(storedNow(db.dm()), before);
    // Never shut out: a key of the reopened round opens at once from the same address.
    const std::vector<scoring::PhoneGroup> reopened = openToPhones(db.dm());
    ASSERT_FALSE(reopened.empty());
    EXPECT_EQ(phoneRequest(port, "GET " + reopened[0].path().toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").status,
              200);
}

class PhoneScoringOnServer : public ServerTest
{
protected:
    // Round 1 of the field open to phones on the database `name` of the test's server, served by one machine, and
    // a second machine (the desk) on it.
    void openRound(const QString& name)
    {
        m_location = databaseOnServer(name);
        m_round = std::make_unique<PhoneRound>(std::make_unique<TestDatabase>(m_location, server->admin()));
        QString error;
        ASSERT_TRUE(m_round->open(&error)) << error.toStdString();
        m_desk = std::make_unique<TestDatabase>(m_location, server->admin());
        ASSERT_GE(m_round->groups.size(), 2u);
    }

    QString m_location;
    std::unique_ptr<PhoneRound> m_round;
    std::unique_ptr<TestDatabase> m_desk;
};

TEST_F(PhoneScoringOnServer, TheDeskOnAnotherMachineAndThePhonesShareTheCards)
{
    const QString location = databaseOnServer(QStringLiteral("phones.gdb"));
    TestDatabase serving(location, server->admin());
    QString error;
    ASSERT_TRUE(buildWebBoardField(serving, &error, 16, 2)) << error.toStdString();
    TestDatabase desk(location, server->admin());
    ServedBoard served(serving.dm());
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    everyRefusalStoresNothing(desk.dm(), served.service.port());
    scoring::PhoneKeys(desk.dm()).setLocked(kTournament, 1, 3, false);
    savedHolesReachTheCard(serving.dm(), desk.dm(), served.service.port());
}

// Another machine holding rows of the phones' cards: its desk changed them and has not committed yet. Made and
// used on a thread of its own (a connection belongs to its thread); it lets go when told.
class HeldRows
{
public:
    HeldRows(const QString& location, const Credentials& login, const std::vector<int>& players)
    {
        m_thread = std::thread([this, location, login, players] {
            TDM dm(QStringLiteral("other-machine"));
            bool held = dm.open(location, login.user, login.password);
            for (const int player : players)
                held = held && dm.exec(QStringLiteral("UPDATE SCORES SET H_2 = H_2 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                      "AND PLYERID = ? AND RNDNO = 1"),
                                       {kPf, kPfn, player});
            m_held.set_value(held);
            m_release.get_future().wait();
            dm.commitRenewing();
            dm.close();
        });
    }
    ~HeldRows()
    {
        release();
        m_thread.join();
    }
    bool held() { return m_heldFuture.get(); }
    void release()
    {
        if (!m_released.exchange(true))
            m_release.set_value();
    }

private:
    std::promise<bool> m_held;
    std::future<bool> m_heldFuture = m_held.get_future();
    std::promise<void> m_release;
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

// Saves sent at once, each from a thread of its own, with what each was answered.
struct SaveAtOnce
{
    int player;
    int hole;
    int strokes;
    HttpAnswer answer = {};
};

std::vector<std::thread> sendAll(quint16 port, const QString& path, std::vector<SaveAtOnce>& saves)
{
    std::vector<std::thread> threads;
    for (SaveAtOnce& save : saves)
        threads.emplace_back([port, path, &save] {
            save.answer = saveHole(port, path, save.player, save.hole, save.strokes, std::nullopt);
        });
    return threads;
}

std::optional<int> storedHole(TDM& dm, int player, int hole)
{
    dm.commitRenewing();
    const QVariant value = dm.scalar(QStringLiteral("SELECT H_%1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                                    "PLYERID = ? AND RNDNO = 1 AND NET = 0")
                                         .arg(hole),
                                     {kPf, kPfn, player});
    return value.isNull() || value.toInt() == 0 ? std::nullopt : std::optional<int>(value.toInt());
}

// How long the other machine holds its rows while the phones save and the board is polled: past the time a poll
// is waited for, so that a server thread held by a save would leave polls unanswered.
constexpr int kRowsHeldMs = kAnswerWaitMs + 1000;

// Saves waiting for rows another machine holds hold none of the server's threads: 200 clients polling the board
// are all answered meanwhile. Each save is then told what became of it, and a phone sending again a save that went
// through (it did not hear) is told it is stored, not that the hole changed.
TEST_F(PhoneScoringOnServer, SavesWaitingOnAnotherMachinesRowsLeaveEveryPollAnsweredAndAreToldTheTruth)
{
    ASSERT_NO_FATAL_FAILURE(openRound(QStringLiteral("held.gdb")));
    const QString& location = m_location;
    TestDatabase& desk = *m_desk;
    const quint16 port = m_round->port();
    const std::vector<scoring::PhoneGroup>& groups = m_round->groups;
    ASSERT_GE(groups.size(), 2u);
    std::vector<int> players;
    for (const auto& player : groups[0].players)
        players.push_back(player.id);

    std::vector<SaveAtOnce> saves;
    for (std::size_t i = 0; i < players.size(); ++i)
        for (int hole = 1; hole <= 2; ++hole)
            saves.push_back({players[i], hole, 3 + hole + int(i) % 3});
    {
        HeldRows other(location, server->admin(), players);
        ASSERT_TRUE(other.held());
        std::vector<std::thread> phones = sendAll(port, groups[0].path(), saves);
        {
            PollingClients pollers(port, 500);
            pollers.setPolling(true);
            QThread::msleep(kRowsHeldMs);
            pollers.setPolling(false);
            EXPECT_EQ(pollers.failures(), 0) << "polls not answered while saves waited";
            EXPECT_GT(pollers.answers().size(), std::size_t(kClients)) << "every poller was answered";
            // Another group's card is read meanwhile as well.
            const HttpAnswer card = phoneRequest(
                port, "GET " + groups[1].path().toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n");
            EXPECT_TRUE(card.status == 200 || card.status == 503) << card.status;
        }
        other.release();
        for (std::thread& phone : phones)
            phone.join();
    }
    for (const SaveAtOnce& save : saves) {
        SCOPED_TRACE(testing::Message() << "player " << save.player << " hole " << save.hole);
        const std::optional<int> stored = storedHole(desk.dm(), save.player, save.hole);
        EXPECT_NE(save.answer.status, 0) << "every save is answered";
        EXPECT_EQ(save.answer.status == 200, stored == save.strokes) << save.answer.status << " "
                                                                     << save.answer.body.toStdString();
    }
    // A save that went through, sent again as a phone that did not hear its answer sends it: over the empty hole
    // it still shows.
    const int player = players.front();
    ASSERT_EQ(saveHole(port, groups[0].path(), player, 3, 5, std::nullopt).status, 200);
    const Stored before = storedNow(desk.dm());
    const HttpAnswer again = saveHole(port, groups[0].path(), player, 3, 5, std::nullopt);
    EXPECT_EQ(again.status, 200) << again.body.toStdString();
    EXPECT_EQ(cardHole(again.body, player, 3), 5);
    EXPECT_EQ(storedNow(desk.dm()), before) << "nothing written twice";
}

// One group's saves never hold another's: while another machine holds the rows of the first group's cards and that
// group's saves wait on them, a save of the second group is stored and answered. (With one connection for every
// phone, it waited behind them until it was given up.)
TEST_F(PhoneScoringOnServer, AGroupsSaveIsAnsweredWhileAnotherGroupsSavesWaitOnHeldRows)
{
    ASSERT_NO_FATAL_FAILURE(openRound(QStringLiteral("lanes.gdb")));
    const QString& location = m_location;
    TestDatabase& desk = *m_desk;
    const quint16 port = m_round->port();
    const std::vector<scoring::PhoneGroup>& groups = m_round->groups;
    ASSERT_GE(groups.size(), 2u);
    std::vector<int> held;
    std::vector<SaveAtOnce> waiting;
    for (const auto& player : groups[0].players) {
        held.push_back(player.id);
        waiting.push_back({player.id, 1, 4});
    }
    const int other = groups[1].players.front().id;
    {
        HeldRows otherMachine(location, server->admin(), held);
        ASSERT_TRUE(otherMachine.held());
        std::vector<std::thread> phones = sendAll(port, groups[0].path(), waiting);
        QThread::msleep(1000); // the first group's saves have reached the database and wait on the rows
        const HttpAnswer answer = saveHole(port, groups[1].path(), other, 1, 5, std::nullopt);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        EXPECT_EQ(storedHole(desk.dm(), other, 1), 5) << "stored while the other group's rows were held";
        otherMachine.release();
        for (std::thread& phone : phones)
            phone.join();
    }
    for (const SaveAtOnce& save : waiting) {
        SCOPED_TRACE(testing::Message() << "player " << save.player);
        EXPECT_EQ(save.answer.status == 200, storedHole(desk.dm(), save.player, save.hole) == save.strokes)
            << save.answer.status;
    }
}

// One key asked for without end (a guest holding a group's key, or a revoked one, from many addresses at once)
// never takes the room another group's save needs: while the database server is held, so that nothing asked for
// is done, the first group's card is asked for from ten addresses until its key is turned away; a save of another
// group is then queued, and stored once the server answers again. (The one key's requests filled the queue of
// the phones' database work, and every other group's save was refused as "busy".)
TEST_F(PhoneScoringOnServer, OneKeyAskedForWithoutEndLeavesRoomForAnotherGroupsSave)
{
    ASSERT_NO_FATAL_FAILURE(openRound(QStringLiteral("flood.gdb")));
    TestDatabase& desk = *m_desk;
    const quint16 port = m_round->port();
    const std::vector<scoring::PhoneGroup>& groups = m_round->groups;
    ASSERT_GE(groups.size(), 2u);
    const QByteArray asked = "GET " + groups[0].path().toLatin1() + "/card HTTP/1.1\r\nHost: b\r\n\r\n";
    const int other = groups[1].players.front().id;
    std::future<HttpAnswer> saved;
    {
        HeldServer held(*server, std::chrono::minutes(1));
        // Ten addresses, each within its share of the server's connections, each connection asking once.
        std::vector<std::unique_ptr<QTcpSocket>> asking;
        for (int address = 1; address <= 10; ++address)
            for (int i = 0; i < 30; ++i)
                if (auto socket = connectTo(port, QHostAddress(QStringLiteral("127.0.6.%1").arg(address)))) {
                    socket->write(asked);
                    socket->waitForBytesWritten(kAnswerWaitMs);
                    asking.push_back(std::move(socket));
                }
        // Until the key is turned away: its requests have taken all the room they may.
        QDeadlineTimer deadline(kSaveWaitMs);
        int status = 0;
        while (status != 503 && !deadline.hasExpired())
            status = phoneRequest(port, asked.chopped(2) + "Connection: close\r\n\r\n",
                                  QHostAddress(QStringLiteral("127.0.6.11")))
                         .status;
        ASSERT_EQ(status, 503) << "the one key was never turned away";
        saved = std::async(std::launch::async, [port, path = groups[1].path(), other] {
            return saveHole(port, path, other, 1, 5, std::nullopt);
        });
        QThread::msleep(1000); // the save reaches the queue (or is refused), then the server answers again
    }
    const HttpAnswer answer = saved.get();
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(storedHole(desk.dm(), other, 1), 5);
}

// An address shut out for guessing costs the database nothing for the keys it makes up: with the database server
// stopped, they are refused at once, but for the one read of the keys the program gave out that they start (of
// which there is never more than one under way); and that key of the club's phones behind the address is answered
// once the server answers again.
TEST_F(PhoneScoringOnServer, MadeUpKeysFromAnAddressShutOutWaitOnNoDatabase)
{
    PhoneRound round(std::make_unique<TestDatabase>(databaseOnServer(QStringLiteral("shutout.gdb")), server->admin()), 8);
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    const quint16 port = round.port();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    const QHostAddress guesser(QStringLiteral("127.0.0.77"));
    const auto cardRequest = [](const QString& path) {
        return "GET " + path.toLatin1() + "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n";
    };
    const auto madeUp = [&cardRequest] { return cardRequest(QStringLiteral("/s/") + *scoring::newScoringKey()); };
    const PhoneGuardLimits limits;
    for (int i = 0; i < limits.unknownKeys; ++i)
        ASSERT_EQ(phoneRequest(port, madeUp(), guesser).status, 404) << i;

    // The longest a request answered without the database may take: far beyond it on a busy machine.
    constexpr int kAnsweredMs = 5000;
    // The server stops answering; it answers again after a minute whatever happens.
    HeldServer held(*server, std::chrono::minutes(1));
    std::vector<std::future<HttpAnswer>> waiting; // not answered within kAnsweredMs: waiting on the database
    std::vector<int> answered;
    for (int i = 0; i < 20 && waiting.size() < 2; ++i) {
        std::future<HttpAnswer> answer = std::async(std::launch::async, [port, request = madeUp(), guesser] {
            return phoneRequest(port, request, guesser);
        });
        if (answer.wait_for(std::chrono::milliseconds(kAnsweredMs)) == std::future_status::ready)
            answered.push_back(answer.get().status);
        else
            waiting.push_back(std::move(answer));
    }
    held.release();
    EXPECT_LE(waiting.size(), 1u) << "made-up keys from an address shut out waited on the database";
    EXPECT_EQ(answered, std::vector<int>(answered.size(), 429));
    for (std::future<HttpAnswer>& answer : waiting)
        EXPECT_EQ(answer.get().status, 429);
    EXPECT_EQ(phoneRequest(port, cardRequest(groups[0].path()), guesser).status, 200);
}

// The program's end stops the service before it writes its backup: a save under way by then is stored before the
// stop returns and told so, one still queued is refused, and nothing a phone sent is written after it.
TEST_F(PhoneScoringOnServer, AStopWhileSavesWaitStoresEachBeforeItReturnsOrRefusesIt)
{
    ASSERT_NO_FATAL_FAILURE(openRound(QStringLiteral("stop.gdb")));
    const QString& location = m_location;
    TestDatabase& desk = *m_desk;
    const quint16 port = m_round->port();
    const std::vector<scoring::PhoneGroup>& groups = m_round->groups;
    ASSERT_FALSE(groups.empty());
    std::vector<int> players;
    for (const auto& player : groups[0].players)
        players.push_back(player.id);
    std::vector<SaveAtOnce> saves;
    for (std::size_t i = 0; i < players.size(); ++i)
        saves.push_back({players[i], 5, 4 + int(i) % 3});

    const auto storedSaves = [&] {
        int stored = 0;
        for (const SaveAtOnce& save : saves)
            stored += storedHole(desk.dm(), save.player, save.hole) == save.strokes ? 1 : 0;
        return stored;
    };
    std::vector<std::thread> phones;
    int atTheStop = 0;
    {
        HeldRows other(location, server->admin(), players);
        ASSERT_TRUE(other.held());
        phones = sendAll(port, groups[0].path(), saves);
        QThread::msleep(1000); // the first save waits on the rows, the others queue behind it
        std::thread letGo([&other] {
            QThread::msleep(1500);
            other.release();
        });
        m_round->served->service.stop();
        atTheStop = storedSaves();
        letGo.join();
    }
    for (std::thread& phone : phones)
        phone.join();
    QThread::msleep(1000);
    EXPECT_EQ(storedSaves(), atTheStop) << "a save was written after the stop";
    for (const SaveAtOnce& save : saves) {
        SCOPED_TRACE(testing::Message() << "player " << save.player);
        if (save.answer.status != 0) {
            EXPECT_EQ(save.answer.status == 200, storedHole(desk.dm(), save.player, save.hole) == save.strokes)
                << save.answer.status;
        }
    }
}

// The guard on a clock of the test's own.
struct FakeClock
{
    qint64 now = 1000000;
    PhoneGuard::Clock clock()
    {
        return [this] { return now; };
    }
};

TEST(PhoneGuard, WritesASecondPerKeyAndPerAddress)
{
    FakeClock time;
    PhoneGuard guard({}, time.clock());
    const QHostAddress phone(QStringLiteral("192.168.1.20"));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(guard.allowWrite(phone, QStringLiteral("k1"))) << i;
    EXPECT_FALSE(guard.allowWrite(phone, QStringLiteral("k1"))) << "an eleventh write of one key within a second";
    EXPECT_TRUE(guard.allowWrite(phone, QStringLiteral("k2"))) << "another key of the same address";
    time.now += 999;
    EXPECT_FALSE(guard.allowWrite(phone, QStringLiteral("k1")));
    time.now += 1;
    EXPECT_TRUE(guard.allowWrite(phone, QStringLiteral("k1"))) << "a second later";

    // One address, many keys: 100 a second.
    FakeClock later;
    PhoneGuard shared({}, later.clock());
    const QHostAddress nat(QStringLiteral("10.0.0.1"));
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(shared.allowWrite(nat, QStringLiteral("key%1").arg(i % 20))) << i;
    EXPECT_FALSE(shared.allowWrite(nat, QStringLiteral("fresh")));
    EXPECT_TRUE(shared.allowWrite(QHostAddress(QStringLiteral("10.0.0.2")), QStringLiteral("fresh")));
}

TEST(PhoneGuard, TwentyUnknownKeysInAMinuteShutAnAddressOutForFiveMinutes)
{
    FakeClock time;
    PhoneGuard guard({}, time.clock());
    const QHostAddress guesser(QStringLiteral("192.168.1.66"));
    const QHostAddress other(QStringLiteral("192.168.1.67"));
    // Nineteen within a minute, the twentieth a minute after the first: the first no longer counts.
    for (int i = 0; i < 19; ++i) {
        EXPECT_FALSE(guard.unknownKey(guesser)) << i;
        time.now += 1000;
    }
    time.now += 60000 - 19000;
    EXPECT_FALSE(guard.unknownKey(guesser));
    EXPECT_FALSE(guard.blocked(guesser));
    // Twenty within a minute shut it out, not the others.
    FakeClock fresh;
    PhoneGuard counting({}, fresh.clock());
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE(counting.unknownKey(guesser)) << i;
    EXPECT_TRUE(counting.unknownKey(guesser)) << "the twentieth";
    EXPECT_TRUE(counting.blocked(guesser));
    EXPECT_FALSE(counting.blocked(other));
    fresh.now += 5 * 60 * 1000 - 1;
    EXPECT_TRUE(counting.blocked(guesser));
    fresh.now += 1;
    EXPECT_FALSE(counting.blocked(guesser)) << "five minutes later";
}

// An address shut out reaches the database only with a key the program gave out, checked in memory: the keys are
// read again at most once a second (never two reads at once) however many made-up keys come, a failed read keeps
// those read before, and a key given out since is known from the next read on.
TEST(PhoneGuard, AnAddressShutOutReachesTheDatabaseOnlyWithAKeyTheProgramGaveOut)
{
    FakeClock time;
    PhoneGuard guard({}, time.clock());
    const QString mine = QStringLiteral("k1"), made = QStringLiteral("made-up");
    ASSERT_EQ(guard.shutOutKey(made), ShutOutKey::ReadKeys) << "never read yet";
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(guard.shutOutKey(QStringLiteral("m%1").arg(i)), ShutOutKey::Refused) << "while the keys are read";
    EXPECT_FALSE(guard.keysRead(QSet<QString>{mine, QStringLiteral("k2")}, made));
    EXPECT_EQ(guard.shutOutKey(mine), ShutOutKey::Issued);
    EXPECT_EQ(guard.shutOutKey(QStringLiteral("k2")), ShutOutKey::Issued);

    // A minute of a thousand made-up keys a second: read again once a second at most, every other refused.
    int reads = 0, refused = 0;
    for (int ms = 0; ms < 60000; ++ms, ++time.now) {
        const ShutOutKey verdict = guard.shutOutKey(QStringLiteral("m%1").arg(ms));
        if (verdict == ShutOutKey::ReadKeys) {
            ++reads;
            guard.keysRead(QSet<QString>{mine, QStringLiteral("k2")}, QStringLiteral("m%1").arg(ms));
        } else {
            EXPECT_EQ(verdict, ShutOutKey::Refused);
            ++refused;
        }
    }
    EXPECT_LE(reads, 60);
    EXPECT_EQ(reads + refused, 60000);

    // A failed read keeps the keys read before; a key given out since is known once read.
    time.now += 1000;
    const QString since = QStringLiteral("k3");
    ASSERT_EQ(guard.shutOutKey(since), ShutOutKey::ReadKeys);
    EXPECT_FALSE(guard.keysRead(std::nullopt, since));
    EXPECT_EQ(guard.shutOutKey(mine), ShutOutKey::Issued);
    EXPECT_EQ(guard.shutOutKey(since), ShutOutKey::Refused);
    time.now += 1000;
    ASSERT_EQ(guard.shutOutKey(since), ShutOutKey::ReadKeys);
    EXPECT_TRUE(guard.keysRead(QSet<QString>{mine, since}, since));
    EXPECT_EQ(guard.shutOutKey(since), ShutOutKey::Issued);
    EXPECT_EQ(guard.shutOutKey(QStringLiteral("k2")), ShutOutKey::Refused) << "no longer stored";
}

TEST(PhoneGuard, EndlessNewKeysAndAddressesDoNotGrowItWithoutBound)
{
    FakeClock time;
    PhoneGuard guard({}, time.clock());
    // A guest sending a new key from a new address every millisecond for a long while: the tables keep only what
    // the last second and minute hold, so this ends and the guard still counts.
    for (int i = 0; i < 70000; ++i) {
        const QHostAddress from(quint32(0x0A000000u + quint32(i)));
        guard.allowWrite(from, QStringLiteral("k%1").arg(i));
        guard.unknownKey(from);
        ++time.now;
    }
    const QHostAddress phone(QStringLiteral("192.168.1.20"));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(guard.allowWrite(phone, QStringLiteral("mine"))) << i;
    EXPECT_FALSE(guard.allowWrite(phone, QStringLiteral("mine")));
}

TEST(PhoneJson, ASaveHoldsFourWholeNumbersOrNulls)
{
    struct Case
    {
        const char* body;
        bool taken;
        int player = 0, hole = 0;
        std::optional<int> strokes{}, seen{};
    };
    for (const Case& c : {Case{R"({"player":12,"hole":7,"strokes":5,"seen":null})", true, 12, 7, 5, std::nullopt},
                          Case{R"({"seen":4,"strokes":null,"hole":18,"player":3})", true, 3, 18, std::nullopt, 4},
                          Case{R"({"player":12,"hole":7,"strokes":5})", false},
                          Case{R"({"player":12,"hole":7,"strokes":5,"seen":null,"x":1})", false},
                          Case{R"({"player":"12","hole":7,"strokes":5,"seen":null})", false},
                          Case{R"({"player":12,"hole":7.5,"strokes":5,"seen":null})", false},
                          Case{R"({"player":12,"hole":7,"strokes":1e300,"seen":null})", false},
                          Case{R"({"player":12,"hole":7,"strokes":[5],"seen":null})", false},
                          Case{R"({"player":null,"hole":7,"strokes":5,"seen":null})", false},
                          Case{R"([12,7,5,null])", false},
                          Case{"player=12&hole=7&strokes=5&seen=", false},
                          Case{"", false}}) {
        QString why;
        const std::optional<scoring::HoleWrite> write = parseHoleWrite(QByteArray(c.body), &why);
        EXPECT_EQ(write.has_value(), c.taken) << c.body;
        if (!write) {
            EXPECT_FALSE(why.isEmpty()) << c.body;
            continue;
        }
        EXPECT_EQ(write->player, c.player) << c.body;
        EXPECT_EQ(write->hole, c.hole) << c.body;
        EXPECT_EQ(write->strokes, c.strokes) << c.body;
        EXPECT_EQ(write->seen, c.seen) << c.body;
    }
}

} // namespace
} // namespace pinvale::web
