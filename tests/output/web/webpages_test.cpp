// The board as the web page gets it: the board window's own pages in the cycle's order, as JSON that keeps every
// name as text, and rebuilt only when the change marker says something the board shows moved.
#include "output/web/BoardWebPages.h"
#include "output/web/BoardWebService.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"
#include "core/util/WindowsColour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pinvale::web {
namespace {

using namespace pinvale::test;
using namespace pinvale::test::posting_field;

// Failed parses are recorded as test failures but still return document.object(), which is empty
// for anything that is not a JSON object, so later lookups read empty defaults instead of
// crashing.
QJsonObject parsed(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// The page of the singles game (game 2 of the field).
qsizetype singlesPage(const std::vector<board::BoardPage>& pages)
{
    // A title matches when it ends in " - Game 2" or has " - Game 2 -" inside, so "Open - Game 2"
    // and "Open - Game 2 - Net" count but "Open - Game 20" does not; -1 when no page matches,
    // which callers assert against.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].title.endsWith(QStringLiteral(" - Game 2")) || pages[i].title.contains(QStringLiteral(" - Game 2 -")))
            return static_cast<qsizetype>(i);
    return -1;
}

// Every test starts from the 16-player field with cards posted for players 1, 2, 5 and 9, so some
// rows already carry totals and some do not.
class WebBoardPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildWebBoardField(db, &error, 16)) << error.toStdString();
        for (int id : {1, 2, 5, 9})
            ASSERT_TRUE(postPostingCard(db.dm(), id, 1, postingCard(id, 1), &error)) << error.toStdString();
    }

    // The tournament the web board's choices pick; the change marker and the holes played are read
    // for this key.
    TournamentKey key() const { return webBoardChoices().item.key; }

    TestDatabase db;
};

TEST_F(WebBoardPages, AreTheBoardWindowsOwnPagesInTheOrderOfItsCycle)
{
    // The web's session builds its pages through cyclePages, while the window's session below goes
    // through choose and buildGame, so the test compares two separate routes to the same pages.
    board::BoardSession web(db.dm());
    QString error;
    const auto pages = cyclePages(web, webBoardChoices(), &error);
    ASSERT_TRUE(pages) << error.toStdString();

    // The window's session, choosing the same tournament with the same choices, builds each game the same.
    board::BoardSession window(db.dm());
    board::ChoiceBoxes boxes;
    ASSERT_TRUE(window.choose(webBoardChoices().item, true, boxes, webBoardChoices().page, &error));
    const int games = static_cast<int>(window.games().size());
    ASSERT_GE(games, 4) << "the main event and the three secondary games are ticked";
    // One page per game followed by the money winners, so four games give five pages.
    ASSERT_EQ(static_cast<int>(pages->size()), games + 1) << "the games, then the money winners";
    for (int i = 0; i < games; ++i) {
        const auto page = window.buildGame(i, webBoardChoices().page, &error);
        ASSERT_TRUE(page) << error.toStdString();
        const board::BoardPage& shown = (*pages)[static_cast<std::size_t>(i)];
        EXPECT_EQ(shown.title, page->title);
        ASSERT_EQ(shown.rows.size(), page->rows.size());
        // Rows are compared by their texts only; colours are checked against rowColours in the
        // JSON test.
        for (std::size_t r = 0; r < page->rows.size(); ++r)
            EXPECT_EQ(shown.rows[r].texts, page->rows[r].texts) << "game " << i << " row " << r;
    }
    EXPECT_EQ(pages->back().kind, board::PageKind::MoneyWinners);
    const board::BoardPage money = window.moneyPage();
    ASSERT_EQ(pages->back().rows.size(), money.rows.size());

    WebBoardContent content;
    // Any version number will do here; it must come out unchanged as the JSON's "version".
    content.version = 5;
    content.eventName = web.eventName();
    content.pages = *pages;
    const auto holes = holesPlayed(db.dm(), key(), &error);
    ASSERT_TRUE(holes) << error.toStdString();
    content.holes = *holes;
    const QJsonObject json = parsed(boardJson(content));
    EXPECT_EQ(json.value(QStringLiteral("version")).toInt(), 5);
    EXPECT_EQ(json.value(QStringLiteral("event")).toString(), QStringLiteral("Bench Open"));
    const QJsonArray jsonPages = json.value(QStringLiteral("pages")).toArray();
    ASSERT_EQ(jsonPages.size(), static_cast<qsizetype>(pages->size()));
    const qsizetype at = singlesPage(*pages);
    ASSERT_GE(at, 0);
    const QJsonObject singles = jsonPages.at(at).toObject();
    EXPECT_EQ(singles.value(QStringLiteral("title")).toString(), (*pages)[std::size_t(at)].title);
    const QJsonArray rows = singles.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>((*pages)[std::size_t(at)].rows.size()));
    int finished = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonObject row = rows.at(r).toObject();
        const board::BoardRow& source = (*pages)[std::size_t(at)].rows[static_cast<std::size_t>(r)];
        // The JSON's name cell is the window's text trimmed, so padding in the window's rows never
        // reaches the page.
        EXPECT_EQ(row.value(QStringLiteral("cells")).toArray().at(1).toString(), source.texts[1].trimmed());
        // "F" in a row's "thru" marks a player through all 18 holes.
        if (row.value(QStringLiteral("thru")).toString() == QStringLiteral("F"))
            ++finished;
    }
    EXPECT_EQ(finished, 4) << "the four players with a card are through 18";
}

TEST(WebBoardJson, KeepsNamesAsTextAndTheBoardsColoursAndHoles)
{
    // Markup, both kinds of quote, a backslash, a newline and a closing script tag together; the
    // name must come back from the JSON exactly as written.
    const QString hostile = QStringLiteral("<img src=x onerror=\"alert('x')\"> O'Neil \\ \"Jr\"\n</script>");
    board::BoardPage page;
    page.kind = board::PageKind::Game;
    page.title = QStringLiteral("Open - <b>Gross</b>");
    page.groupRows = 1;
    for (int i = 0; i < 4; ++i) {
        board::BoardRow row;
        row.kind = board::RowKind::Entry;
        // The name cell is padded with spaces that the JSON drops, and the empty third cell is a
        // row with no total.
        row.texts = {QStringLiteral("%1st (70)").arg(i + 1), QStringLiteral("   ") + hostile + QStringLiteral(" "),
                     QString()};
        row.playerId = 10 + i;
        // Only the last row is a DNF, so it alone should get the red text checked at the end.
        row.dnf = i == 3;
        page.rows.push_back(row);
    }
    WebBoardContent content;
    content.pages = {page};
    // Players 10 to 13: 18 holes gives "F", 7 gives "7", 0 gives an empty thru, and player 13 has
    // no entry, which also gives an empty thru.
    content.holes = {{10, 18}, {11, 7}, {12, 0}};
    const QJsonObject json = parsed(boardJson(content));
    const QJsonObject shown = json.value(QStringLiteral("pages")).toArray().at(0).toObject();
    EXPECT_EQ(shown.value(QStringLiteral("title")).toString(), page.title);
    const QJsonArray rows = shown.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 4);
    // The four look colours are passed to board::rowColours, so each row's expected colours come
    // from that function rather than from fixed values.
    const board::BoardColours colours{content.look.panelColour, content.look.altPanelColour,
                                      content.look.fontColour, content.look.altFontColour};
    const std::vector<QString> thru{QStringLiteral("F"), QStringLiteral("7"), QString(), QString()};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const QJsonObject row = rows.at(r).toObject();
        EXPECT_EQ(row.value(QStringLiteral("cells")).toArray().at(1).toString(), hostile);
        EXPECT_EQ(row.value(QStringLiteral("thru")).toString(), thru[static_cast<std::size_t>(r)]);
        const board::RowColours expected = board::rowColours(page, r, colours, false, 0);
        EXPECT_EQ(row.value(QStringLiteral("bg")).toString(), fromWindowsColour(expected.background).name());
        EXPECT_EQ(row.value(QStringLiteral("fg")).toString(), fromWindowsColour(expected.text).name());
    }
    // The one fixed colour in this test, for the DNF row.
    EXPECT_EQ(rows.at(3).toObject().value(QStringLiteral("fg")).toString(), QStringLiteral("#ff0000"))
        << "a row without a total is red";
}

TEST_F(WebBoardPages, TheChangeMarkerMovesWithWhatTheBoardShowsAndOnlyThen)
{
    QString error;
    // Only the first read takes an error pointer; later reads are compared as optionals, so a
    // failed read would also make a comparison fail.
    const auto first = changeMarker(db.dm(), key(), &error);
    ASSERT_TRUE(first) << error.toStdString();
    EXPECT_EQ(changeMarker(db.dm(), key()), first) << "read twice, nothing changed";

    ASSERT_TRUE(postPostingCard(db.dm(), 3, 1, postingCard(3, 1), &error)) << error.toStdString();
    const auto posted = changeMarker(db.dm(), key());
    EXPECT_NE(posted, first) << "a card posted";

    auto corrected = postingCard(3, 1);
    // One hole's strokes go up by one, which is enough to move the marker.
    corrected[4] += 1;
    ASSERT_TRUE(postPostingCard(db.dm(), 3, 1, corrected, &error)) << error.toStdString();
    const auto afterCorrection = changeMarker(db.dm(), key());
    EXPECT_NE(afterCorrection, posted) << "a card corrected";

    // Clearing CUSTOMPAY for game 2 changes only what the board shows, not any score.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 0 WHERE TOURN_NO = 2")));
    EXPECT_NE(changeMarker(db.dm(), key()), afterCorrection) << "a game no longer ticked";

    // Holes stored as they are typed (DUMMY = 1: the card's totals are not worked out) and a handicap changed.
    struct Write
    {
        const char* name;
        const char* set;
    };
    // Each write goes straight to player 5's round-2 gross row with DUMMY = 1, so no totals change
    // and the marker has to see the hole columns themselves. Swapping 5 and 4 on holes 3 and 4
    // keeps the sum, and moving the 5 from hole 8 to hole 9 keeps both the sum and the count, so a
    // marker built from totals or counts alone would miss them.
    const std::vector<Write> writes{
        {"one hole typed", "H_1 = 4, DUMMY = 1"},
        {"the front nine, a part card", "H_2 = 4, H_3 = 5, H_4 = 4, H_5 = 4, H_6 = 4, H_7 = 3, H_8 = 5, H_9 = 0, "
                                        "DUMMY = 1"},
        {"a hole corrected", "H_2 = 5, DUMMY = 1"},
        {"two holes' strokes swapped", "H_3 = 4, H_4 = 5, DUMMY = 1"},
        {"a hole of 0 cleared", "H_9 = NULL, DUMMY = 1"},
        {"a hole moved to the next", "H_8 = NULL, H_9 = 5, DUMMY = 1"},
        {"the handicap", "HDCP = COALESCE(HDCP, 0) + 1"},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        // The marker is read again before each write, so every case is compared with the state
        // just before it and not with the first reading.
        const auto before = changeMarker(db.dm(), key());
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET %1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = 5 "
                                           "AND RNDNO = 2 AND NET = 0")
                                .arg(QLatin1String(write.set)),
                            {kPf, kPfn}));
        EXPECT_NE(changeMarker(db.dm(), key()), before);
    }
}

TEST_F(WebBoardPages, HolesPlayedCountTheCurrentRoundOnly)
{
    QString error;
    // Three holes of round 2 for player 7, written without posting a card.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET H_1 = 4, H_2 = 5, H_3 = 3 WHERE PLYFLD = ? AND "
                                       "PLYFLDNO = ? AND PLYERID = 7 AND RNDNO = 2 AND NET = 0"),
                        {kPf, kPfn}));
    const auto holes = holesPlayed(db.dm(), TournamentKey{kPf, kPfn}, &error);
    ASSERT_TRUE(holes) << error.toStdString();
    EXPECT_EQ(holes->at(7), 3) << "three holes of round 2";
    // count is checked before at, so a player missing from the map reads as 0 instead of looking
    // up an absent key.
    EXPECT_EQ(holes->count(1) ? holes->at(1) : 0, 0) << "round 1's card is no part of round 2";
}

TEST_F(WebBoardPages, TheServiceBuildsTheBoardAgainOnlyWhenTheMarkerMoved)
{
    // The helper owns both the database link and the service; start builds the first board.
    ServedBoard served(db.dm());
    BoardWebService& service = served.service;
    QString error;
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    const quint64 first = service.version();
    // Starting builds a first board, so the version is at least 1 before any refresh.
    ASSERT_GE(first, 1u);
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    // A refresh that finds the marker unchanged keeps the version as it was.
    EXPECT_EQ(service.version(), first) << "nothing moved, nothing built";

    // Eighteen ones make 18 strokes, below any other card in the field, so Member 11 must lead the
    // singles.
    ASSERT_TRUE(postPostingCard(db.dm(), 11, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, &error));
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    EXPECT_EQ(service.version(), first + 1);
    const auto latest = service.latest();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->version, service.version());
    const QJsonObject board = parsed(latest->json);
    qsizetype at = -1;
    const QJsonArray pages = board.value(QStringLiteral("pages")).toArray();
    // The first page whose title has " - Game 2" is taken; the at < 0 check keeps later matches
    // from replacing it.
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (at < 0 && pages.at(i).toObject().value(QStringLiteral("title")).toString().contains(QStringLiteral(" - Game 2")))
            at = i;
    ASSERT_GE(at, 0);
    const QJsonObject leader = pages.at(at).toObject().value(QStringLiteral("rows")).toArray().at(0).toObject();
    EXPECT_EQ(leader.value(QStringLiteral("cells")).toArray().at(1).toString(), QStringLiteral("Member 11"))
        << "eighteen ones lead the singles";
    EXPECT_TRUE(leader.value(QStringLiteral("cells")).toArray().at(0).toString().startsWith(QStringLiteral("1st")));
}

// Served from the start, before any board window opened: the page shows the tournament the editor chose, as the
// board would, and the next one as soon as the editor chooses it.
TEST_F(WebBoardPages, WithoutABoardWindowTheServiceShowsTheTournamentTheEditorChooses)
{
    QString error;
    // A week later, a tournament with nothing ticked for the board.
    ASSERT_TRUE(db.exec(QStringLiteral(
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "NINER, MULT_COURSE, TMCAP_PCENT, TR_OR_RND, QUOTABASE, HDCP_TYP, HDCP_PCT, HDCP_PCT_W, AVG_HDCP, LEAGUE, "
        "POST_SCORES, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT) "
        "SELECT ?, PLYFLDNO, TOURN_NO, 'Winter Cup', GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, NINER, "
        "MULT_COURSE, TMCAP_PCENT, TR_OR_RND, QUOTABASE, HDCP_TYP, HDCP_PCT, HDCP_PCT_W, AVG_HDCP, LEAGUE, "
        "POST_SCORES, R1_COURSE, R2_COURSE, R3_COURSE, R4_COURSE, R1_FORMAT, R2_FORMAT, R3_FORMAT, R4_FORMAT "
        "FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0"),
                        {kPf.addDays(7), kPf, kPfn}));
    // Committed so that the repository's read of the tournaments finds the copied event.
    ASSERT_TRUE(db.dm().commitRetaining(&error)) << error.toStdString();
    const auto items = board::BoardRepository(db.dm()).tournaments(&error);
    ASSERT_TRUE(items) << error.toStdString();
    // Positions start at 1, so the first tournament in the list gives eventidx 1; a missing key
    // fails the test.
    const auto indexOf = [&](const TournamentKey& wanted) {
        const auto found = std::find_if(items->begin(), items->end(),
                                        [&](const board::TournamentItem& item) { return item.key == wanted; });
        EXPECT_NE(found, items->end());
        return static_cast<int>(found - items->begin()) + 1;
    };
    SettingsFields settings;
    settings.eventidx = indexOf(TournamentKey{kPf.addDays(7), kPfn}); // the editor's last choice of yesterday
    BoardWebService service(db.dm(), settings);
    WebServing serving;
    serving.bind = QHostAddress::LocalHost;
    serving.port = 0;
    ASSERT_TRUE(service.start(serving, &error)) << error.toStdString();
    // Titles are joined with '|' so a single contains() covers every page and a failed check
    // prints them all.
    const auto titles = [&service] {
        QStringList list;
        for (const QJsonValue page : parsed(service.latest()->json).value(QStringLiteral("pages")).toArray())
            list << page.toObject().value(QStringLiteral("title")).toString();
        return list.join(u'|');
    };
    EXPECT_FALSE(titles().contains(QStringLiteral(" - Game 2"))) << "nothing ticked there";

    // The service is given no new settings; it picks up the changed eventidx from the same
    // SettingsFields object at its next refresh.
    settings.eventidx = indexOf(key()); // the editor chooses today's tournament
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    EXPECT_TRUE(titles().contains(QStringLiteral(" - Game 2"))) << titles().toStdString();

    // Its games follow the cards as the window's would.
    const quint64 version = service.version();
    ASSERT_TRUE(postPostingCard(db.dm(), 11, 1, postingCard(11, 1), &error)) << error.toStdString();
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    // The card changes the marker for the newly chosen tournament, so the refresh builds the board
    // again.
    EXPECT_GT(service.version(), version);
}

} // namespace
} // namespace pinvale::web
