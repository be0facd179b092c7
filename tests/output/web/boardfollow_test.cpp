// The board served from the start (web/port in pinvale.ini), seen in a real browser: it follows the tournament the
// chair chooses in the tournament editor with no board window open and no restart, every change stored through
// another connection (the phones') reaches it, it says when the last score was stored, also after a restart, and
// the chair's score entry answers its keys while the board's reading and score entry's own reading of the phones'
// state wait on a database server gone slow.
#include "output/web/BoardWebService.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/PhonePanel.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/TEventFrm.h"
#include "tests/core/database/HeldServer.h"
#include "tests/core/database/ServerTest.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/PhoneClient.h"
#include "tests/output/web/WebBoardField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include "core/database/RowModel.h"
#include "core/util/IniSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTableView>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pinvale::web {
namespace {

using namespace pinvale::test;
using namespace pinvale::test::posting_field;

// The longest a test waits for the page to show what it expects: far beyond what it takes on a busy machine. How
// soon a post shows is measured by bench_board_follow, not here.
constexpr int kShownDeadlineMs = 30000;

// pinvale.ini of the current base folder serves the board on a free loopback port from the start.
quint16 serveFromTheStart()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    const std::unique_ptr<QSettings> ini = openIniSettings();
    ini->setValue(QStringLiteral("web/port"), port);
    ini->setValue(QStringLiteral("web/bind"), QStringLiteral("127.0.0.1"));
    writeIniSettings(*ini);
    return port;
}

QString boardAddress(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void saveShot(HeadlessChromium& page, const QString& name)
{
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QFile file(QDir(shots).filePath(name + QStringLiteral(".png")));
    if (file.open(QIODevice::WriteOnly))
        file.write(page.screenshot(false));
}

// True once a page of the board is headed with that game's name.
QString pageHeadedWith(const QString& game)
{
    return QStringLiteral("Array.from(document.querySelectorAll('section.page h2')).some(h => h.textContent.endsWith("
                          "'%1'))")
        .arg(game);
}

// The place a player's row of the singles game shows, "" while there is none.
QString singlesPlaceOf(const QString& player)
{
    return QStringLiteral(
               "(() => { for (const page of document.querySelectorAll('section.page')) {"
               "  if (!page.querySelector('h2').textContent.endsWith('Game 2')) continue;"
               "  for (const row of page.querySelectorAll('tbody tr')) {"
               "    const cells = row.querySelectorAll('td');"
               "    if (cells.length >= 3 && cells[1].firstChild && cells[1].firstChild.textContent === '%1')"
               "      return cells[0].firstChild ? cells[0].firstChild.textContent : ''; } }"
               "  return ''; })()")
        .arg(player);
}

QString lastScoreLine()
{
    return QStringLiteral("document.getElementById('last').textContent");
}

std::array<int, 18> allOnes()
{
    std::array<int, 18> card{};
    card.fill(1);
    return card;
}

// With web/port in pinvale.ini and no board window: the tournament the chair chooses in the editor shows at once,
// and a card stored through the phones' own connection moves the board that was served from the start.
TEST(BoardServedFromTheStart, FollowsTheEditorsChoiceAndWhatOtherConnectionsStore)
{
    ScreenHarness harness;
    QString error;
    ASSERT_TRUE(buildWebBoardField(harness.database(), &error, 16)) << error.toStdString();
    const quint16 port = serveFromTheStart();
    // The program starts with no tournament chosen: the page says so.
    harness.settings.eventidx = -1;
    const std::unique_ptr<BoardWebService> service = boardWebForProgram(harness.context());
    ASSERT_TRUE(service->running());
    HeadlessChromium page(boardAddress(port), QSize(1280, 900));
    ASSERT_TRUE(page.waitFor(QStringLiteral("document.body.textContent.includes('No events checked')"),
                             kShownDeadlineMs));

    // Tournaments, the field's tournament chosen: its ticked games show, with the editor still open.
    auto& editor = harness.open<TEventFrm>();
    ASSERT_TRUE(choose(editor.ED_event, QStringLiteral("Bench Open"), true));
    EXPECT_TRUE(page.waitFor(pageHeadedWith(QStringLiteral("Game 2")), kShownDeadlineMs))
        << "the page never showed the tournament chosen in the editor";
    EXPECT_FALSE(page.evaluate(QStringLiteral("document.body.textContent.includes('No events checked')"))
                     ->toBool());
    saveShot(page, QStringLiteral("web-follows-editor"));

    // A phone's save, stored through a connection of its own, moves the board.
    TDM phones(QStringLiteral("test-phones"));
    const TDM::Login login = harness.dm().login();
    ASSERT_TRUE(phones.open(login.path, login.user, login.password, &error)) << error.toStdString();
    ASSERT_TRUE(postPostingCard(phones, 11, 1, allOnes(), &error)) << error.toStdString();
    EXPECT_TRUE(page.waitFor(singlesPlaceOf(QStringLiteral("Member 11")) + QStringLiteral(".startsWith('1')"),
                             kShownDeadlineMs))
        << "the card stored by the phones' connection never reached the board: "
        << page.evaluate(singlesPlaceOf(QStringLiteral("Member 11")))->toString().toStdString();
    phones.close();
}

// "Last score" is the time the last score was stored: also for cards stored before the board was served, and again
// after a restart.
TEST(BoardServedFromTheStart, SaysWhenTheLastScoreWasStoredAlsoAfterARestart)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
    const QDateTime before = QDateTime::currentDateTime();
    for (int id : {1, 2, 5, 9})
        ASSERT_TRUE(postPostingCard(db.dm(), id, 1, postingCard(id, 1), &error)) << error.toStdString();
    const QDateTime after = QDateTime::currentDateTime();
    const QRegularExpression shape(QStringLiteral("^Last score (\\d{1,2}):(\\d\\d)$"));
    const auto postedWhenShown = [&](const QString& text) {
        const QRegularExpressionMatch match = shape.match(text);
        if (!match.hasMatch())
            return false;
        const QTime shown(match.captured(1).toInt(), match.captured(2).toInt());
        const QTime from(before.time().hour(), before.time().minute());
        return shown >= from && shown <= after.time();
    };

    for (const char* run : {"first run", "after a restart"}) {
        auto served = std::make_unique<ServedBoard>(db.dm());
        ASSERT_TRUE(served->start(&error)) << error.toStdString();
        HeadlessChromium page(boardAddress(served->service.port()), QSize(360, 780));
        ASSERT_TRUE(page.waitFor(QStringLiteral("Number(document.body.dataset.version) > 0"), kShownDeadlineMs));
        const QString shown = page.evaluate(lastScoreLine())->toString();
        EXPECT_TRUE(postedWhenShown(shown)) << run << ": '" << shown.toStdString() << "', posted between "
                                             << before.time().toString().toStdString() << " and "
                                             << after.time().toString().toStdString();
        if (QLatin1String(run) == QLatin1String("first run"))
            saveShot(page, QStringLiteral("web-last-score"));
    }
}

class ChairOnASlowServer : public ServerTest
{
};

// The chair types a card into score entry while the board's reading of the change marker, and score entry's own
// reading of the round's phone state (the round is open to phones, so it reads the scores' marker too), wait on the
// database server, which has stopped answering: the keys are answered while the server is held. Before, the board
// read on the screen's thread, and then score entry read its phones' state there, and the window froze with them.
TEST_F(ChairOnASlowServer, ScoreEntryAnswersItsKeysWhileTheBoardsAndThePhonesReadsWait)
{
    const QString location = databaseOnServer(QStringLiteral("slowboard.gdb"));
    QString error;
    {
        TestDatabase otherMachine(location, server->admin());
        ASSERT_TRUE(buildWebBoardField(otherMachine, &error, 16)) << error.toStdString();
        ASSERT_FALSE(openToPhones(otherMachine.dm(), 1).empty());
    }
    ScreenHarness desk(location, server->admin());
    desk.settings.eventidx = 1; // the field's tournament, the only one
    const quint16 port = serveFromTheStart();
    FakeCurrentTournament current;
    current.state.plyfld = kPf;
    current.state.plyfldno = kPfn;
    current.state.eventIndex = 1;
    current.state.LB_Event = QStringLiteral("Bench Open");
    desk.context().setCurrentTournament(&current);
    const std::unique_ptr<BoardWebService> service = boardWebForProgram(desk.context());
    ASSERT_TRUE(service->running());
    HeadlessChromium page(boardAddress(port), QSize(1280, 900));
    ASSERT_TRUE(page.waitFor(pageHeadedWith(QStringLiteral("Game 2")), kShownDeadlineMs));

    auto& entry = desk.open<scoring::TScorefrm>(0);
    ASSERT_NE(entry.session(), nullptr);
    // Score entry follows the round's phones: the box is ticked once its reads found the round open.
    auto* phones = desk.control<QCheckBox>("PhonesBox");
    ASSERT_TRUE(QTest::qWaitFor([&] { return phones->isChecked(); }, kShownDeadlineMs));
    auto* grid = desk.control<QTableView>("ScoreGrid");
    ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center()));
    auto* holes = desk.control<scoring::EntryGrid>("EntryGrid");
    // Hole 1's box, where the grid lays it out: below the heads, after the name's wide box.
    ASSERT_TRUE(clickOn(holes, QPoint(holes->width() * (178 + 14) / (178 + 18 * 28), holes->height() * 3 / 4)));

    // The server stops answering; whatever happens, it answers again after 20 s, so that a frozen window shows as
    // keys answered too late instead of as a test that never ends.
    HeldServer held(*server, std::chrono::seconds(20));
    // The board and score entry read their markers on their timers meanwhile, and their reads wait on the server.
    QTest::qWait(3 * kChangeMarkerMs);
    const bool typedWhileHeld = typeKeys(holes, QStringLiteral("45")) && held.held();
    const bool shownWhileHeld =
        entry.session()->card().card()[0] == 4 && entry.session()->card().card()[1] == 5 && held.held();
    if (const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !shots.isEmpty())
        entry.window()->grab().save(QDir(shots).filePath(QStringLiteral("score-entry-typed-while-held.png")));
    held.release();
    EXPECT_TRUE(typedWhileHeld) << "the keys were answered only after the server answered again";
    EXPECT_TRUE(shownWhileHeld) << "the holes typed showed only after the server answered again";

    // Once the server answers again, the board goes on following.
    {
        TestDatabase otherMachine(location, server->admin());
        ASSERT_TRUE(postPostingCard(otherMachine.dm(), 11, 1, allOnes(), &error)) << error.toStdString();
    }
    EXPECT_TRUE(page.waitFor(singlesPlaceOf(QStringLiteral("Member 11")) + QStringLiteral(".startsWith('1')"),
                             kShownDeadlineMs));
}

} // namespace
} // namespace pinvale::web
