// The board's web page in a real browser (headless Chromium, read through its DevTools protocol): cards posted
// through the scoring engine, on this machine or by a second data module on a shared Firebird server, reach the
// page's places and scores, on a phone's width and on a wall screen's alike.
#include "output/web/BoardWebService.h"
#include "tests/core/database/ServerTest.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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

struct Post
{
    int player;
    int strokes;                     // on every hole
    const char* leader;              // then first on the singles page
    const char* second;              // and second
};

// Opens the board at a phone's and a wall screen's width, posts the cards through `poster` one by one and sees each
// reach both pages in time: places moved and the scores in place of "DNF".
void followPostsInBrowsers(BoardWebService& service, TDM& poster)
{
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(service.port());
    struct Screen
    {
        const char* name;
        QSize size;
        std::unique_ptr<HeadlessChromium> browser;
    };
    std::vector<Screen> screens;
    screens.push_back({"phone", QSize(360, 780), nullptr});
    screens.push_back({"wall", QSize(1920, 1080), nullptr});
    for (Screen& screen : screens) {
        screen.browser = std::make_unique<HeadlessChromium>(address, screen.size);
        ASSERT_TRUE(screen.browser->waitFor(placeOf(QStringLiteral("Member 11")) + QStringLiteral(".includes('DNF')"),
                                            20000))
            << screen.name << ": the page never showed the board";
    }
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    const std::vector<Post> posts{{11, 3, "Member 11", nullptr}, {12, 2, "Member 12", "Member 11"},
                                  {13, 4, "Member 12", "Member 11"}, {14, 1, "Member 14", "Member 12"}};
    int step = 0;
    for (const Post& post : posts) {
        SCOPED_TRACE(QStringLiteral("card of Member %1").arg(post.player).toStdString());
        QString error;
        ASSERT_TRUE(postPostingCard(poster, post.player, 1, flatCard(post.strokes), &error)) << error.toStdString();
        QString expected = QStringLiteral("%1.startsWith('1st') && !%1.includes('DNF')").arg(placeOf(post.leader));
        if (post.second)
            expected += QStringLiteral(" && %1.startsWith('2nd')").arg(placeOf(post.second));
        const QString posted = placeOf(QStringLiteral("Member %1").arg(post.player));
        expected += QStringLiteral(" && !%1.includes('DNF')").arg(posted);
        for (Screen& screen : screens) {
            const auto took = screen.browser->waitFor(expected, kFollowDeadlineMs);
            ASSERT_TRUE(took) << screen.name << ": the post never showed; place now "
                              << screen.browser->evaluate(posted).value_or(QJsonValue()).toString().toStdString();
        }
        ++step;
        // PINVALE_SCREENSHOTS names a folder for the pages as they stood after each card, to look at.
        if (!shots.isEmpty())
            for (Screen& screen : screens) {
                QFile file(QDir(shots).filePath(QStringLiteral("web-%1-card%2.png").arg(screen.name).arg(step)));
                if (file.open(QIODevice::WriteOnly))
                    file.write(screen.browser->screenshot(screen.size.width() < 600));
            }
    }
}

WebServing loopbackPort()
{
    WebServing serving;
    serving.bind = QHostAddress::LocalHost;
    serving.port = 0;
    return serving;
}

TEST(BoardInBrowser, FollowsCardsPostedThroughTheEngineOnThisMachine)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
    SettingsFields settings;
    BoardWebService service(db.dm(), settings);
    service.follow(webBoardChoices(), board::BoardLook{});
    ASSERT_TRUE(service.start(loopbackPort(), &error)) << error.toStdString();
    followPostsInBrowsers(service, db.dm());
}

class BoardInBrowserOnServer : public ServerTest
{
};

TEST_F(BoardInBrowserOnServer, FollowsCardsAnotherMachinePostsOnTheSharedDatabase)
{
    const QString location = databaseOnServer(QStringLiteral("webboard.gdb"));
    TestDatabase serving(location, server->admin());
    QString error;
    ASSERT_TRUE(buildWebBoardField(serving, &error, 16)) << error.toStdString();
    TestDatabase otherMachine(location, server->admin());
    SettingsFields settings;
    BoardWebService service(serving.dm(), settings);
    service.follow(webBoardChoices(), board::BoardLook{});
    ASSERT_TRUE(service.start(loopbackPort(), &error)) << error.toStdString();
    followPostsInBrowsers(service, otherMachine.dm());
}

} // namespace
} // namespace pinvale::web
