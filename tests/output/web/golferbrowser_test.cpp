// The board's web page as golfers use it, in a real browser (headless Chromium) on a phone, a tablet and a wall
// screen, over two rounds with players finished, out on the course and not yet started: the figures the program
// computes shown as text, a player's card opened with a tap, a name found and kept pinned on that phone, and a wall
// that turns every page with none left below its edge.
#include "output/board/BoardSettings.h"
#include "tests/output/web/HeadlessChromium.h"
#include "tests/output/web/WebBoardField.h"

#include "core/util/IniSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace pinvale::web {
namespace {

using namespace pinvale::test;

// Far beyond what the page needs to show a board it was sent.
constexpr int kShownMs = 20000;

// The text of a player's row on the page of the game named `game`, cell by cell ("|" between).
QString rowText(const QString& game, const QString& player)
{
    return QStringLiteral(
               "(() => { for (const page of document.querySelectorAll('section.page')) {"
               "  if (page.querySelector('h2').textContent !== '%1') continue;"
               "  for (const row of page.querySelectorAll('tbody tr')) {"
               "    const cells = Array.from(row.querySelectorAll('td'));"
               "    if (cells.length > 1 && cells[1].firstChild && cells[1].firstChild.textContent === '%2')"
               "      return cells.map((cell) => cell.textContent).join('|'); } }"
               "  return ''; })()")
        .arg(game, player);
}

// The entry row a player's entry starts with is his own on a singles game.
QString text(HeadlessChromium& browser, const QString& expression)
{
    return browser.evaluate(expression).value_or(QJsonValue()).toString();
}

// Taps the element `selector` finds after scrolling it to the middle of the screen.
bool tap(HeadlessChromium& browser, const QString& selector)
{
    return browser.tap(selector);
}

void keepPicture(HeadlessChromium& browser, const QString& name, bool fullPage)
{
    // PINVALE_SCREENSHOTS names a folder for the pages to look at.
    const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QFile file(QDir(shots).filePath(name + QStringLiteral(".png")));
    if (file.open(QIODevice::WriteOnly))
        file.write(browser.screenshot(fullPage));
}

class GolfersBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildTwoRoundPlay(db, &error)) << error.toStdString();
        // The club's sign, and the board's shortest page pause for the wall.
        auto ini = openIniSettings();
        ini->setValue(QStringLiteral("board/currency"), QStringLiteral("£"));
        ini->sync();
        board::BoardSettings settings;
        board::BoardSettings asRead;
        settings.pause = board::kMinPause;
        ASSERT_TRUE(board::writeBoardSettings(db.dm(), settings, asRead, &error)) << error.toStdString();
        served = std::make_unique<ServedBoard>(db.dm());
        ASSERT_TRUE(served->start(&error)) << error.toStdString();
        const auto latest = served->service.latest();
        ASSERT_TRUE(latest);
        json = QJsonDocument::fromJson(latest->json).object();
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(served->service.port()); }

    // The start the program computed for a player.
    QString startOf(int player) const
    {
        for (const QJsonValue page : json.value(QStringLiteral("pages")).toArray())
            for (const QJsonValue row : page.toObject().value(QStringLiteral("rows")).toArray())
                if (row.toObject().value(QStringLiteral("player")).toInt() == player
                    && row.toObject().contains(QStringLiteral("start")))
                    return row.toObject().value(QStringLiteral("start")).toString();
        return {};
    }

    TestDatabase db;
    std::unique_ptr<ServedBoard> served;
    QJsonObject json;
};

TEST_F(GolfersBoard, APhoneAndATabletShowTheLiveFiguresATapOpensACardAndAFoundNameStaysPinned)
{
    const QString minus(QChar(0x2212));
    const QString start = startOf(5);
    ASSERT_FALSE(start.isEmpty());
    for (const auto& [name, size] : {std::pair{"phone", QSize(360, 780)}, std::pair{"tablet", QSize(768, 1024)}}) {
        SCOPED_TRACE(name);
        HeadlessChromium browser(address(), size);
        const QString game = QStringLiteral("Game 2");
        ASSERT_TRUE(browser.waitFor(rowText(game, QStringLiteral("Member 3")) + QStringLiteral(".includes('thru 9')"),
                                    kShownMs))
            << "the page never showed the board";
        // Out on the course: his score so far and its figure against par, how far round, no "DNF".
        const QStringList onCourse = text(browser, rowText(game, QStringLiteral("Member 3"))).split(u'|');
        ASSERT_EQ(onCourse.size(), 4);
        EXPECT_TRUE(onCourse[0].contains(u'*')) << "his place so far, marked: " << onCourse[0].toStdString();
        EXPECT_TRUE(onCourse[1].endsWith(QStringLiteral("thru 9")));
        EXPECT_FALSE(onCourse[2].isEmpty());
        EXPECT_TRUE(onCourse[2].contains(u'+') || onCourse[2].contains(minus) || onCourse[2].endsWith(u'E'));
        EXPECT_TRUE(text(browser, rowText(game, QStringLiteral("Member 4"))).contains(QStringLiteral("thru 5")));
        // Not started: his start from the tee sheet; finished: "F", a place, a score and the money with the sign.
        EXPECT_TRUE(text(browser, rowText(game, QStringLiteral("Member 5"))).contains(start));
        const QStringList finished = text(browser, rowText(game, QStringLiteral("Member 1"))).split(u'|');
        ASSERT_EQ(finished.size(), 4);
        EXPECT_TRUE(finished[1].endsWith(QStringLiteral("F")));
        EXPECT_FALSE(text(browser, QStringLiteral("document.body.textContent")).contains(QStringLiteral("DNF")));
        EXPECT_TRUE(browser.evaluate(QStringLiteral("Array.from(document.querySelectorAll('td.money'))"
                                                    ".filter((c) => c.textContent).every((c) => c.textContent.startsWith('£'))"))
                        .value_or(false)
                        .toBool());
        EXPECT_TRUE(browser.evaluate(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth"))
                        .value_or(false)
                        .toBool())
            << "the page is wider than the screen";
        keepPicture(browser, QStringLiteral("golfer-%1-board").arg(name), true);

        // A tap on his row opens his card: pars, strokes with the birdies ringed, strokes received.
        ASSERT_TRUE(tap(browser, QStringLiteral("tr[data-player='3']")));
        ASSERT_TRUE(browser.waitFor(QStringLiteral("!document.getElementById('card').hidden"), kShownMs));
        const QString card = text(browser, QStringLiteral("document.getElementById('card').textContent"));
        EXPECT_TRUE(card.contains(QStringLiteral("Member 3")));
        EXPECT_TRUE(card.contains(QStringLiteral("Received")));
        EXPECT_TRUE(card.contains(QStringLiteral("thru 9")));
        EXPECT_GT(browser.evaluate(QStringLiteral("document.querySelectorAll('#card td.birdie').length"))
                      .value_or(0)
                      .toInt(),
                  0);
        keepPicture(browser, QStringLiteral("golfer-%1-card").arg(name), false);
        ASSERT_TRUE(tap(browser, QStringLiteral("#card button.close")));
        ASSERT_TRUE(browser.waitFor(QStringLiteral("document.getElementById('card').hidden"), kShownMs));

        // A name found and pinned stays pinned on this phone through a reload, kept by the browser, no cookie.
        ASSERT_TRUE(tap(browser, QStringLiteral("#find")));
        browser.type(QStringLiteral("member 6"));
        ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelector('#found button') !== null"), kShownMs));
        ASSERT_TRUE(tap(browser, QStringLiteral("#found button")));
        // He is yet to tee off: his line tells when, from a game of the round in play.
        const QString pinnedShown = QStringLiteral("!document.getElementById('pinned').hidden && "
                                                   "document.getElementById('pinned').textContent.includes('Member 6') && "
                                                   "document.getElementById('pinned').textContent.includes('%1')")
                                        .arg(start);
        ASSERT_TRUE(browser.waitFor(pinnedShown, kShownMs));
        keepPicture(browser, QStringLiteral("golfer-%1-pinned").arg(name), false);
        browser.reload();
        ASSERT_TRUE(browser.waitFor(pinnedShown, kShownMs)) << "the pin was lost on reload";
        EXPECT_TRUE(browser.evaluate(QStringLiteral("document.querySelector('tr[data-player=\"6\"]').classList.contains('pinned')"))
                        .value_or(false)
                        .toBool());
        EXPECT_EQ(text(browser, QStringLiteral("document.cookie")), QString());
    }
}

// Game 2's rows as the page lists them: the player and his place cell's place ("*" ending one held on the course).
QString shownStanding()
{
    return QStringLiteral(
        "(() => { for (const page of document.querySelectorAll('section.page')) {"
        "  if (page.querySelector('h2').textContent !== 'Game 2') continue;"
        "  return Array.from(page.querySelectorAll('tbody tr.entry')).map((row) => {"
        "    const place = row.querySelector('td.place');"
        "    return row.querySelector('td.name .who').textContent + '=' +"
        "      (place.firstChild && place.firstChild.nodeType === 3 ? place.firstChild.textContent : '') +"
        "      (place.querySelector('.mark') ? '*' : ''); }).join(',') }"
        "  return ''; })()");
}

TEST_F(GolfersBoard, WhileTheRoundIsPlayedEveryoneStandsInTheOrderOfHisScoreToParSoFar)
{
    // Worked by hand (WebBoardField.h): a player out on the course leads a finisher here.
    const std::map<int, HandPlace> table = gameTwoByHand(db.dm());
    ASSERT_LT(table.at(4).place, table.at(1).place);
    const QString hand = handStanding(table);
    for (const auto& [name, size] : {std::pair{"phone", QSize(360, 780)}, std::pair{"wall", QSize(1920, 1080)}}) {
        SCOPED_TRACE(name);
        HeadlessChromium browser(address(), size);
        ASSERT_TRUE(browser.waitFor(shownStanding() + QStringLiteral(" !== ''"), kShownMs));
        EXPECT_EQ(text(browser, shownStanding()), hand);
        EXPECT_TRUE(text(browser, QStringLiteral("document.querySelector('section.page .legend') ? "
                                                 "document.querySelector('section.page .legend').textContent : ''"))
                        .contains(QStringLiteral("still on the course")))
            << "the mark is explained";
        keepPicture(browser, QStringLiteral("golfer-%1-live-ranking").arg(name), size.width() < 1200);
    }
}

TEST_F(GolfersBoard, WithoutATeeSheetNoStartIsShownAndAFinishedCardSaysF)
{
    QString error;
    ASSERT_TRUE(db.dm().exec(QStringLiteral("DELETE FROM TEETIME WHERE RNDNO = 2"), {}, &error)) << error.toStdString();
    ASSERT_TRUE(db.dm().commitRenewing(&error)) << error.toStdString();
    ASSERT_TRUE(served->service.refresh(true, &error)) << error.toStdString();
    HeadlessChromium browser(address(), QSize(360, 780));
    ASSERT_TRUE(browser.waitFor(rowText(QStringLiteral("Game 2"), QStringLiteral("Member 3"))
                                    + QStringLiteral(".includes('thru 9')"),
                                kShownMs));
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.querySelectorAll('.badge.start').length")).value_or(-1).toInt(), 0)
        << "a start nobody set: " << text(browser, QStringLiteral("document.querySelector('.badge.start').textContent")).toStdString();
    EXPECT_EQ(text(browser, rowText(QStringLiteral("Game 2"), QStringLiteral("Member 5"))).split(u'|').value(1),
              QStringLiteral("Member 5"));

    // Member 1 played the round out: his card says so, with his net total and the strokes he received.
    ASSERT_TRUE(tap(browser, QStringLiteral("tr[data-player='1']")));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("!document.getElementById('card').hidden"), kShownMs));
    const QString sum = text(browser, QStringLiteral("document.querySelector('#card .card-sum').textContent"));
    EXPECT_TRUE(sum.contains(QStringLiteral(" · F · "))) << sum.toStdString();
    EXPECT_FALSE(sum.contains(QStringLiteral("thru"))) << sum.toStdString();
    EXPECT_TRUE(sum.contains(QStringLiteral("net "))) << sum.toStdString();
    EXPECT_TRUE(sum.contains(QStringLiteral("received"))) << sum.toStdString();
    EXPECT_NE(text(browser, QStringLiteral("Array.from(document.querySelectorAll('#card table.holes tr'))"
                                           ".filter((r) => r.firstChild.textContent === 'Received')"
                                           ".map((r) => r.lastChild.textContent).join('')")),
              QString())
        << "the strokes received are summed";
    keepPicture(browser, QStringLiteral("golfer-phone-finished-card"), false);
}

// A club's long tournament name makes long tabs: on a tablet every game's tab stays in sight, none cut at the edge.
TEST_F(GolfersBoard, OnATabletEveryPagesTabIsInSight)
{
    WebBoardChoices choices = webBoardChoices();
    choices.item.name = QStringLiteral("Pinvale Winter Medal and Stableford");
    served->service.follow(choices, board::BoardLook{});
    HeadlessChromium browser(address(), QSize(768, 1024));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#games a').length >= 5 && "
                                               "document.getElementById('event').textContent.startsWith('Pinvale')"),
                                kShownMs));
    const QString cut = QStringLiteral("Array.from(document.querySelectorAll('#games a'))"
                                       ".filter((a) => a.getBoundingClientRect().right > window.innerWidth"
                                       " || a.getBoundingClientRect().left < 0).map((a) => a.textContent).join(' | ')");
    EXPECT_EQ(text(browser, cut), QString()) << "tabs cut at the edge";
    keepPicture(browser, QStringLiteral("golfer-tablet-tabs"), false);
}

// The rows of every page of a board as served.
int rowCount(const QJsonObject& board)
{
    int rows = 0;
    for (const QJsonValue page : board.value(QStringLiteral("pages")).toArray())
        rows += static_cast<int>(page.toObject().value(QStringLiteral("rows")).toArray().size());
    return rows;
}

// A wall screen being watched (watchWalls): its browser, the name its pictures start with, and what it has shown.
struct WallWatch
{
    HeadlessChromium& browser;
    QString pictures;
    std::set<int> seenPages{};
    std::set<QString> seenRows{};
};

// Watches wall screens side by side until each has turned to each of its `pages` and shown each of their `rows`
// whole, between the column names and the bottom edge, or long after it should have: every look finds one page
// shown, ending above the screen's edge, and nothing to scroll. The screens turn on their own timers, so watching
// them together takes the time of one. False when something was never shown on one of them.
bool watchWalls(std::vector<WallWatch>& walls, int pages, int rows)
{
    for (WallWatch& wall : walls)
        EXPECT_TRUE(wall.browser.waitFor(QStringLiteral("document.body.dataset.wallPage !== undefined"), kShownMs))
            << wall.pictures.toStdString();
    // Every screenful (some twenty rows at the wall's type) at the board's shortest pause, with room to spare.
    const int screens = pages + rows / 15;
    const int deadlineMs = screens * board::kMinPause * 1000 * 3 + kShownMs;
    const QString look = QStringLiteral(
        "JSON.stringify((() => {"
        "  const shown = Array.from(document.querySelectorAll('section.page'))"
        "    .filter((s) => s.getBoundingClientRect().height > 0);"
        "  if (!shown.length) return { count: 0 };"
        "  const box = shown[0].querySelector('.rows').getBoundingClientRect();"
        "  const names = shown[0].querySelector('thead');"
        "  const top = names ? names.getBoundingClientRect().bottom : box.top;"
        "  return { page: Number(document.body.dataset.wallPage), count: shown.length,"
        "    bottom: shown[0].getBoundingClientRect().bottom, height: window.innerHeight,"
        "    scrolls: document.documentElement.scrollHeight > window.innerHeight,"
        "    whole: Array.from(shown[0].querySelectorAll('tbody tr')).map((r, i) => [i, r.getBoundingClientRect()])"
        "      .filter(([i, r]) => r.top >= top - 1 && r.bottom <= box.bottom + 1).map(([i]) => i),"
        // A row in sight but cut by the bottom edge or under the column names.
        "    cut: Array.from(shown[0].querySelectorAll('tbody tr'))"
        "      .filter((r) => getComputedStyle(r).visibility !== 'hidden').map((r) => r.getBoundingClientRect())"
        "      .filter((r) => r.bottom > top + 1 && r.top < box.bottom - 1 && (r.top < top - 1 || r.bottom > box.bottom + 1))"
        "      .length,"
        // A team member shown at the top without his entry's place row above him.
        "    orphan: (() => { const rows = Array.from(shown[0].querySelectorAll('tbody tr'))"
        "      .filter((r) => getComputedStyle(r).visibility !== 'hidden' && r.getBoundingClientRect().top >= top - 1"
        "        && r.getBoundingClientRect().bottom <= box.bottom + 1);"
        "      return rows.length > 0 && rows[0].classList.contains('player'); })() }; })())");
    const auto done = [pages, rows](const WallWatch& wall) {
        return static_cast<int>(wall.seenPages.size()) >= pages && static_cast<int>(wall.seenRows.size()) >= rows;
    };
    QElapsedTimer clock;
    clock.start();
    while (!std::all_of(walls.begin(), walls.end(), done) && clock.elapsed() < deadlineMs) {
        for (WallWatch& wall : walls) {
            if (done(wall))
                continue;
            const std::string name = wall.pictures.toStdString();
            const QJsonObject shown = QJsonDocument::fromJson(text(wall.browser, look).toUtf8()).object();
            const int page = shown.value(QStringLiteral("page")).toInt();
            if (wall.seenPages.insert(page).second)
                keepPicture(wall.browser, wall.pictures + QString::number(page), false);
            for (const QJsonValue row : shown.value(QStringLiteral("whole")).toArray())
                wall.seenRows.insert(QStringLiteral("%1:%2").arg(page).arg(row.toInt()));
            EXPECT_EQ(shown.value(QStringLiteral("count")).toInt(), 1) << name << ": one page at a time";
            EXPECT_LE(shown.value(QStringLiteral("bottom")).toDouble(), shown.value(QStringLiteral("height")).toDouble())
                << name << ": page " << page << " runs below the edge";
            EXPECT_FALSE(shown.value(QStringLiteral("scrolls")).toBool()) << name;
            EXPECT_EQ(shown.value(QStringLiteral("cut")).toInt(), 0) << name << ": page " << page << " shows a row cut";
            EXPECT_FALSE(shown.value(QStringLiteral("orphan")).toBool())
                << name << ": page " << page << " starts with a team member without his place";
        }
        HeadlessChromium::spin(250);
    }
    for (const WallWatch& wall : walls) {
        EXPECT_EQ(static_cast<int>(wall.seenPages.size()), pages)
            << wall.pictures.toStdString() << ": the wall never showed some pages";
        EXPECT_EQ(static_cast<int>(wall.seenRows.size()), rows)
            << wall.pictures.toStdString() << ": some rows were never shown whole";
    }
    return std::all_of(walls.begin(), walls.end(), done);
}

TEST_F(GolfersBoard, AWallScreenTurnsEveryPageOnTheBoardsPauseWithNoneBelowItsEdge)
{
    const int pages = static_cast<int>(json.value(QStringLiteral("pages")).toArray().size());
    ASSERT_GE(pages, 3);
    HeadlessChromium browser(address(), QSize(1920, 1080));
    std::vector<WallWatch> walls{{browser, QStringLiteral("golfer-wall-page")}};
    EXPECT_TRUE(watchWalls(walls, pages, rowCount(json)));
}

TEST(WallScreen, ShowsGamesLongerThanTheScreenAScreenfulAtATime)
{
    using namespace posting_field;
    TestDatabase db;
    QString error;
    ASSERT_TRUE(buildWebBoardField(db, &error, 48, 2)) << error.toStdString();
    for (int id = 1; id <= 48; ++id)
        ASSERT_TRUE(postPostingCard(db.dm(), id, 1, postingCard(id, 1), &error)) << error.toStdString();
    board::BoardSettings settings;
    board::BoardSettings asRead;
    settings.pause = board::kMinPause;
    ASSERT_TRUE(board::writeBoardSettings(db.dm(), settings, asRead, &error)) << error.toStdString();
    ServedBoard served(db.dm());
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(served.service.latest()->json).object();
    const int pages = static_cast<int>(json.value(QStringLiteral("pages")).toArray().size());
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(served.service.port());
    HeadlessChromium wide(address, QSize(1920, 1080));
    HeadlessChromium narrow(address, QSize(1366, 768));
    std::vector<WallWatch> walls{{wide, QStringLiteral("wall-1920-long-page")},
                                 {narrow, QStringLiteral("wall-1366-long-page")}};
    EXPECT_TRUE(watchWalls(walls, pages, rowCount(json)));
}

} // namespace
} // namespace pinvale::web
