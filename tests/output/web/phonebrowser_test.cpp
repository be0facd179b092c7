// The phones' page in headless Chromium at 360 px: a group of four plays its eighteen holes tap by tap while a
// second browser holds the board; every hole reaches the stored card and the board. A second phone of the group that
// has not seen a save meets the stored value, a desk edit shows on the phone, a locked card turns it read-only, and
// hostile requests from a page are refused with nothing stored.
#include "output/web/PhoneJson.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/PhoneClient.h"
#include "tests/scoring/phones/PhoneField.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pinvale::web {
namespace {

using namespace test;
using posting_field::kPf;
using posting_field::kPfn;

// The longest the test waits for the page to follow: far beyond a save, a poll of the card or the board's refresh.
constexpr int kPhoneFollowMs = 30000;

void keepPhonePicture(HeadlessChromium& browser, const QString& name)
{
    // PINVALE_SCREENSHOTS names a folder for the pages to look at.
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QFile file(QDir(shots).filePath(name + QStringLiteral(".png")));
    if (file.open(QIODevice::WriteOnly))
        file.write(browser.screenshot(true));
}

QString rowOfPlayer(int id)
{
    return QStringLiteral("document.querySelector(\"section.player[data-player='%1']\")").arg(id);
}

QString shownValue(int id)
{
    return rowOfPlayer(id) + QStringLiteral(".querySelector('.value').textContent");
}

// The board's row of a player on the singles game's page.
QString boardRow(const QString& player)
{
    return QStringLiteral("(() => { for (const page of document.querySelectorAll('section.page')) {"
                          "  if (page.querySelector('h2').textContent !== 'Game 2') continue;"
                          "  for (const row of page.querySelectorAll('tbody tr')) {"
                          "    const cells = row.querySelectorAll('td');"
                          "    if (cells.length >= 3 && cells[1].firstChild && cells[1].firstChild.textContent === '%1')"
                          "      return row.textContent; } }"
                          "  return ''; })()")
        .arg(player);
}

std::optional<int> storedHoleNow(TDM& dm, int player, int hole)
{
    dm.commitRenewing();
    const QVariant value = dm.scalar(QStringLiteral("SELECT H_%1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                    "AND PLYERID = ? AND RNDNO = 1 AND NET = 0")
                                         .arg(hole),
                                     {kPf, kPfn, player});
    return value.isNull() || !value.isValid() ? std::nullopt : std::optional<int>(value.toInt());
}

// The field's first players named as the desk types them: on their cards of the tournament, and with `asMembers` in
// the member list too. Committed; false with the reason.
bool nameFirstPlayers(TestDatabase& db, const QStringList& names, bool asMembers, QString* error)
{
    for (int i = 0; i < names.size(); ++i)
        if (!db.dm().exec(QStringLiteral("UPDATE SCORES SET ZNAME = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ?"),
                          {names[i], kPf, kPfn, i + 1}, error)
            || (asMembers
                && !db.dm().exec(QStringLiteral("UPDATE PLAYERS SET PNAME = ? WHERE ID = ?"), {names[i], i + 1}, error)))
            return false;
    return db.dm().commitRenewing(error);
}

int phoneWritesListed(TDM& dm)
{
    dm.commitRenewing();
    return dm.scalar(QStringLiteral("SELECT COUNT(*) FROM PHONEAUDIT")).toInt();
}

// The status a request made by the page's own script gets (fetch from the page, as a hostile page on the phone
// would make it from its own origin).
int statusFromPage(HeadlessChromium& browser, const QString& fetchCall)
{
    browser.evaluate(QStringLiteral("window.__status = 0; %1.then(r => window.__status = r.status, "
                                    "() => window.__status = -1); true")
                         .arg(fetchCall));
    if (!browser.waitFor(QStringLiteral("window.__status !== 0"), kPhoneFollowMs))
        return 0;
    return browser.evaluate(QStringLiteral("window.__status")).value_or(QJsonValue()).toInt();
}

TEST(PhonePage, AGroupOfFourPlaysEighteenHolesTapByTapWhileTheBoardFollows)
{
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    ASSERT_GE(groups.size(), 2u);
    const scoring::PhoneGroup& group = groups[0];
    ASSERT_EQ(group.players.size(), 4u);
    const QString base = round.address();

    std::unique_ptr<HeadlessChromium> phone, secondPhone, board;
    try {
        board = std::make_unique<HeadlessChromium>(base + QStringLiteral("/"), QSize(768, 1024));
        phone = std::make_unique<HeadlessChromium>(base + group.path(), QSize(360, 740));
        secondPhone = std::make_unique<HeadlessChromium>(base + group.path(), QSize(360, 740));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    for (HeadlessChromium* page : {phone.get(), secondPhone.get()})
        ASSERT_TRUE(page->waitFor(QStringLiteral("document.body.dataset.state === 'live' && "
                                                 "document.body.dataset.hole === '1'"),
                                  kPhoneFollowMs))
            << "the page never showed the card";
    // The page fits a phone: nothing wider than the screen.
    EXPECT_EQ(phone->evaluate(QStringLiteral("document.documentElement.scrollWidth <= 360")), QJsonValue(true));
    for (const scoring::GroupPlayer& player : group.players)
        EXPECT_EQ(phone->evaluate(rowOfPlayer(player.id) + QStringLiteral(".querySelector('.name').textContent")),
                  QJsonValue(player.name));
    keepPhonePicture(*phone, QStringLiteral("phone-hole1-empty"));
    // The second phone's card stays as it is now: its polls never come back (as a phone out of reach would).
    secondPhone->evaluate(QStringLiteral("(() => { const real = window.fetch; window.fetch = (url, options) => "
                                         "String(url).endsWith('/card') ? new Promise(() => {}) : real(url, options); "
                                         "return true; })()"));

    std::map<int, std::array<int, 18>> cards;
    for (const scoring::GroupPlayer& player : group.players)
        cards[player.id] = posting_field::postingCard(player.id, 1);
    for (int hole = 1; hole <= 18; ++hole) {
        SCOPED_TRACE(hole);
        ASSERT_EQ(phone->evaluate(QStringLiteral("document.body.dataset.hole")), QJsonValue(QString::number(hole)));
        EXPECT_EQ(phone->evaluate(QStringLiteral("document.getElementById('par').textContent")),
                  QJsonValue(QStringLiteral("Par %1").arg(posting_field::kPar[hole - 1])));
        for (const scoring::GroupPlayer& player : group.players) {
            const int wanted = cards[player.id][hole - 1];
            const int par = posting_field::kPar[hole - 1];
            // The first tap gives the par, then one tap a stroke.
            const QString row = QStringLiteral("section.player[data-player='%1']").arg(player.id);
            ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
            for (int s = par; s != wanted; s += wanted > par ? 1 : -1)
                ASSERT_TRUE(phone->tap(row + (wanted > par ? QStringLiteral(" button.plus") : QStringLiteral(" button.minus"))));
        }
        for (const scoring::GroupPlayer& player : group.players)
            ASSERT_TRUE(phone->waitFor(rowOfPlayer(player.id) + QStringLiteral(".dataset.saving === 'no' && ") +
                                           shownValue(player.id) +
                                           QStringLiteral(" === '%1'").arg(cards[player.id][hole - 1]),
                                       kPhoneFollowMs))
                << "player " << player.id << " shows " << phone->evaluate(shownValue(player.id)).value_or(QJsonValue()).toString().toStdString();
        for (const scoring::GroupPlayer& player : group.players)
            EXPECT_EQ(storedHoleNow(db.dm(), player.id, hole), cards[player.id][hole - 1]) << "player " << player.id;
        if (hole < 18)
            EXPECT_TRUE(board->waitFor(boardRow(group.players[0].name) +
                                           QStringLiteral(".includes('thru %1')").arg(hole),
                                       kPhoneFollowMs))
                << "the board: " << board->evaluate(boardRow(group.players[0].name)).value_or(QJsonValue()).toString().toStdString();
        if (hole == 1) {
            keepPhonePicture(*phone, QStringLiteral("phone-hole1-saved"));
            // The second phone still shows hole 1 empty: its save meets the stored value, which it then shows.
            const int first = group.players[0].id;
            const auto before = storedHoleNow(db.dm(), first, 1);
            const int listed = phoneWritesListed(db.dm());
            ASSERT_TRUE(secondPhone->tap(QStringLiteral("section.player[data-player='%1'] button.plus").arg(first)));
            // Told who changed it: another phone of the group, not the desk.
            EXPECT_TRUE(secondPhone->waitFor(rowOfPlayer(first) + QStringLiteral(".querySelector('.note').textContent === "
                                                                                 "'changed to %1 on another phone of the group'")
                                                                      .arg(cards[first][0]),
                                             kPhoneFollowMs));
            EXPECT_EQ(secondPhone->evaluate(shownValue(first)), QJsonValue(QString::number(cards[first][0])));
            EXPECT_EQ(storedHoleNow(db.dm(), first, 1), before);
            EXPECT_EQ(phoneWritesListed(db.dm()), listed);
            keepPhonePicture(*secondPhone, QStringLiteral("phone-second-409"));
        }
        if (hole == 9)
            keepPhonePicture(*phone, QStringLiteral("phone-hole9"));
        ASSERT_TRUE(phone->tap(QStringLiteral("#nexthole")));
        ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.hole === '%1'").arg(hole == 18 ? 1 : hole + 1),
                                   kPhoneFollowMs));
    }
    // Every card complete: its total posted, the totals on the phone, and the board's row with it.
    for (const scoring::GroupPlayer& player : group.players) {
        int gross = 0, out = 0;
        for (int h = 0; h < 18; ++h) {
            gross += cards[player.id][h];
            out += h < 9 ? cards[player.id][h] : 0;
        }
        db.dm().commitRenewing();
        EXPECT_EQ(db.dm().scalar(QStringLiteral("SELECT H_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                                "PLYERID = ? AND RNDNO = 1 AND NET = 0"),
                                 {kPf, kPfn, player.id})
                      .toInt(),
                  gross);
        const QString totals = QStringLiteral("document.querySelector(\"#totals tr[data-player='%1']\")").arg(player.id);
        EXPECT_EQ(phone->evaluate(totals + QStringLiteral(".querySelector('.gross').textContent")),
                  QJsonValue(QString::number(gross)));
        EXPECT_EQ(phone->evaluate(totals + QStringLiteral(".querySelector('.out').textContent")),
                  QJsonValue(QString::number(out)));
        EXPECT_TRUE(phone->waitFor(totals + QStringLiteral(".querySelector('.net').textContent !== '\u2013'"),
                                   kPhoneFollowMs));
    }
    // The board's row of the first player: his round finished, no longer on the course.
    EXPECT_TRUE(board->waitFor(QStringLiteral("(() => { const row = %1; return row !== '' && !row.includes('thru 17'); })()")
                                   .arg(boardRow(group.players[0].name)),
                               kPhoneFollowMs))
        << "the board: " << board->evaluate(boardRow(group.players[0].name)).value_or(QJsonValue()).toString().toStdString();
    keepPhonePicture(*phone, QStringLiteral("phone-round-done"));

    // A desk edit shows on the phone without a save.
    const int edited = group.players[1].id;
    std::array<int, 18> deskCard = cards[edited];
    deskCard[0] = deskCard[0] + 2;
    ASSERT_TRUE(posting_field::postPostingCard(db.dm(), edited, 1, deskCard, &error)) << error.toStdString();
    EXPECT_TRUE(phone->waitFor(shownValue(edited) + QStringLiteral(" === '%1'").arg(deskCard[0]), kPhoneFollowMs))
        << "the desk's edit never reached the phone";

    // Hostile requests from a page on the phone: each refused, nothing stored.
    scoring::PhoneKeys keys(db.dm());
    const std::vector<scoring::PhoneGroup> otherRound = openToPhones(db.dm(), 2);
    ASSERT_FALSE(otherRound.empty());
    ASSERT_TRUE(keys.close({kPf, kPfn}, 2));
    const int listed = phoneWritesListed(db.dm());
    const auto post = [&](const QString& path, const QString& body, const QString& type) {
        return QStringLiteral("fetch('%1', {method: 'POST', headers: {'Content-Type': '%2'}, body: '%3'})")
            .arg(path, type, body);
    };
    const QString json = QStringLiteral("application/json");
    const int player = group.players[0].id;
    const QString mine = group.path() + QStringLiteral("/hole");
    struct Case
    {
        const char* what;
        QString call;
        int status;
    };
    for (const Case& c :
         {Case{"a made-up key", post(QStringLiteral("/s/%1/hole").arg(*scoring::newScoringKey()),
                                     QStringLiteral("{\"player\":%1,\"hole\":1,\"strokes\":3,\"seen\":null}").arg(player), json), 404},
          Case{"a revoked key", post(otherRound[0].path() + QStringLiteral("/hole"),
                                     QStringLiteral("{\"player\":%1,\"hole\":1,\"strokes\":3,\"seen\":null}").arg(otherRound[0].players[0].id), json), 410},
          Case{"hole 19", post(mine, QStringLiteral("{\"player\":%1,\"hole\":19,\"strokes\":3,\"seen\":null}").arg(player), json), 400},
          Case{"99 strokes", post(mine, QStringLiteral("{\"player\":%1,\"hole\":1,\"strokes\":99,\"seen\":%2}").arg(player).arg(cards[player][0]), json), 400},
          Case{"another group's player", post(mine, QStringLiteral("{\"player\":%1,\"hole\":1,\"strokes\":3,\"seen\":null}").arg(groups[1].players[0].id), json), 400},
          Case{"a form post", post(mine, QStringLiteral("player=%1&hole=1&strokes=3&seen=").arg(player), QStringLiteral("application/x-www-form-urlencoded")), 415}}) {
        EXPECT_EQ(statusFromPage(*phone, c.call), c.status) << c.what;
        EXPECT_EQ(phoneWritesListed(db.dm()), listed) << c.what;
    }
    EXPECT_EQ(storedHoleNow(db.dm(), groups[1].players[0].id, 1), std::nullopt);
    EXPECT_EQ(storedHoleNow(db.dm(), player, 1), cards[player][0]);

    // The chair locks the card: the phone turns read-only.
    ASSERT_TRUE(keys.setLocked({kPf, kPfn}, 1, group.group, true));
    EXPECT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.state === 'locked' && ") + rowOfPlayer(player) +
                                   QStringLiteral(".querySelector('button.plus').disabled"),
                               kPhoneFollowMs));
    keepPhonePicture(*phone, QStringLiteral("phone-locked"));
}


// The desk's row of a player's card in round 1: the gross row (net 0) or the net row (net 1), hole by hole.
std::array<std::optional<int>, 18> deskRow(TDM& dm, int player, int net)
{
    dm.commitRenewing();
    QStringList holes;
    for (int h = 1; h <= 18; ++h)
        holes << QStringLiteral("H_%1").arg(h);
    const auto rows = dm.rows(QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                             "AND RNDNO = 1 AND NET = ?")
                                  .arg(holes.join(u',')),
                              {kPf, kPfn, player, net});
    std::array<std::optional<int>, 18> row{};
    if (rows && !rows->isEmpty())
        for (int h = 0; h < 18; ++h)
            if (!rows->front().value(h).isNull())
                row[std::size_t(h)] = rows->front().value(h).toInt();
    return row;
}

// A figure against par as the pages write it: "E", "+2", "−3" with a true minus sign.
QString toParWritten(int relative)
{
    if (relative == 0)
        return QStringLiteral("E");
    return relative > 0 ? QStringLiteral("+%1").arg(relative) : QString(QChar(0x2212)) + QString::number(-relative);
}

QString textOf(HeadlessChromium& browser, const QString& expression)
{
    return browser.evaluate(expression).value_or(QJsonValue()).toString();
}

// A row of the card the board opens ("Strokes", "Received"), its eighteen holes' texts joined by "|".
QString boardCardRow(const QString& label)
{
    return QStringLiteral("Array.from(document.querySelectorAll('#card table.holes tr'))"
                          ".filter(tr => tr.querySelector('th') && tr.querySelector('th').textContent === '%1')"
                          ".map(tr => Array.from(tr.querySelectorAll('td:not(.sum)')).map(td => td.textContent).join('|'))"
                          ".join('|')")
        .arg(label);
}

// A shotgun group starting on hole 5 opens there and plays its eighteen holes in order, 5 to 18 and then 1 to 4, a
// tap on "Next hole" each. A player of 36 strokes who makes a 2 on the hardest hole (net 0) and a 1 on a par 3 (net
// −1) reads the desk's net on the phone and the strokes he received on the board's card, those holes included.
TEST(PhonePage, AShotgunGroupOnHoleFivePlaysFiveThroughFourAndANetOfNoneOrLessIsTheDesks)
{
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error, [](TestDatabase& db, QString* why) { return phone_field::shotgunFrom(db, 1, 5, why); }))
        << error.toStdString();
    TestDatabase& db = *round.db;
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    const auto onFive = std::find_if(groups.begin(), groups.end(), [](const auto& g) { return g.startHole == 5; });
    ASSERT_NE(onFive, groups.end()) << "no group starts on hole 5: " << [&groups] {
        QStringList starts;
        for (const auto& g : groups)
            starts << g.start;
        return starts.join(QStringLiteral(", ")).toStdString();
    }();
    const scoring::PhoneGroup& group = *onFive;
    ASSERT_TRUE(group.start.startsWith(QStringLiteral("Hole 5-"))) << group.start.toStdString();
    ASSERT_FALSE(group.players.empty());
    const int high = group.players[0].id;
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET HDCP = 36 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                       "AND RNDNO = 1"),
                        {kPf, kPfn, high}));
    ASSERT_TRUE(db.dm().commitRenewing(&error)) << error.toStdString();
    // His card: 2 on hole 1 (par 4, the hardest), 1 on hole 3 (a par 3), par elsewhere; the others par throughout.
    std::array<int, 18> highCard = posting_field::kPar;
    highCard[0] = 2;
    highCard[2] = 1;

    const QString base = round.address();
    std::unique_ptr<HeadlessChromium> phone, board;
    try {
        phone = std::make_unique<HeadlessChromium>(base + group.path(), QSize(360, 740));
        board = std::make_unique<HeadlessChromium>(base + QStringLiteral("/"), QSize(768, 1024));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.state === 'live' && !!document.body.dataset.hole"),
                               kPhoneFollowMs))
        << "the page never showed the card: " << textOf(*phone, QStringLiteral("document.body.dataset.state + ': ' + "
                                                                              "document.body.textContent")).toStdString()
        << " / " << phoneRequest(round.port(), "GET " + group.path().toLatin1() +
                                 "/card HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").body.toStdString();
    EXPECT_EQ(phone->evaluate(QStringLiteral("document.body.dataset.hole")), QJsonValue(QStringLiteral("5")))
        << "the group's phone opens on its own starting hole";
    keepPhonePicture(*phone, QStringLiteral("phone-shotgun-opens-on-5"));

    std::vector<int> played;
    for (int tap = 0; tap < 18; ++tap) {
        const int hole = phone->evaluate(QStringLiteral("document.body.dataset.hole")).value_or(QJsonValue()).toString().toInt();
        SCOPED_TRACE(hole);
        played.push_back(hole);
        ASSERT_TRUE(isHole(hole));
        for (const scoring::GroupPlayer& player : group.players) {
            const int wanted = player.id == high ? highCard[std::size_t(hole - 1)] : posting_field::kPar[hole - 1];
            const QString row = QStringLiteral("section.player[data-player='%1']").arg(player.id);
            // The first tap gives the par ("+") or one under it ("−"), then one tap a stroke.
            const int par = posting_field::kPar[hole - 1];
            if (wanted >= par) {
                ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
            } else {
                for (int s = par; s != wanted; --s)
                    ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.minus")));
            }
        }
        for (const scoring::GroupPlayer& player : group.players) {
            const int wanted = player.id == high ? highCard[std::size_t(hole - 1)] : posting_field::kPar[hole - 1];
            ASSERT_TRUE(phone->waitFor(rowOfPlayer(player.id) + QStringLiteral(".dataset.saving === 'no' && ") +
                                           shownValue(player.id) + QStringLiteral(" === '%1'").arg(wanted),
                                       kPhoneFollowMs))
                << "player " << player.id << " shows " << textOf(*phone, shownValue(player.id)).toStdString();
        }
        ASSERT_TRUE(phone->tap(QStringLiteral("#nexthole")));
        ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.hole !== '%1'").arg(hole), kPhoneFollowMs));
    }
    EXPECT_EQ(played, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4}));
    EXPECT_EQ(phone->evaluate(QStringLiteral("document.body.dataset.hole")), QJsonValue(QStringLiteral("5")))
        << "after the group's last hole comes its first";

    // The desk's card of the player: the net row holds 0 on hole 1 and −1 on hole 3.
    const auto gross = deskRow(db.dm(), high, 0);
    const auto net = deskRow(db.dm(), high, 1);
    for (int h = 0; h < 18; ++h)
        ASSERT_EQ(gross[std::size_t(h)], highCard[std::size_t(h)]) << "hole " << h + 1;
    ASSERT_EQ(net[0], 0) << "the desk's net of hole 1";
    ASSERT_EQ(net[2], -1) << "the desk's net of hole 3";
    int netSum = 0, parSum = 0;
    QStringList received;
    for (std::size_t h = 0; h < 18; ++h) {
        ASSERT_TRUE(net[h]);
        netSum += *net[h];
        parSum += posting_field::kPar[h];
        received << QString::number(*gross[h] - *net[h]);
    }
    // The phone: his net against par is the desk's, every hole counted.
    const QString totals = QStringLiteral("document.querySelector(\"#totals tr[data-player='%1'] .net\").textContent").arg(high);
    EXPECT_TRUE(phone->waitFor(totals + QStringLiteral(" === '%1'").arg(toParWritten(netSum - parSum)), kPhoneFollowMs))
        << "the phone shows " << textOf(*phone, totals).toStdString() << ", the desk "
        << toParWritten(netSum - parSum).toStdString();
    keepPhonePicture(*phone, QStringLiteral("phone-shotgun-net-zero"));

    // The board's card of him: the strokes he received on every hole, those of net 0 and −1 among them.
    // His row once the board has his whole round; a tap on it opens his card (tapped again should the board have
    // redrawn the row under the finger as the last saves came in).
    ASSERT_TRUE(board->waitFor(QStringLiteral("(() => { const row = document.querySelector(\"tr[data-player='%1']\");"
                                              " return row !== null && row.textContent.includes('F'); })()")
                                   .arg(high),
                               kPhoneFollowMs));
    bool cardOpen = false;
    for (int attempt = 0; attempt < 5 && !cardOpen; ++attempt) {
        ASSERT_TRUE(board->tap(QStringLiteral("tr[data-player='%1']").arg(high)));
        cardOpen = board->waitFor(QStringLiteral("!document.getElementById('card').hidden"), 3000).has_value();
    }
    ASSERT_TRUE(cardOpen) << "his card never opened on the board";
    EXPECT_TRUE(board->waitFor(boardCardRow(QStringLiteral("Received")) + QStringLiteral(" === '%1'").arg(received.join(u'|')),
                               kPhoneFollowMs))
        << "the board's card: " << textOf(*board, boardCardRow(QStringLiteral("Received"))).toStdString()
        << ", the desk: " << received.join(u'|').toStdString();
    keepPhonePicture(*board, QStringLiteral("board-card-net-zero"));
}

// A round closed while its phones' pages are open: each page says so once, shows the card as stored (the desk's
// last hole included) and stops asking. Three pages behind one address, as a clubhouse's network is, and the polls
// they would have made for minutes: reopened, the round's new keys open at once from that address.
TEST(PhonePage, AClosedRoundIsToldOnceAndReopenedItsNewKeysOpenFromTheSameAddress)
{
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const quint16 port = round.port();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    ASSERT_GE(groups.size(), 3u);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    std::vector<std::unique_ptr<HeadlessChromium>> pages;
    try {
        for (std::size_t g = 0; g < 3; ++g)
            pages.push_back(std::make_unique<HeadlessChromium>(base + groups[g].path(), QSize(360, 740)));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    for (auto& page : pages)
        ASSERT_TRUE(page->waitFor(QStringLiteral("document.body.dataset.state === 'live'"), kPhoneFollowMs));

    // The first group's seventeen holes from the desk; the phone shows them.
    const int player = groups[0].players[0].id;
    std::array<int, 18> card = posting_field::postingCard(player, 1);
    ASSERT_TRUE(postPartCard(db.dm(), player, 1, card, 17, &error)) << error.toStdString();
    ASSERT_TRUE(db.dm().commitRenewing(&error)) << error.toStdString();
    const QString sofar = rowOfPlayer(player) + QStringLiteral(".querySelector('.sofar').textContent");
    ASSERT_TRUE(pages[0]->waitFor(sofar + QStringLiteral(".endsWith('thru 17')"), kPhoneFollowMs))
        << textOf(*pages[0], sofar).toStdString();

    // The desk posts his eighteenth hole and the round closes to phones.
    ASSERT_TRUE(posting_field::postPostingCard(db.dm(), player, 1, card, &error)) << error.toStdString();
    scoring::PhoneKeys keys(db.dm());
    ASSERT_TRUE(keys.close({kPf, kPfn}, 1, &error)) << error.toStdString();
    int gross = 0, par = 0;
    for (std::size_t h = 0; h < 18; ++h) {
        gross += card[h];
        par += posting_field::kPar[h];
    }
    const QString closedText = QStringLiteral("Scoring from phones is closed for this round: the card shows as stored "
                                              "at the desk.");
    for (auto& page : pages)
        EXPECT_TRUE(page->waitFor(QStringLiteral("document.body.dataset.state === 'closed' && "
                                                 "document.getElementById('status').textContent === '%1'")
                                      .arg(closedText),
                                  kPhoneFollowMs))
            << textOf(*page, QStringLiteral("document.getElementById('status').textContent")).toStdString();
    // The card as stored, read-only: his eighteen holes and total, no button to press.
    EXPECT_EQ(textOf(*pages[0], sofar), toParWritten(gross - par) + QStringLiteral(" thru 18"));
    EXPECT_EQ(textOf(*pages[0], QStringLiteral("document.querySelector(\"#totals tr[data-player='%1'] .gross\").textContent")
                                    .arg(player)),
              QString::number(gross));
    EXPECT_EQ(pages[0]->evaluate(QStringLiteral("Array.from(document.querySelectorAll('section.player button'))"
                                                ".every(b => b.disabled)")),
              QJsonValue(true));
    keepPhonePicture(*pages[0], QStringLiteral("phone-round-closed"));
    // Said once: no page asks again, over more than two of its polls.
    const QString asked = QStringLiteral("performance.getEntriesByType('resource').filter(e => e.name.endsWith('/card')).length");
    std::vector<int> askedBefore;
    for (auto& page : pages)
        askedBefore.push_back(page->evaluate(asked).value_or(QJsonValue()).toInt());
    HeadlessChromium::spin(12000);
    for (std::size_t g = 0; g < pages.size(); ++g)
        EXPECT_EQ(pages[g]->evaluate(asked).value_or(QJsonValue()).toInt(), askedBefore[g]) << "page " << g;

    // The polls three pages would have made over ten minutes of an older page: each answered closed, none counted.
    for (int i = 0; i < 120; ++i) {
        const QByteArray path = groups[std::size_t(i % 3)].path().toLatin1() + "/card";
        ASSERT_EQ(phoneRequest(port, "GET " + path + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\n\r\n").status, 410)
            << "poll " << i;
    }
    // Reopened: the new keys open on every page behind the address at once.
    const std::vector<scoring::PhoneGroup> reopened = openToPhones(db.dm());
    ASSERT_GE(reopened.size(), 3u);
    for (std::size_t g = 0; g < 3; ++g) {
        ASSERT_NE(reopened[g].key, groups[g].key);
        pages[g]->evaluate(QStringLiteral("location.assign('%1'); true").arg(base + reopened[g].path()));
    }
    for (std::size_t g = 0; g < 3; ++g)
        EXPECT_TRUE(pages[g]->waitFor(QStringLiteral("location.pathname === '%1' && document.body.dataset.state === 'live'")
                                          .arg(reopened[g].path()),
                                      kPhoneFollowMs))
            << "page " << g << ": " << textOf(*pages[g], QStringLiteral("document.body.textContent")).toStdString();
    keepPhonePicture(*pages[1], QStringLiteral("phone-reopened"));
}

// A save the program stored but whose card it could not read back is answered with the hole as stored alone: the
// phone shows it saved (no "Not saved yet", no second save of it), and its next tap on the hole starts from that
// value, so that it is stored without meeting "changed meanwhile".
TEST(PhonePage, ASaveStoredWhoseCardCouldNotBeReadBackShowsAsSaved)
{
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    const int player = groups[0].players[0].id;
    const int par = posting_field::kPar[0];
    std::unique_ptr<HeadlessChromium> phone;
    try {
        phone = std::make_unique<HeadlessChromium>(
            round.address(groups[0].path()), QSize(360, 740));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.state === 'live' && "
                                              "document.body.dataset.hole === '1'"),
                               kPhoneFollowMs));
    // From here each save reaches the program and is stored, and its answer is the one the program gives when the
    // card cannot be read back; the card's polls never come back, so that only the saves' answers reach the page.
    const auto storedAlone = [](int strokes) { return QString::fromLatin1(storedWithoutCardJson(strokes)); };
    ASSERT_TRUE(phone->evaluate(QStringLiteral(
        "(() => { const real = window.fetch; window.__saves = 0; window.fetch = async (url, options) => {"
        "  if (String(url).endsWith('/card')) return new Promise(() => {});"
        "  const answer = await real(url, options);"
        "  if (!String(url).endsWith('/hole') || answer.status !== 200) return answer;"
        "  ++window.__saves; await answer.text();"
        "  const alone = {%1: '%2', %3: '%4'}[JSON.parse(options.body).strokes];"
        "  return new Response(alone, {status: 200, headers: {'Content-Type': 'application/json'}}); };"
        "  return true; })()")
                                    .arg(par)
                                    .arg(storedAlone(par))
                                    .arg(par + 1)
                                    .arg(storedAlone(par + 1))));
    const QString row = QStringLiteral("section.player[data-player='%1']").arg(player);
    const QString savedAs = QStringLiteral("%1.dataset.saving === 'no' && %2 === '%3' && "
                                           "document.getElementById('status').textContent === 'Each tap is saved at once.'");
    ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
    EXPECT_TRUE(phone->waitFor(savedAs.arg(rowOfPlayer(player), shownValue(player)).arg(par), kPhoneFollowMs))
        << textOf(*phone, QStringLiteral("document.getElementById('status').textContent")).toStdString();
    EXPECT_EQ(storedHoleNow(db.dm(), player, 1), par);
    // Longer than a save that failed waits before it is sent again: none is.
    HeadlessChromium::spin(3000);
    EXPECT_EQ(phone->evaluate(QStringLiteral("window.__saves")), QJsonValue(1)) << "the stored save was sent again";
    EXPECT_EQ(phone->evaluate(QStringLiteral("document.body.dataset.state")), QJsonValue(QStringLiteral("live")));

    // The next tap on the hole: sent as a change of the stored value, and stored.
    ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
    EXPECT_TRUE(phone->waitFor(savedAs.arg(rowOfPlayer(player), shownValue(player)).arg(par + 1), kPhoneFollowMs))
        << textOf(*phone, QStringLiteral("document.getElementById('status').textContent")).toStdString();
    EXPECT_EQ(textOf(*phone, rowOfPlayer(player) + QStringLiteral(".querySelector('.note').textContent")), QString());
    EXPECT_EQ(storedHoleNow(db.dm(), player, 1), par + 1);
    EXPECT_EQ(phone->evaluate(QStringLiteral("window.__saves")), QJsonValue(2));
}

// A save reaches the program and is stored, but its answer never comes (a slow club network: the phone gives up
// waiting), and the player taps again meanwhile. The stored figure is the phone's own: the later tap is stored after
// it, with no word of a change on another phone.
TEST(PhonePage, ASaveWhoseAnswerNeverCameIsTheCardsOwnAndATapAfterItIsStored)
{
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error)) << error.toStdString();
    TestDatabase& db = *round.db;
    const scoring::PhoneGroup& group = round.groups[0];
    const int player = group.players[0].id;
    const int par = posting_field::kPar[0];
    std::unique_ptr<HeadlessChromium> phone;
    try {
        phone = std::make_unique<HeadlessChromium>(round.address(group.path()), QSize(360, 740));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.state === 'live' && "
                                              "document.body.dataset.hole === '1'"),
                               kPhoneFollowMs));
    // The first save goes through to the program, whatever the phone's own limit, but its answer is held until the
    // phone stops waiting for it; the card's polls never come back, so that the phone learns of the stored figure
    // from nothing but its saves.
    ASSERT_TRUE(phone->evaluate(QStringLiteral(
        "(() => { const real = window.fetch; window.__held = 0; window.fetch = async (url, options) => {"
        "  if (String(url).endsWith('/card')) return new Promise(() => {});"
        "  if (!String(url).endsWith('/hole') || window.__held) return real(url, options);"
        "  window.__held = 1; const sent = Object.assign({}, options); delete sent.signal;"
        "  await (await real(url, sent)).text(); window.__held = 2;"
        "  const gaveUp = () => new DOMException('no answer', 'AbortError');"
        "  if (options.signal.aborted) throw gaveUp();"
        "  return new Promise((resolve, reject) => options.signal.addEventListener('abort', () => reject(gaveUp()))); };"
        "  return true; })()")));
    const QString row = QStringLiteral("section.player[data-player='%1']").arg(player);
    ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
    ASSERT_TRUE(phone->waitFor(QStringLiteral("window.__held === 2"), kPhoneFollowMs)) << "the save never went out";
    EXPECT_EQ(storedHoleNow(db.dm(), player, 1), par);
    ASSERT_TRUE(phone->tap(row + QStringLiteral(" button.plus")));
    EXPECT_TRUE(phone->waitFor(QStringLiteral("%1.dataset.saving === 'no' && %2 === '%3' && "
                                              "document.body.dataset.state === 'live'")
                                   .arg(rowOfPlayer(player), shownValue(player))
                                   .arg(par + 1),
                               kPhoneFollowMs))
        << "shows " << textOf(*phone, shownValue(player)).toStdString() << ", "
        << textOf(*phone, QStringLiteral("document.getElementById('status').textContent")).toStdString();
    EXPECT_EQ(textOf(*phone, rowOfPlayer(player) + QStringLiteral(".querySelector('.note').textContent")), QString());
    EXPECT_EQ(storedHoleNow(db.dm(), player, 1), par + 1);
}

// Two of a group share a surname: at 360 px each name shows whole, on its card row and in the totals.
TEST(PhonePage, NamesThatShareASurnameShowWholeOnANarrowPhone)
{
    const QStringList names{QStringLiteral("Evans17, Robert"), QStringLiteral("Evans17, Roberta"),
                            QStringLiteral("Featherstonehaugh, Maximilian"), QStringLiteral("Evans17, Rob")};
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error, [&names](TestDatabase& db, QString* why) { return nameFirstPlayers(db, names, false, why); }))
        << error.toStdString();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    ASSERT_EQ(groups[0].players.size(), 4u);
    std::unique_ptr<HeadlessChromium> phone;
    try {
        phone = std::make_unique<HeadlessChromium>(
            round.address(groups[0].path()), QSize(360, 740));
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    ASSERT_TRUE(phone->waitFor(QStringLiteral("document.body.dataset.state === 'live'"), kPhoneFollowMs));
    for (const scoring::GroupPlayer& player : groups[0].players) {
        SCOPED_TRACE(player.name.toStdString());
        for (const QString& where :
             {rowOfPlayer(player.id) + QStringLiteral(".querySelector('.name')"),
              QStringLiteral("document.querySelector(\"#totals tr[data-player='%1'] td\")").arg(player.id)}) {
            EXPECT_EQ(phone->evaluate(where + QStringLiteral(".textContent")), QJsonValue(player.name));
            // Whole: nothing of it beyond its box, no ellipsis drawn over its end.
            EXPECT_EQ(phone->evaluate(QStringLiteral("(() => { const e = %1; return e.scrollWidth <= e.clientWidth && "
                                                     "e.scrollHeight <= e.clientHeight && "
                                                     "getComputedStyle(e).textOverflow !== 'ellipsis'; })()")
                                          .arg(where)),
                      QJsonValue(true))
                << where.toStdString();
        }
    }
    EXPECT_EQ(phone->evaluate(QStringLiteral("document.documentElement.scrollWidth <= 360")), QJsonValue(true));
    keepPhonePicture(*phone, QStringLiteral("phone-names-360"));
}

// Names are the club's to type and a guest's to try: markup, a script in an image's error handler and a name
// written right to left reach every page a guest opens (the board, a player's card on it, the group's phone) as
// the very text typed, each the whole text of a node, with no element made and no script run.
TEST(PhonePage, HostileAndRightToLeftNamesAreTextOnTheBoardItsCardsAndThePhone)
{
    const QStringList names{QStringLiteral("<img src=x onerror=__x=1>"), QStringLiteral("<b>Bold</b> Smith"),
                            QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF"),
                            QStringLiteral("<svg onload=__x=2>")};
    PhoneRound round;
    QString error;
    ASSERT_TRUE(round.open(&error, [&names](TestDatabase& db, QString* why) { return nameFirstPlayers(db, names, true, why); }))
        << error.toStdString();
    const std::vector<scoring::PhoneGroup>& groups = round.groups;
    // A hole of each, so that the board ranks them and their cards have something to show.
    for (int i = 0; i < names.size(); ++i)
        ASSERT_EQ(saveHole(round.port(), groups[0].path(), i + 1, 1, 4, std::nullopt).status, 200);
    const QString base = round.address();
    const QString wanted = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
    // Every name is the whole text of a text node under `root`.
    const auto shownAsText = [&wanted](const QString& root, const QString& only) {
        return QStringLiteral("(() => { const root = %1; if (!root) return false; const texts = new Set();"
                              " const walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);"
                              " while (walk.nextNode()) texts.add(walk.currentNode.textContent);"
                              " return %2.filter(n => %3).every(n => texts.has(n)); })()")
            .arg(root, wanted, only);
    };
    const QString noElementMade = QStringLiteral("document.querySelectorAll('body img, body b, body svg').length === 0 && "
                                                 "typeof __x === 'undefined'");
    try {
        // The group's phone: the names on the players' rows and in the totals.
        HeadlessChromium phone(base + groups[0].path(), QSize(360, 740));
        ASSERT_TRUE(phone.waitFor(QStringLiteral("document.body.dataset.state === 'live'"), kPhoneFollowMs));
        for (const QString& root : {QStringLiteral("document.getElementById('players')"),
                                    QStringLiteral("document.getElementById('totals')")})
            EXPECT_TRUE(phone.waitFor(shownAsText(root, QStringLiteral("true")), kPhoneFollowMs)) << root.toStdString();
        HeadlessChromium::spin(500); // an image that was made would have failed to load by now
        EXPECT_EQ(phone.evaluate(noElementMade), QJsonValue(true)) << "the phone made an element of a name";
        keepPhonePicture(phone, QStringLiteral("phone-hostile-names"));

        // The board, and each player's card opened on it.
        HeadlessChromium board(base + QStringLiteral("/"), QSize(768, 1024));
        EXPECT_TRUE(board.waitFor(shownAsText(QStringLiteral("document.getElementById('pages')"), QStringLiteral("true")),
                                  kPhoneFollowMs))
            << "the names never showed on the board as text";
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            ASSERT_TRUE(board.tap(QStringLiteral("tr[data-player='%1']").arg(i + 1)));
            EXPECT_TRUE(board.waitFor(QStringLiteral("!document.getElementById('card').hidden && ") +
                                          shownAsText(QStringLiteral("document.getElementById('card')"),
                                                      QStringLiteral("n === %1[%2]").arg(wanted).arg(i)),
                                      kPhoneFollowMs));
            ASSERT_TRUE(board.tap(QStringLiteral("#card button.close")));
            ASSERT_TRUE(board.waitFor(QStringLiteral("document.getElementById('card').hidden"), kPhoneFollowMs));
        }
        HeadlessChromium::spin(500);
        EXPECT_EQ(board.evaluate(noElementMade), QJsonValue(true)) << "the board made an element of a name";
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
}

} // namespace
} // namespace pinvale::web
