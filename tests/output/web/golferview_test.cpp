// What a golfer reads on the board's web page, from the program's own ranking and scoring: scores against par, a
// player's score so far and how far round he is, his start before he tees off, his move since the round before,
// his card hole by hole, games named plainly, amounts with the club's sign and the skins pages' columns named.
#include "output/web/BoardWebPages.h"
#include "output/web/BoardWebService.h"
#include "output/web/GolferTexts.h"
#include "output/web/LiveRanking.h"
#include "tests/output/web/WebBoardField.h"

#include "core/database/SettingsRow.h"
#include "scoring/results/GameCode.h"
#include "teesheet/TeeSheetSession.h"
#include "core/util/TimeOfDay.h"
#include "scoring/results/ResultsSession.h"

#include <QSqlRecord>
#include <QTime>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale::web {
namespace {

using namespace pinvale::test;
using namespace pinvale::test::posting_field;

TEST(GolferTexts, ReadAsALiveLeaderboardReads)
{
    // Negative figures are expected with the character held in `minus`, not an ASCII hyphen, so a
    // plain "-3" would fail. Zero is written E and positive figures carry a plus.
    const QString minus(QChar(0x2212));
    const std::vector<std::pair<int, QString>> toPar{{0, QStringLiteral("E")}, {-3, minus + QStringLiteral("3")},
                                                     {2, QStringLiteral("+2")}, {-12, minus + QStringLiteral("12")}};
    for (const auto& [relative, text] : toPar)
        EXPECT_EQ(toParText(relative), text) << relative;

    // A rise is the count after one arrow character and a fall is the count after another.
    // movementText(0) gives an empty string, so an entry that has not moved shows nothing.
    EXPECT_EQ(movementText(2), QString(QChar(0x25B2)) + QStringLiteral("2"));
    EXPECT_EQ(movementText(-1), QString(QChar(0x25BC)) + QStringLiteral("1"));
    EXPECT_EQ(movementText(0), QString());

    // Two or more under par all read eagle, so a hole in one on a par 4 (1 against 4) is an eagle.
    // Three over (7 on a 4) still reads double. No strokes, zero strokes or a zero par give no
    // mark at all.
    const std::vector<std::tuple<std::optional<int>, int, QString>> marks{
        {2, 4, QStringLiteral("eagle")}, {1, 4, QStringLiteral("eagle")}, {3, 4, QStringLiteral("birdie")},
        {4, 4, QStringLiteral("par")},   {5, 4, QStringLiteral("bogey")}, {7, 4, QStringLiteral("double")},
        {std::nullopt, 4, QString()},    {0, 4, QString()},               {4, 0, QString()}};
    for (const auto& [strokes, par, mark] : marks)
        EXPECT_EQ(holeMark(strokes, par), mark) << strokes.value_or(-1) << " on a par " << par;

    // placeParts splits a place text at its bracketed score and trims spaces, so " T3 (72)" gives
    // T3 and 72. Both parts come back empty when no place stands before the bracket, as in (DNF)
    // or (MC), and when the place is only dashes, even with a score in brackets.
    const std::vector<std::tuple<QString, QString, QString>> places{
        {QStringLiteral("1st (70)"), QStringLiteral("1st"), QStringLiteral("70")},
        {QStringLiteral(" T3 (72)"), QStringLiteral("T3"), QStringLiteral("72")},
        {QStringLiteral("12th (+4)"), QStringLiteral("12th"), QStringLiteral("+4")},
        {QStringLiteral("2nd (E)"), QStringLiteral("2nd"), QStringLiteral("E")},
        {QStringLiteral("(DNF)"), QString(), QString()},
        {QStringLiteral("(MC)"), QString(), QString()},
        {QStringLiteral("------- (70)"), QString(), QString()}};
    for (const auto& [text, place, score] : places) {
        const PlaceParts parts = placeParts(text);
        EXPECT_EQ(parts.place, place) << text.toStdString();
        EXPECT_EQ(parts.score, score) << text.toStdString();
    }
}

TEST(GolferTexts, NameGamesPlainly)
{
    // Only the slots a case reads are filled; every other slot stays an empty QString.
    std::array<QString, 9> games;
    games[0] = QStringLiteral("Four Ball");
    games[2] = QStringLiteral("Singles");
    std::array<QString, 16> flights;
    // The expectations show a flight's name tidied, so "A - Flight" becomes "A Flight". The third
    // flight, whose slot is left empty, falls back to "Flight C".
    flights[0] = QStringLiteral("A - Flight");
    flights[1] = QStringLiteral("Seniors");
    const QString dash = QStringLiteral(" — ");
    // Each case pairs a game code and the event's round count with the plain name expected on the
    // web page.
    struct Case
    {
        int code;
        int rounds;
        QString plain;
    };
    // With one round, no round is named. With two rounds, the expected texts say Round 1, Round 2
    // or Rounds 1–2. The bare codes 2 and 252 both take their game name from games[2].
    const std::vector<Case> cases{
        {results::encodeGameCode(1, 0, 931), 1, QStringLiteral("A Flight") + dash + QStringLiteral("Net")},
        {results::encodeGameCode(1, 0, 911), 2,
         QStringLiteral("A Flight") + dash + QStringLiteral("Gross") + dash + QStringLiteral("Round 1")},
        {results::encodeGameCode(2, 0, 942), 2,
         QStringLiteral("Seniors") + dash + QStringLiteral("Net") + dash + QStringLiteral("Rounds 1–2")},
        {results::encodeGameCode(3, 0, 911), 1, QStringLiteral("Flight C") + dash + QStringLiteral("Gross")},
        {2, 2, QStringLiteral("Singles")},
        {results::encodeGameCode(0, 1, 0), 1, QStringLiteral("Four Ball") + dash + QStringLiteral("Front 9")},
        {252, 2, QStringLiteral("Singles") + dash + QStringLiteral("Round 2")}};
    for (const Case& c : cases) {
        results::GameRow row;
        row.code = c.code;
        // row.name is filled with the name Results itself gives, and plainGameName turns it into
        // the plain one. The failure message prints that source name.
        row.name = results::GameName(c.code, games, flights);
        EXPECT_EQ(plainGameName(row, games, flights, c.rounds), c.plain) << row.name.toStdString();
    }
}

// The club's currency sign from the ini wins; otherwise the locale's sign is used.
TEST(GolferTexts, TheCurrencySignIsTheClubsOrElseTheLocales)
{
    // A fresh temporary folder gives an ini file with no board/currency key, so the first two
    // checks fall back to the locale's currency sign.
    QTemporaryDir folder;
    QSettings ini(folder.filePath(QStringLiteral("pinvale.ini")), QSettings::IniFormat);
    EXPECT_EQ(boardCurrency(ini, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("$"));
    EXPECT_EQ(boardCurrency(ini, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("€"));
    // A value set in the ini wins over the locale and is trimmed of its spaces.
    ini.setValue(QStringLiteral("board/currency"), QStringLiteral(" £ "));
    EXPECT_EQ(boardCurrency(ini, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("£"));
    // moneyWithSign trims the amount before putting the sign in front. An amount made only of
    // blanks yields an empty string, not a bare sign.
    EXPECT_EQ(moneyWithSign(QStringLiteral("  500.00"), QStringLiteral("£")), QStringLiteral("£500.00"));
    EXPECT_EQ(moneyWithSign(QStringLiteral("  "), QStringLiteral("£")), QString());
}

// Parses a board's JSON and returns its top-level object. A parse error fails the calling test but
// the helper still returns, with an empty object when nothing parsed.
QJsonObject boardObject(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A skins page named plainly, its winning scores saying whether they are net, and the skins of a round still out on
// the course marked as so far; a team skins page named by its game alone.
TEST(GolferJson, SkinsSayNetScoresAndSkinsOfARoundStillPlayed)
{
    // Heading rows carry the round and the gross or net count. Each row after a heading is a
    // winning hole, its winner and the score. The spaces around the texts are part of the input
    // that the board must trim.
    board::BoardPage skins;
    skins.kind = board::PageKind::Skins;
    skins.title = QStringLiteral("Winter Medal - Indiv. Skins");
    skins.rows.push_back(board::textRow(QStringLiteral("Rnd 1 "), QStringLiteral(" GROSS Skins = 1"),
                                        QStringLiteral(" 25.00"), board::RowKind::Heading));
    skins.rows.push_back(board::textRow(QStringLiteral("  #7   "), QStringLiteral("  Member 3"), QStringLiteral("   2")));
    skins.rows.push_back(board::textRow(QStringLiteral("Rnd 1 "), QStringLiteral(" NET Skins = 1"),
                                        QStringLiteral(" 25.00"), board::RowKind::Heading));
    skins.rows.push_back(board::textRow(QStringLiteral("  #3   "), QStringLiteral("  Member 4"), QStringLiteral("   0")));
    // The team page starts as a copy of the individual page; its kind, title and rows are then
    // replaced.
    board::BoardPage team = skins;
    team.kind = board::PageKind::TeamSkins;
    team.title = QStringLiteral("Winter Medal - Best Ball - Team Skins");
    team.rows = {board::textRow(QStringLiteral("Rnd 1 "), QStringLiteral(" Best Ball = 0"), {}, board::RowKind::Heading)};
    // The same pages are built once for a 9-hole card and once for an 18-hole card, so the
    // provisional flag must follow the holes played: set at 9, clear at 18.
    for (const int holes : {9, 18}) {
        SCOPED_TRACE(holes);
        WebBoardContent content;
        content.eventName = QStringLiteral("Winter Medal");
        content.pages = {skins, team};
        LiveRound live;
        live.round = 1;
        PlayerCard card;
        card.name = QStringLiteral("Member 3");
        // Player 3 gets a four on each hole up to `holes`; his other holes stay as PlayerCard
        // leaves them.
        for (int h = 0; h < holes; ++h)
            card.strokes[std::size_t(h)] = 4;
        live.cards[3] = card;
        content.live = live;
        const QJsonArray pages = boardObject(boardJson(content)).value(QStringLiteral("pages")).toArray();
        const QJsonObject page = pages.at(0).toObject();
        // The event name prefix and the Indiv. part are dropped from the title, leaving Skins. The
        // team page keeps its game name, joined by a dash to Team Skins.
        EXPECT_EQ(page.value(QStringLiteral("name")).toString(), QStringLiteral("Skins"));
        EXPECT_EQ(pages.at(1).toObject().value(QStringLiteral("name")).toString(),
                  QString::fromUtf8("Best Ball — Team Skins"));
        const QJsonArray rows = page.value(QStringLiteral("rows")).toArray();
        // A row's score takes gross or net from the heading above it: row 1 follows the GROSS
        // heading and row 3 follows the NET one.
        EXPECT_EQ(rows.at(1).toObject().value(QStringLiteral("score")).toString(), QStringLiteral("gross 2"));
        EXPECT_EQ(rows.at(3).toObject().value(QStringLiteral("score")).toString(), QStringLiteral("net 0"));
        for (const QJsonValue row : rows)
            EXPECT_EQ(row.toObject().value(QStringLiteral("provisional")).toBool(), holes < 18)
                << "a skin won while the round is out on the course may still be tied";
    }
}

// A skins page gets named columns, and only its amounts get the sign. A game page's entry gets its
// place, score and money split apart.
TEST(GolferJson, NamesTheSkinsColumnsAndPutsTheSignBeforeAmountsOnly)
{
    board::BoardPage skins;
    skins.kind = board::PageKind::Skins;
    skins.title = QStringLiteral("Open - Indiv. Skins");
    skins.rows.push_back(board::textRow(QStringLiteral("Rnd 1 "), QStringLiteral(" GROSS Skins = 2"),
                                        QStringLiteral(" 25.00"), board::RowKind::Heading));
    skins.rows.push_back(board::textRow(QStringLiteral("  #7   "), QStringLiteral("  Member 3"), QStringLiteral("   2")));
    board::BoardPage game;
    game.kind = board::PageKind::Game;
    game.title = QStringLiteral("Open - Game 2");
    // A game entry's place text holds its score in brackets; the board is expected to split it
    // into separate place and score fields.
    board::BoardRow entry = board::textRow(QStringLiteral("1st (70)"), QStringLiteral("   Member 3 "),
                                           QStringLiteral(" 500.00"), board::RowKind::Entry);
    entry.playerId = 3;
    entry.entryId = 3;
    game.rows.push_back(entry);
    WebBoardContent content;
    content.pages = {skins, game};
    content.currency = QStringLiteral("£");
    const QJsonArray pages = boardObject(boardJson(content)).value(QStringLiteral("pages")).toArray();
    const QJsonObject skinsPage = pages.at(0).toObject();
    // A skins page is expected to carry these three fixed column names.
    EXPECT_EQ(skinsPage.value(QStringLiteral("columns")).toArray(),
              (QJsonArray{QStringLiteral("Hole"), QStringLiteral("Skin won by"), QStringLiteral("Winning score")}));
    const QJsonArray skinRows = skinsPage.value(QStringLiteral("rows")).toArray();
    // The heading's pot of 25.00 is money, so it gets the club's sign and a note that it is paid
    // per skin. The winning row's 2 is a score and gets no money field.
    EXPECT_EQ(skinRows.at(0).toObject().value(QStringLiteral("money")).toString(), QStringLiteral("£25.00"));
    EXPECT_EQ(skinRows.at(0).toObject().value(QStringLiteral("moneyNote")).toString(), QStringLiteral("a skin"));
    EXPECT_FALSE(skinRows.at(1).toObject().contains(QStringLiteral("money"))) << "a skin's score is no money";
    EXPECT_EQ(skinRows.at(1).toObject().value(QStringLiteral("score")).toString(), QStringLiteral("gross 2"));
    const QJsonObject gameRow = pages.at(1).toObject().value(QStringLiteral("rows")).toArray().at(0).toObject();
    EXPECT_EQ(gameRow.value(QStringLiteral("money")).toString(), QStringLiteral("£500.00"));
    EXPECT_EQ(gameRow.value(QStringLiteral("place")).toString(), QStringLiteral("1st"));
    EXPECT_EQ(gameRow.value(QStringLiteral("score")).toString(), QStringLiteral("70"));
}

// Adds the first `holes` strokes of an 18-hole card; `holes` must lie between 0 and 18.
int sum(const std::array<int, 18>& card, int holes)
{
    int total = 0;
    for (int h = 0; h < holes; ++h)
        total += card[std::size_t(h)];
    return total;
}

// Sums strokes over par against kPar for the first `holes` holes. For example, 4, 3, 5 on three
// par 4s gives 0 − 1 + 1 = 0.
int overPar(const std::array<int, 18>& card, int holes)
{
    int over = 0;
    for (int h = 0; h < holes; ++h)
        over += card[std::size_t(h)] - kPar[std::size_t(h)];
    return over;
}

// Each test gets a fresh database holding the two-round event that buildTwoRoundPlay builds. The
// ASSERT in SetUp stops the test when that build fails.
class TwoRoundEvent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(buildTwoRoundPlay(db, &error)) << error.toStdString();
    }

    // Starts a new served board over the fixture's database and returns the latest board it
    // published, parsed, or an empty object when it has none. Each call reads the database as it
    // stands at that moment.
    QJsonObject board()
    {
        ServedBoard served(db.dm());
        QString error;
        EXPECT_TRUE(served.start(&error)) << error.toStdString();
        const auto latest = served.service.latest();
        return latest ? boardObject(latest->json) : QJsonObject();
    }

    // Owns the test database. dm() gives the handle that the board, Results and the tee sheet all
    // read.
    TestDatabase db;
};

// The page of a game on the board, by its plain name.
QJsonObject pageNamed(const QJsonObject& board, const QString& name)
{
    // The first page whose name matches is returned. With no match, the test is failed and an
    // empty object is returned.
    for (const QJsonValue page : board.value(QStringLiteral("pages")).toArray())
        if (page.toObject().value(QStringLiteral("name")).toString() == name)
            return page.toObject();
    ADD_FAILURE() << "no page " << name.toStdString();
    return {};
}

// The row of a player on a page, and the entry row his entry starts with.
std::pair<QJsonObject, QJsonObject> rowOf(const QJsonObject& page, int player)
{
    // Holds the last entry row seen before the player's row, so a player row below its entry row
    // gets that entry. When an entry row itself carries the player, that row is returned as both
    // halves.
    QJsonObject entry;
    for (const QJsonValue value : page.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("kind")).toString() == QStringLiteral("entry"))
            entry = row;
        if (row.value(QStringLiteral("player")).toInt() == player)
            return {row, entry};
    }
    ADD_FAILURE() << "no row of player " << player;
    return {};
}

// Reads one of the event's games by its code. A failed read fails the test and yields a default
// GameRow.
results::GameRow gameRow(TDM& dm, int code)
{
    QString error;
    const auto row = results::readGame(dm, TournamentKey{kPf, kPfn}, code, &error);
    EXPECT_TRUE(row) << error.toStdString();
    return row.value_or(results::GameRow{});
}

// The entries of a game as Results ranks them, in strokes or against par, by their first player.
std::map<int, results::TTObj> ranked(TDM& dm, int code, bool parRelative)
{
    // leaderBoard makes Results rank as it does for a leaderboard. parRelative switches the totals
    // from strokes to strokes against par.
    results::RankingChoices choices;
    choices.parRelative = parRelative;
    choices.leaderBoard = true;
    QString error;
    const auto entries = results::rankGame(dm, TournamentKey{kPf, kPfn}, gameRow(dm, code), {}, choices, &error);
    EXPECT_TRUE(entries) << error.toStdString();
    std::map<int, results::TTObj> byEntry;
    // Entries without players are skipped. If two entries share a first player, the later one is
    // the one left in the map.
    for (const results::TTObj& entry : entries.value_or(std::vector<results::TTObj>{}))
        if (!entry.pid.empty())
            byEntry[entry.pid.front()] = entry;
    return byEntry;
}

// While a round is out on the course, the board ranks every entry by score to par so far.
TEST_F(TwoRoundEvent, WhileTheRoundIsPlayedEveryoneIsRankedByScoreToParSoFar)
{
    // gameTwoByHand holds the places worked out by hand for players 1 to 4 of game 2.
    const std::map<int, HandPlace> hand = gameTwoByHand(db.dm());
    // The field is made so that a player out on the course leads a finisher: the board must not keep him last.
    ASSERT_LT(hand.at(4).place, hand.at(1).place);
    // The expected order is players 1 to 4 by their hand place, then 5 to 8, who have not started,
    // in id order. Ties keep player order because the stable sort runs over the id-ordered map.
    std::vector<int> handOrder;
    for (const auto& [player, place] : hand)
        handOrder.push_back(player);
    std::stable_sort(handOrder.begin(), handOrder.end(),
                     [&](int a, int b) { return hand.at(a).place < hand.at(b).place; });
    for (int player = 5; player <= 8; ++player)
        handOrder.push_back(player);

    // Only entry rows are compared; heading rows and other kinds are passed over.
    const QJsonObject singles = pageNamed(board(), QStringLiteral("Game 2"));
    std::vector<int> shownOrder;
    for (const QJsonValue value : singles.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("kind")).toString() != QStringLiteral("entry"))
            continue;
        const int player = row.value(QStringLiteral("player")).toInt();
        shownOrder.push_back(player);
        SCOPED_TRACE(player);
        // Players 5 to 8 must show an empty place and no provisional key at all, not merely a
        // false one.
        if (player >= 5) {
            EXPECT_EQ(row.value(QStringLiteral("place")).toString(), QString()) << "not started: no place";
            EXPECT_FALSE(row.contains(QStringLiteral("provisional")));
            continue;
        }
        EXPECT_EQ(row.value(QStringLiteral("place")).toString(), handPlaceText(hand, player));
        EXPECT_EQ(row.value(QStringLiteral("toPar")).toString(), toParText(hand.at(player).toPar));
        EXPECT_EQ(row.value(QStringLiteral("provisional")).toBool(), hand.at(player).provisional);
    }
    EXPECT_EQ(shownOrder, handOrder);
}

// The rule of equal scores as the board's ranking has it, over finished entries (f) and entries out on the course
// (o): none (equal scores share), "all ties" (a place each, while the game pays places), "last place tie" (shared
// within the paid places, a place each beyond them). Removed entries (r) rank by their score holding no place; an
// entry without a figure goes last. Each case worked by hand.
TEST(LiveStanding, RanksByScoreToParSoFarUnderTheGamesTieRule)
{
    // Each case gives the entries in the game's own order, the tie rule and the number of paid
    // places, followed by the order and place texts expected.
    struct Case
    {
        const char* name;
        std::vector<LiveEntry> entries; // the game's own order
        results::TieRule rule;
        int paid;
        std::vector<int> order;
        std::vector<QString> places; // in `order`, "" for none, "*" ending one still on the course
    };
    // These helpers fill LiveEntry as id, score to par, whether on the course, and whether
    // removed. `none` has no score, so it must come last.
    const auto f = [](int id, int toPar) { return LiveEntry{id, toPar, false, false}; };
    const auto o = [](int id, int toPar) { return LiveEntry{id, toPar, true, false}; };
    const auto r = [](int id, int toPar) { return LiveEntry{id, toPar, false, true}; };
    const LiveEntry none{9, std::nullopt, false, false};
    // In the first case, sorting by score gives 3 (−8), 5 (−1), 4 (2), 6 (5), 1 (13), 2 (15), then
    // 9 without a figure. Players 3 to 6 are on the course, so their places end in *. Under last
    // place tie with 2 paid, players 1 and 2 share T1, while 5, 3 and 4 on 3 take 3rd, 4th and
    // 5th. A removed entry on 0 sorts first but holds no place, so player 1 is 1st.
    const std::vector<Case> cases{
        {"a player on the course above a finisher", {f(1, 13), f(2, 15), o(3, -8), o(4, 2), o(5, -1), o(6, 5), none},
         results::TieRule::None, 3, {3, 5, 4, 6, 1, 2, 9},
         {"1st*", "2nd*", "3rd*", "4th*", "5th", "6th", ""}},
        {"equal scores share, a finisher listed first", {o(1, 2), f(2, 2), f(3, 4), o(4, 4), o(5, 4)},
         results::TieRule::None, 3, {2, 1, 3, 4, 5}, {"T1", "T1*", "T3", "T3*", "T3*"}},
        {"all ties: a place each while places are paid", {o(1, 2), f(2, 2), f(3, 4)}, results::TieRule::AllTies, 3,
         {2, 1, 3}, {"1st", "2nd*", "3rd"}},
        {"all ties without paid places shares", {o(1, 2), f(2, 2), f(3, 4)}, results::TieRule::AllTies, 0,
         {2, 1, 3}, {"T1", "T1*", "3rd"}},
        {"last place tie: shared within the paid places only", {f(1, 1), f(2, 1), o(3, 3), o(4, 3), f(5, 3)},
         results::TieRule::LastPlaceTie, 2, {1, 2, 5, 3, 4}, {"T1", "T1", "3rd", "4th*", "5th*"}},
        {"a removed entry holds no place", {f(1, 1), r(2, 0), o(3, 2)}, results::TieRule::None, 3, {2, 1, 3},
         {"", "1st", "2nd*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LiveStanding standing = liveStanding(c.entries, c.rule, c.paid);
        EXPECT_EQ(standing.order, c.order);
        std::vector<QString> places;
        // Each id's place is read, with * added when it is provisional; an id with no place gives
        // an empty string. Both lists are then compared whole.
        for (const int id : standing.order) {
            const auto found = standing.places.find(id);
            places.push_back(found == standing.places.end()
                                 ? QString()
                                 : found->second.text + (found->second.provisional ? QStringLiteral("*") : QString()));
        }
        EXPECT_EQ(places, c.places);
    }
}

// Finished players must show the totals Results gives.
TEST_F(TwoRoundEvent, AFinishedEntryShowsResultsTotalAndItAgainstPar)
{
    const QJsonObject json = board();
    // Game 2 is ranked twice, once in strokes and once against par, to give the two totals a
    // finished entry should show.
    const auto strokes = ranked(db.dm(), 2, false);
    const auto againstPar = ranked(db.dm(), 2, true);
    const QJsonObject singles = pageNamed(json, QStringLiteral("Game 2"));
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        const auto [row, entry] = rowOf(singles, player);
        EXPECT_EQ(entry.value(QStringLiteral("score")).toString(), QString::number(strokes.at(player).total));
        EXPECT_EQ(entry.value(QStringLiteral("toPar")).toString(),
                  toParText(againstPar.at(player).total));
        // A finished player's thru reads F, and his entry carries no onCourse key.
        EXPECT_EQ(row.value(QStringLiteral("thru")).toString(), QStringLiteral("F"));
        EXPECT_FALSE(entry.contains(QStringLiteral("onCourse")));
    }
}

// A player still on the course shows his running score and how many holes he has played.
TEST_F(TwoRoundEvent, APlayerOnTheCourseShowsHisScoreSoFarAndHowFarRound)
{
    const QJsonObject json = board();
    const QJsonObject singles = pageNamed(json, QStringLiteral("Game 2"));
    // Code 251's ranking supplies the round-one totals that the running score builds on.
    const auto roundOne = ranked(db.dm(), 251, false);
    const auto roundOneToPar = ranked(db.dm(), 251, true);
    // Player 3 has played 9 holes of round 2, and player 4 has played 5.
    for (const auto& [player, holes] : {std::pair{3, 9}, std::pair{4, 5}}) {
        SCOPED_TRACE(player);
        const auto [row, entry] = rowOf(singles, player);
        EXPECT_EQ(row.value(QStringLiteral("thru")).toString(), QString::number(holes));
        EXPECT_TRUE(entry.value(QStringLiteral("onCourse")).toBool());
        EXPECT_TRUE(entry.value(QStringLiteral("provisional")).toBool()) << "his place is the place so far";
        EXPECT_FALSE(entry.contains(QStringLiteral("dnf"))) << "out on the course is no missing card";
        // The board window's own text for him says the same.
        EXPECT_EQ(entry.value(QStringLiteral("cells")).toArray().at(0).toString(), QStringLiteral("thru %1").arg(holes));
        // Round 1's total as Results ranks it, and the holes of round 2 so far.
        const auto card = postingCard(player, 2);
        // For example, a round-one total of 72 plus nine fours would read 108.
        EXPECT_EQ(entry.value(QStringLiteral("score")).toString(),
                  QString::number(roundOne.at(player).total + sum(card, holes)));
        EXPECT_EQ(entry.value(QStringLiteral("toPar")).toString(),
                  toParText(roundOneToPar.at(player).total + overPar(card, holes)));
    }
}

// A player who has not started shows his start time from the tee sheet.
TEST_F(TwoRoundEvent, APlayerNotStartedShowsHisStartFromTheTeeSheet)
{
    const QJsonObject json = board();
    // The round 2 tee sheet of the same event is opened to read its tee times independently of the
    // board.
    teesheet::TeeSheetShape shape;
    shape.key = TournamentKey{kPf, kPfn};
    shape.rounds = 2;
    shape.playersPerTeam = 4;
    teesheet::TeeSheetSession sheet(db.dm(), shape);
    QString error;
    ASSERT_TRUE(sheet.openRound(2, &error)) << error.toStdString();
    std::map<int, QString> times;
    // Tee times are keyed by team number, in the text timeOfDayText makes, which the board's start
    // field must match.
    for (const teesheet::PairingTeam& team : sheet.tree().teams())
        times[team.record.team_no] = timeOfDayText(team.record.time);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NE(times[1], times[2]) << "the teams tee off one after the other";
    const QJsonObject singles = pageNamed(json, QStringLiteral("Game 2"));
    // Players 5 to 8 make up team 2 here, so they must show team 2's time as their start and no
    // thru.
    for (int player = 5; player <= 8; ++player) {
        SCOPED_TRACE(player);
        const auto [row, entry] = rowOf(singles, player);
        EXPECT_FALSE(row.contains(QStringLiteral("thru")));
        EXPECT_EQ(row.value(QStringLiteral("start")).toString(), times[2]) << "the second team's slot";
        EXPECT_FALSE(entry.contains(QStringLiteral("dnf"))) << "yet to tee off is no missing card";
    }
    EXPECT_FALSE(rowOf(singles, 3).first.contains(QStringLiteral("start"))) << "he has teed off";
}

// Without tee times for the round, no row may show a start.
TEST_F(TwoRoundEvent, WithoutATeeSheetForTheRoundNoStartIsShown)
{
    // Removing round 2's tee times for the event, and committing before the board starts, leaves
    // the board nothing to take a start from.
    ASSERT_TRUE(db.dm().exec(QStringLiteral("DELETE FROM TEETIME WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 2"),
                             {kPf, kPfn}));
    ASSERT_TRUE(db.dm().commitRenewing());
    const QJsonObject json = board();
    for (const QJsonValue page : json.value(QStringLiteral("pages")).toArray())
        for (const QJsonValue row : page.toObject().value(QStringLiteral("rows")).toArray())
            EXPECT_FALSE(row.toObject().contains(QStringLiteral("start")))
                << row.toObject().value(QStringLiteral("start")).toString().toStdString() << " was set by nobody";
}

// The blank team a round robin adds to fill its groups (a team whose players have no name) is no entry: no row of
// any game, no card.
TEST_F(TwoRoundEvent, ABlankTeamIsNoEntry)
{
    // Blank names for players 5 to 8 make their team the filler team. The commit makes the change
    // visible before the board is built.
    ASSERT_TRUE(db.dm().exec(QStringLiteral("UPDATE SCORES SET ZNAME = '' WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                            "AND PLYERID BETWEEN 5 AND 8"),
                             {kPf, kPfn}));
    ASSERT_TRUE(db.dm().commitRenewing());
    const QJsonObject json = board();
    int rows = 0;
    for (const QJsonValue page : json.value(QStringLiteral("pages")).toArray()) {
        // Only game pages are checked; skins pages and other kinds are passed over.
        if (page.toObject().value(QStringLiteral("kind")).toString() != QStringLiteral("game"))
            continue;
        for (const QJsonValue value : page.toObject().value(QStringLiteral("rows")).toArray()) {
            const QJsonObject row = value.toObject();
            const QString kind = row.value(QStringLiteral("kind")).toString();
            if (kind != QStringLiteral("entry") && kind != QStringLiteral("player"))
                continue;
            ++rows;
            // Cell 1 of an entry or player row is read as its name, and every such row left must
            // have one.
            EXPECT_FALSE(row.value(QStringLiteral("cells")).toArray().at(1).toString().isEmpty())
                << "a nameless row on " << page.toObject().value(QStringLiteral("name")).toString().toStdString();
        }
    }
    // Guards against the loop passing with no rows checked at all.
    EXPECT_GT(rows, 0);
    const QJsonObject cards = json.value(QStringLiteral("cards")).toObject();
    // Cards are keyed by player id written as a string.
    EXPECT_TRUE(cards.contains(QStringLiteral("4")));
    EXPECT_FALSE(cards.contains(QStringLiteral("5"))) << "a blank has no card";
}

// Each entry's move compares its place after the round before with its place now.
TEST_F(TwoRoundEvent, EntriesMoveFromTheirPlaceAfterTheRoundBefore)
{
    const QJsonObject json = board();
    const auto roundOne = ranked(db.dm(), 251, false);
    const std::map<int, HandPlace> now = gameTwoByHand(db.dm());
    const QJsonObject singles = pageNamed(json, QStringLiteral("Game 2"));
    int moved = 0;
    for (int player : {1, 2, 3, 4}) {
        SCOPED_TRACE(player);
        // The move is the place before minus the place now: 3rd after round one and 1st now gives
        // 2, a rise of two places.
        const int before = roundOne.at(player).place;
        const int after = now.at(player).place;
        EXPECT_EQ(rowOf(singles, player).second.value(QStringLiteral("move")).toString(), movementText(before - after));
        // Counts the players whose place changed, so the test fails if the field moves no one.
        moved += before != after;
    }
    EXPECT_GT(moved, 0) << "the field should move someone";
    EXPECT_FALSE(rowOf(singles, 5).second.contains(QStringLiteral("move"))) << "not started: no place, no move";
    EXPECT_FALSE(rowOf(pageNamed(json, QStringLiteral("Game 0")), 1).second.contains(QStringLiteral("move")))
        << "the game still ranks its first round";
}

// A player's card shows each hole's par, strokes, strokes received and mark.
TEST_F(TwoRoundEvent, APlayersCardHasHisHolesParsStrokesReceivedAndMarks)
{
    // Player 3 is part way through round 2, after 9 holes.
    const QJsonObject cards = board().value(QStringLiteral("cards")).toObject();
    const QJsonObject three = cards.value(QStringLiteral("3")).toObject();
    EXPECT_EQ(three.value(QStringLiteral("name")).toString(), QStringLiteral("Member 3"));
    EXPECT_EQ(three.value(QStringLiteral("round")).toInt(), 2);
    EXPECT_EQ(three.value(QStringLiteral("thru")).toInt(), 9);
    const auto card = postingCard(3, 2);
    const QJsonArray par = three.value(QStringLiteral("par")).toArray();
    const QJsonArray strokes = three.value(QStringLiteral("strokes")).toArray();
    const QJsonArray received = three.value(QStringLiteral("received")).toArray();
    const QJsonArray marks = three.value(QStringLiteral("marks")).toArray();
    int birdies = 0;
    // All 18 holes carry par. Strokes, received strokes and marks must be set for the 9 holes
    // played and null after them.
    for (int h = 0; h < 18; ++h) {
        SCOPED_TRACE(h + 1);
        EXPECT_EQ(par.at(h).toInt(), kPar[std::size_t(h)]);
        if (h < 9) {
            EXPECT_EQ(strokes.at(h).toInt(), card[std::size_t(h)]);
            EXPECT_EQ(marks.at(h).toString(), holeMark(card[std::size_t(h)], kPar[std::size_t(h)]));
            EXPECT_TRUE(received.at(h).isDouble());
            // A birdie is one under par; counting them ensures a mark other than par is checked.
            birdies += card[std::size_t(h)] == kPar[std::size_t(h)] - 1;
        } else {
            EXPECT_TRUE(strokes.at(h).isNull());
            EXPECT_TRUE(received.at(h).isNull());
        }
    }
    EXPECT_GT(birdies, 0) << "the card should hold a birdie to mark";
    EXPECT_EQ(three.value(QStringLiteral("toPar")).toString(), toParText(overPar(card, 9)));

    // Over a whole round the strokes received are the gross total less the net one.
    const QJsonObject one = cards.value(QStringLiteral("1")).toObject();
    // Player 1's round 2 has a gross row (NET 0) and a net row (NET 1), each holding its total in
    // H_TOT.
    const auto totals = db.dm().rows(QStringLiteral("SELECT NET, H_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                    "AND PLYERID = 1 AND RNDNO = 2 AND NET IN (0, 1)"),
                                     {kPf, kPfn});
    ASSERT_TRUE(totals && totals->size() == 2);
    int gross = 0, net = 0;
    for (const QSqlRecord& r : *totals)
        (r.value(0).toInt() == 0 ? gross : net) = r.value(1).toInt();
    int receivedSum = 0;
    // Any null entry reads as 0 through toInt, so summing over the whole array counts only the
    // strokes received.
    for (const QJsonValue value : one.value(QStringLiteral("received")).toArray())
        receivedSum += value.toInt();
    EXPECT_EQ(receivedSum, gross - net);
    EXPECT_GT(receivedSum, 0) << "a member with a handicap receives strokes";
    // His round is over: finished, with his net total and the strokes he received summed; player 3's is not.
    EXPECT_TRUE(one.value(QStringLiteral("finished")).toBool());
    EXPECT_EQ(one.value(QStringLiteral("receivedTotal")).toInt(), gross - net);
    EXPECT_EQ(one.value(QStringLiteral("net")).toInt(), net);
    EXPECT_FALSE(three.contains(QStringLiteral("finished")));
    EXPECT_FALSE(cards.value(QStringLiteral("5")).toObject().contains(QStringLiteral("total"))) << "not started";
}

// "Last score" is when a score was last stored, read from the cards themselves: the cards stored before the board
// was served give it at once; what changes no hole (a handicap) leaves it; a hole typed moves it; a day before is
// said with its date.
TEST_F(TwoRoundEvent, TheLastScoreIsWhenAScoreWasLastStored)
{
    // One served board is kept for the whole test, so each refresh updates the same service and
    // latest() shows each change.
    ServedBoard served(db.dm());
    BoardWebService& service = served.service;
    QString error;
    ASSERT_TRUE(served.start(&error)) << error.toStdString();
    // Reads lastScore from the newest published board each time it is called.
    const auto lastScore = [&] {
        return boardObject(service.latest()->json).value(QStringLiteral("lastScore")).toString();
    };
    EXPECT_TRUE(QTime::fromString(lastScore(), QStringLiteral("H:mm")).isValid())
        << "the cards stored before: " << lastScore().toStdString();

    const QDate today = QDate::currentDate();
    // Every stored time is set to 7:05 today, so lastScore must show exactly that, with no leading
    // zero on the hour.
    const QDateTime early(today, QTime(7, 5));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORETIME SET STORED = ?"), {early}));
    ASSERT_TRUE(db.dm().commitRetaining(&error)) << error.toStdString();
    ASSERT_TRUE(service.refresh(true, &error)) << error.toStdString();
    EXPECT_EQ(lastScore(), QStringLiteral("7:05")) << "the machine's 24-hour clock";

    // A handicap change alters the card but no hole; after the refresh, the last score must still
    // read 7:05.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET HDCP = HDCP + 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND "
                                       "PLYERID = 1 AND RNDNO = 2"),
                        {kPf, kPfn}));
    ASSERT_TRUE(db.dm().commitRetaining(&error)) << error.toStdString();
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    EXPECT_EQ(lastScore(), QStringLiteral("7:05")) << "a handicap is no score";

    // Moving every stored time to yesterday at 16:40 makes lastScore put the locale's short date
    // before the time.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORETIME SET STORED = ?"),
                        {QDateTime(today.addDays(-1), QTime(16, 40))}));
    ASSERT_TRUE(db.dm().commitRetaining(&error)) << error.toStdString();
    ASSERT_TRUE(service.refresh(true, &error)) << error.toStdString();
    EXPECT_EQ(lastScore(), QLocale::system().toString(today.addDays(-1), QLocale::ShortFormat) + QStringLiteral(" 16:40"));

    // The time is taken before the card is posted and compared only to the minute, since the shown
    // time has no seconds.
    const QTime typed = QTime::currentTime();
    // Posting three holes of round 2 for player 5 must move the last score to the time of that
    // posting.
    ASSERT_TRUE(postPartCard(db.dm(), 5, 2, postingCard(5, 2), 3, &error)) << error.toStdString();
    ASSERT_TRUE(service.refresh(false, &error)) << error.toStdString();
    const QTime shown = QTime::fromString(lastScore(), QStringLiteral("H:mm"));
    EXPECT_TRUE(shown.isValid() && shown >= QTime(typed.hour(), typed.minute())) << lastScore().toStdString();
}

} // namespace
} // namespace pinvale::web
