// The phones' page in headless Chromium at 360 px: a group of four plays its eighteen holes tap by tap while a
// second browser holds the board; every hole reaches the stored card and the board. A second phone of the group that
// has not seen a save meets the stored value, a desk edit shows on the phone, a locked card turns it read-only, and
// hostile requests from a page are refused with nothing stored.
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/PhoneClient.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16, 2)) << error.toStdString();
    ServedBoard served(db.dm());
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    const std::vector<scoring::PhoneGroup> groups = openToPhones(db.dm());
    ASSERT_GE(groups.size(), 2u);
    const scoring::PhoneGroup& group = groups[0];
    ASSERT_EQ(group.players.size(), 4u);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(served.service.port());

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
            EXPECT_TRUE(secondPhone->waitFor(rowOfPlayer(first) + QStringLiteral(".querySelector('.note').textContent === "
                                                                                 "'changed to %1 at the desk'")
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
                                     QStringLiteral("{\"player\":%1,\"hole\":1,\"strokes\":3,\"seen\":null}").arg(otherRound[0].players[0].id), json), 404},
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

} // namespace
} // namespace pinvale::web
