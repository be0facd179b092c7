// The board's web page in a real browser (headless Chromium, read through its DevTools protocol): cards posted
// through the scoring engine, on this machine or by a second data module on a shared Firebird server, part cards
// and corrections reach the page's places and scores on a phone's, a tablet's and a wall screen's width alike; a
// lost network is shown and recovered from by itself, and a restarted program's board is taken.
#include "output/web/BoardWebService.h"
#include "tests/core/database/ServerTest.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace pinvale::web {
namespace {

using namespace pinvale::test;
using namespace pinvale::test::posting_field;

// The longest a test waits for a post to show on an open page: far beyond what it takes on a busy machine. How soon
// it shows is measured by bench_board_web, not here.
constexpr int kFollowDeadlineMs = 30000;

// The place and score of a player's entry on the singles game's page as the document shows them ("1st (54)"), or
// "(DNF)" while the entry has no score.
QString placeOf(const QString& player)
{
    return QStringLiteral(
               "(() => { for (const page of document.querySelectorAll('section.page')) {"
               "  if (page.querySelector('h2').textContent !== 'Game 2') continue;"
               "  for (const row of page.querySelectorAll('tbody tr')) {"
               "    const cells = row.querySelectorAll('td');"
               "    if (cells.length < 3 || !cells[1].firstChild || cells[1].firstChild.textContent !== '%1') continue;"
               "    const text = (cell) => cell.firstChild ? cell.firstChild.textContent : '';"
               "    return text(cells[2]) ? text(cells[0]) + ' (' + text(cells[2]) + ')' : '(DNF)'; } }"
               "  return ''; })()")
        .arg(player);
}

std::array<int, 18> flatCard(int strokes)
{
    std::array<int, 18> card{};
    card.fill(strokes);
    return card;
}

// The whole text of a player's row on the singles game's page, or "" when there is none.
QString rowOf(const QString& player)
{
    return QStringLiteral(
               "(() => { for (const page of document.querySelectorAll('section.page')) {"
               "  if (page.querySelector('h2').textContent !== 'Game 2') continue;"
               "  for (const row of page.querySelectorAll('tbody tr')) {"
               "    const cells = row.querySelectorAll('td');"
               "    if (cells.length >= 3 && cells[1].firstChild && cells[1].firstChild.textContent === '%1')"
               "      return row.textContent; } }"
               "  return ''; })()")
        .arg(player);
}

// What the poster does, and what every screen then shows.
struct Step
{
    const char* name;
    std::function<bool(TDM&, QString*)> post;
    QString expected; // a JavaScript expression, true once the page shows the step
};

// Nine holes typed on a card, as score entry stores them one by one: no totals worked out.
bool typeFrontNine(TDM& dm, int player, QString* error)
{
    return dm.exec(QStringLiteral("UPDATE SCORES SET H_1 = 4, H_2 = 4, H_3 = 3, H_4 = 5, H_5 = 4, H_6 = 4, H_7 = 3, "
                                  "H_8 = 5, H_9 = 4, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND "
                                  "RNDNO = 1 AND NET = 0"),
                   {kPf, kPfn, player}, error)
           && dm.commitRenewing(error);
}

std::function<bool(TDM&, QString*)> card(int player, int strokes)
{
    return [player, strokes](TDM& dm, QString* error) {
        return postPostingCard(dm, player, 1, flatCard(strokes), error);
    };
}

QString placed(const char* player, const char* place)
{
    return QStringLiteral("%1.startsWith('%2')").arg(placeOf(QLatin1String(player)), QLatin1String(place));
}

// The players' places stand in this order, ties apart (a place "T3" counts as 3).
QString ranked(std::initializer_list<const char*> players)
{
    QStringList places;
    for (const char* player : players)
        places << QStringLiteral("parseInt(%1.replace(/^T/, ''))").arg(placeOf(QLatin1String(player)));
    return QStringLiteral("(() => { const p = [%1]; return p.every((x, i) => !isNaN(x) && (i === 0 || p[i - 1] < x)); "
                          "})()")
        .arg(places.join(u','));
}

QString lostState()
{
    return QStringLiteral("document.body.dataset.connection === 'lost' && "
                          "document.getElementById('status').textContent.startsWith('No connection since ') && "
                          "document.getElementById('status').textContent.endsWith('the board may be out of date')");
}

struct Screen
{
    const char* name;
    QSize size;
    std::unique_ptr<HeadlessChromium> browser;
};

// PINVALE_SCREENSHOTS names a folder for the pages as they stood after each step, to look at.
void takeShots(std::vector<Screen>& screens, const QString& step)
{
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    for (Screen& screen : screens) {
        QFile file(QDir(shots).filePath(QStringLiteral("web-%1-%2.png").arg(screen.name, step)));
        if (file.open(QIODevice::WriteOnly))
            file.write(screen.browser->screenshot(screen.size.width() < 1200));
    }
}

void waitOnEveryScreen(std::vector<Screen>& screens, const QString& expected, const char* what)
{
    for (Screen& screen : screens)
        ASSERT_TRUE(screen.browser->waitFor(expected, kFollowDeadlineMs))
            << screen.name << ": " << what << " never showed; status "
            << screen.browser->evaluate(QStringLiteral("document.getElementById('status').textContent"))
                   .value_or(QJsonValue())
                   .toString()
                   .toStdString();
}

WebServing loopbackPort(quint16 port = 0)
{
    WebServing serving;
    serving.bind = QHostAddress::LocalHost;
    serving.port = port;
    return serving;
}

// Opens the board on a phone, a tablet and a wall screen, and has `poster` post full cards, a part card and a
// correction; then the program is cut off by a network that passes nothing, a card is posted meanwhile, and the
// program starts again: every screen follows each step.
void followInBrowsers(TDM& servingDm, TDM& poster)
{
    SettingsFields settings;
    auto service = std::make_unique<BoardWebService>(servingDm, settings);
    service->follow(webBoardChoices(), board::BoardLook{});
    QString error;
    ASSERT_TRUE(service->start(loopbackPort(), &error)) << error.toStdString();
    const quint16 port = service->port();
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    std::vector<Screen> screens;
    screens.push_back({"phone", QSize(360, 780), nullptr});
    screens.push_back({"tablet", QSize(768, 1024), nullptr});
    screens.push_back({"wall", QSize(1920, 1080), nullptr});
    for (Screen& screen : screens)
        screen.browser = std::make_unique<HeadlessChromium>(address, screen.size);
    waitOnEveryScreen(screens, placeOf(QStringLiteral("Member 11")) + QStringLiteral(".includes('DNF')"), "the board");

    const std::vector<Step> steps{
        {"card1", card(11, 3), placed("Member 11", "1st")},
        {"card2", card(12, 2), placed("Member 12", "1st") + " && " + placed("Member 11", "2nd")},
        {"card3", card(13, 4), placed("Member 12", "1st") + " && " + placed("Member 13", "3rd")},
        {"part", [](TDM& dm, QString* why) { return typeFrontNine(dm, 14, why); },
         rowOf(QStringLiteral("Member 14")) + QStringLiteral(".includes('thru 9')")},
        {"corrected", card(12, 5), ranked({"Member 11", "Member 13", "Member 12"})},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.post(poster, &error)) << error.toStdString();
        waitOnEveryScreen(screens, step.expected, step.name);
        takeShots(screens, QLatin1String(step.name));
    }

    // The network stops passing anything: the program's port answers nothing (a machine gone, a cable pulled).
    service.reset();
    {
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, port)) << silent.errorString().toStdString();
        waitOnEveryScreen(screens, lostState(), "the lost connection");
        takeShots(screens, QStringLiteral("lost"));
        // Across a room: the wall's sign in large type over a board dimmed as out of date.
        EXPECT_TRUE(screens.back().browser->evaluate(
                                             QStringLiteral("parseFloat(getComputedStyle(document.getElementById('status')).fontSize) >= 40 && "
                                                            "parseFloat(getComputedStyle(document.getElementById('pages')).opacity) <= 0.5"))
                        .value_or(false)
                        .toBool())
            << "the wall's lost-network sign is not plain to see";
        ASSERT_TRUE(card(15, 1)(poster, &error)) << error.toStdString();
    }
    // The program starts again: every page takes the new board by itself, the card posted meanwhile on it.
    service = std::make_unique<BoardWebService>(servingDm, settings);
    service->follow(webBoardChoices(), board::BoardLook{});
    ASSERT_TRUE(service->start(loopbackPort(port), &error)) << error.toStdString();
    waitOnEveryScreen(screens,
                      QStringLiteral("document.body.dataset.connection === 'live' && ") + placed("Member 15", "1st"),
                      "the restarted board");
    takeShots(screens, QStringLiteral("restarted"));
}

TEST(BoardInBrowser, FollowsCardsPartCardsCorrectionsALostNetworkAndARestartOnThisMachine)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
    followInBrowsers(db.dm(), db.dm());
}

// Names are the club's to type and a guest's to try: markup in a name, a script in an image's error handler, and a
// name written right to left all reach the page as the very text typed, with no element made of any.
TEST(BoardInBrowser, ShowsHostileAndRightToLeftNamesAsTextAndMakesNoElementOfThem)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
    const QStringList names{QStringLiteral("<img src=x onerror=__x=1>"), QStringLiteral("<b>Bold</b> Smith"),
                            QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF")};
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET ZNAME = ? WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                           "PLYERID = ?"),
                            {names[i], kPf, kPfn, 11 + i}));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE PLAYERS SET PNAME = ? WHERE ID = ?"), {names[i], 11 + i}));
        ASSERT_TRUE(postPostingCard(db.dm(), 11 + i, 1, flatCard(3 + i), &error)) << error.toStdString();
    }
    SettingsFields settings;
    BoardWebService service(db.dm(), settings);
    service.follow(webBoardChoices(), board::BoardLook{});
    ASSERT_TRUE(service.start(loopbackPort(), &error)) << error.toStdString();
    ASSERT_NE(service.latest()->json.indexOf(names[0].toUtf8()), -1) << "the names are on the board as typed";

    HeadlessChromium phone(QStringLiteral("http://127.0.0.1:%1/").arg(service.port()), QSize(360, 780));
    const QString wanted = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(
        QJsonDocument::Compact));
    // Every name is the whole text of a node of the page's own making.
    const QString shownAsText = QStringLiteral(
        "(() => { const texts = new Set(); const walk = document.createTreeWalker(document.getElementById('pages'),"
        " NodeFilter.SHOW_TEXT); while (walk.nextNode()) texts.add(walk.currentNode.textContent);"
        " return %1.every(name => texts.has(name)); })()")
                                    .arg(wanted);
    EXPECT_TRUE(phone.waitFor(shownAsText, kFollowDeadlineMs)) << "the names never showed as text";
    HeadlessChromium::spin(500); // an image that was made would have failed to load by now
    EXPECT_EQ(phone.evaluate(QStringLiteral("document.querySelectorAll('body img, body b').length")), QJsonValue(0))
        << "no element made of a name";
    EXPECT_EQ(phone.evaluate(QStringLiteral("typeof __x")), QJsonValue(QStringLiteral("undefined")))
        << "no script of a name ran";
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QFile file(QDir(shots).filePath(QStringLiteral("web-phone-hostile-names.png")));
        if (file.open(QIODevice::WriteOnly))
            file.write(phone.screenshot(false));
    }
}

class BoardInBrowserOnServer : public ServerTest
{
};

TEST_F(BoardInBrowserOnServer, FollowsWhatAnotherMachinePostsOnTheSharedDatabase)
{
    const QString location = databaseOnServer(QStringLiteral("webboard.gdb"));
    TestDatabase serving(location, server->admin());
    QString error;
    ASSERT_TRUE(buildWebBoardField(serving, &error, 16)) << error.toStdString();
    TestDatabase otherMachine(location, server->admin());
    followInBrowsers(serving.dm(), otherMachine.dm());
}

} // namespace
} // namespace pinvale::web
