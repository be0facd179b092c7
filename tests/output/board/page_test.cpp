/*
 * Tests the board's page builders without a database: which colours a row gets for each page kind,
 * how the columns and rows are sized, how rank and money texts are padded with blanks, which rows
 * a game page lays out from scored entries, and how the money winners tally adds up credits from
 * several pages. pageOf and entry build the inputs by hand. The tables of cases name each case so
 * that a failure points to the row that broke.
 */
#include "output/board/BoardPage.h"
#include "output/board/BoardTexts.h"
#include "output/board/GamePage.h"
#include "output/board/MoneyWinners.h"

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

// The four values differ, so each expected pair in the tables shows which slot was picked: 1 and 3
// for the plain band, 2 and 4 for the alternating one.
const BoardColours kColours{1, 2, 3, 4}; // panel, alternating panel, font, alternating font

// Every row gets the same name in its second column, so the first cell is the only thing that
// varies between rows.
BoardPage pageOf(PageKind kind, std::initializer_list<const char*> firstCells)
{
    BoardPage page;
    page.kind = kind;
    for (const char* cell : firstCells)
        page.rows.push_back(textRow(QString::fromLatin1(cell), QStringLiteral("name")));
    return page;
}

TEST(BoardPaint, RowColoursFollowThePageKind)
{
    // row, paging and grow go straight into rowColours; expected holds the background and text
    // colours.
    struct Case { const char* name; BoardPage page; int row; bool paging; int grow; RowColours expected; };
    // groupRows 3 splits the six rows into bands of three. Rows 0 to 2 take the plain pair {1, 3}
    // and rows 3 to 5 take the alternating pair {2, 4}.
    BoardPage teams = pageOf(PageKind::Game, {"1st", "", "", "2nd", "", ""});
    teams.groupRows = 3;
    // leaguerows 3 alternates blocks of three rows in the same way: row 2 is still in block 0, and
    // row 3 starts block 1.
    BoardPage league = pageOf(PageKind::LeagueNight, {"", "def..", "", "", "def..", ""});
    league.leaguerows = 3;
    // On a Skins page the "Rnd" heading row takes the alternating pair and the hole line takes the
    // plain one. Money winner rows ignore kColours. With paging on and grow 3, row 3 is hidden in
    // both colours, while row 2 keeps its band colours.
    const Case cases[] = {
        {"game band 1", teams, 0, false, 0, {1, 3}},
        {"game band 1 last row", teams, 2, false, 0, {1, 3}},
        {"game band 2", teams, 3, false, 0, {2, 4}},
        {"skins round heading", pageOf(PageKind::Skins, {"Rnd 1 ", "  #3   "}), 0, false, 0, {2, 4}},
        {"skins line", pageOf(PageKind::Skins, {"Rnd 1 ", "  #3   "}), 1, false, 0, {1, 3}},
        {"money winners", pageOf(PageKind::MoneyWinners, {" 1. "}), 0, false, 0, {kMoneyBackground, kMoneyText}},
        {"league block 0", league, 2, false, 0, {1, 3}},
        {"league block 1", league, 3, false, 0, {2, 4}},
        {"season", pageOf(PageKind::Season, {"    1."}), 0, false, 0, {1, 3}},
        {"paging hides from grow", teams, 3, true, 3, {kHiddenRowColour, kHiddenRowColour}},
        {"paging shows before grow", teams, 2, true, 3, {1, 3}},
    };
    for (const Case& c : cases) {
        const RowColours got = rowColours(c.page, c.row, kColours, c.paging, c.grow);
        EXPECT_EQ(got.background, c.expected.background) << c.name;
        EXPECT_EQ(got.text, c.expected.text) << c.name;
    }
}

TEST(BoardPaint, DnfRowsAreRedWhereverTheyStand)
{
    BoardPage page = pageOf(PageKind::Game, {"(DNF)", "(DNF)", "(DNF)"});
    for (BoardRow& row : page.rows)
        row.dnf = true;
    // The DNF text colour wins over the band, so rows 0 to 2 of a single band all come out as
    // kDnfText.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rowColours(page, row, kColours, false, 0).text, kDnfText) << row;
}

TEST(BoardPaint, ColumnSharesAndSizes)
{
    // Both layouts split 1200 completely: 200 + 800 + 200 and 100 + 900 + 200. fitColumns scales
    // each column by the target over the current sum and drops the fraction: 100 × 310 / 300 =
    // 103.33 gives 103, and 100 × 290 / 300 = 96.67 gives 96, not 97.
    EXPECT_EQ(columnWidths(1200, 1), (std::array<int, 3>{200, 800, 200}));
    EXPECT_EQ(columnWidths(1200, 2), (std::array<int, 3>{100, 900, 200}));
    EXPECT_EQ(fitColumns({100, 100, 100}, 310), (std::array<int, 3>{103, 103, 103}));
    EXPECT_EQ(fitColumns({100, 100, 100}, 290), (std::array<int, 3>{96, 96, 96}));
    // The grid height for 10 rows of 50 is 530, and the box adds another 20 on top of the grid,
    // giving 550.
    EXPECT_EQ(boardRowHeight(35), 50);
    EXPECT_EQ(boardGridHeight(50, 10), 530);
    EXPECT_EQ(boardBoxHeight(50, 10), 550);
}

TEST(BoardTexts, PadRankAndTenths)
{
    // The thresholds are tested on both sides. Rank padding is 4 blanks up to 10, 2 blanks from 11
    // through 100, and none from 101. Tenths padding is 4 blanks up to 99, 2 blanks from 100
    // through 1000, and none from 1001.
    struct Case { int n; int rankBlanks; int tenthsBlanks; };
    for (const Case c : {Case{10, 4, 4}, Case{11, 2, 4}, Case{99, 2, 4}, Case{100, 2, 2}, Case{101, 0, 2},
                         Case{1000, 0, 2}, Case{1001, 0, 0}}) {
        EXPECT_EQ(PadRankText(c.n, QStringLiteral("x")), QString(c.rankBlanks, QLatin1Char(' ')) + "x") << c.n;
        EXPECT_EQ(PadTenthsText(c.n, QStringLiteral("x")), QString(c.tenthsBlanks, QLatin1Char(' ')) + "x") << c.n;
    }
}

// Each id becomes a player named "Player <id>". pamount is the integer share of tamount, so any
// remainder cents are dropped. With no ids, pamount is 0, so the division is never reached.
results::TTObj entry(int team, int place, const QString& placestr, std::vector<int> ids, qint64 cents,
                     int total = 72)
{
    results::TTObj e;
    e.team_no = team;
    e.place = place;
    e.placestr = placestr;
    e.total = total;
    e.pid = ids;
    for (int id : ids)
        e.pn.push_back(QStringLiteral("Player %1").arg(id));
    e.playercnt = static_cast<int>(ids.size());
    e.tamount = cents;
    e.pamount = ids.empty() ? 0 : cents / static_cast<qint64>(ids.size());
    return e;
}

TEST(GamePage, EntriesWithSeparatorsMoneyPaddedUnderTheFirstAmount)
{
    // The third entry is marked unfinished through the DNF_MARK total and carries no money.
    const std::vector<results::TTObj> entries{entry(1, 1, "1st (70)", {11}, 100000),
                                              entry(2, 2, "2nd (71)", {12}, 5000),
                                              entry(3, 3, "(DNF)", {13}, 0, results::DNF_MARK)};
    GamePageInput input;
    input.eventName = QStringLiteral("Club Open");
    input.game.name = QStringLiteral("Gross");
    input.game.code = 0;
    input.game.noOfRnds = 3;
    input.game.rndsFin = 1;
    input.entries = &entries;
    // With spacers, the three entries take 5 rows, a Spacer after each entry but the last, and
    // groupRows comes out as 2.
    input.spaceBetween = true;
    const BoardPage page = gamePage(input);
    EXPECT_EQ(page.title, QStringLiteral("Club Open - Gross - 1 of 3 Rnds"));
    EXPECT_EQ(page.groupRows, 2);
    ASSERT_EQ(page.rows.size(), 5u);
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"1st (70)", "   Player 11 ", " 1000.00"}));
    EXPECT_EQ(page.rows[1].kind, RowKind::Spacer);
    EXPECT_EQ(page.rows[2].texts[2], QStringLiteral("     50.00")); // two digits shorter: four blanks
    // The unfinished entry sorts into the last row, is flagged dnf, and shows an empty money cell
    // rather than 0.00.
    EXPECT_TRUE(page.rows[4].dnf);
    EXPECT_TRUE(page.rows[4].texts[2].isEmpty());

    // Only the rounds part is dropped; the event and game names stay.
    input.roundsInTitle = false;
    EXPECT_EQ(gamePage(input).title, QStringLiteral("Club Open - Gross"));
}

TEST(GamePage, ATeamFillsOneRowPerPlayerWithThePlaceAndMoneyOnTheFirst)
{
    // One team of four players with ppt 4: four rows, with the place and the money only on the
    // first.
    const std::vector<results::TTObj> entries{entry(1, 1, "1st (60)", {1, 2, 3, 4}, 40000)};
    GamePageInput input;
    input.game.ppt = 4;
    input.entries = &entries;
    const BoardPage page = gamePage(input);
    ASSERT_EQ(page.rows.size(), 4u);
    // The money shown is the team's whole tamount (40000 cents), not the per-player share.
    EXPECT_EQ(page.rows[0].texts[2], QStringLiteral(" 400.00"));
    EXPECT_EQ(page.rows[3].texts, (std::array<QString, 3>{"", "   Player 4 ", ""}));
    EXPECT_EQ(page.rows[3].kind, RowKind::Player);
}

TEST(MoneyWinners, EntriesCreditEachPlayerTheirShareAndSumAcrossPages)
{
    // Credits are kept per source, so withdraw can take back one page's amounts without touching
    // the others.
    const MoneySource first{MoneySource::Kind::Game, 0};
    const MoneySource second{MoneySource::Kind::Game, 1};
    MoneyWinners winners;
    winners.addEntry(first, entry(1, 1, "1st", {1, 2, 3, 4}, 10001)); // a quarter each, the odd cent to nobody
    winners.addEntry(second, entry(2, 1, "1st", {1}, 5000));
    // A credit made with add is not tied to either source, so the withdraw below leaves these 1234
    // cents in place.
    winners.add(1, QStringLiteral("Player 1"), 1234); // a skin
    EXPECT_EQ(winners.centsOf(1), 2500 + 5000 + 1234);
    EXPECT_EQ(winners.centsOf(4), 2500);
    // A zero credit without the last flag adds no line: players 1 to 4 still make 4 lines. With
    // the flag set to true, the line at zero is kept, making 5.
    winners.add(9, QStringLiteral("Nobody"), 0);
    EXPECT_EQ(winners.lines().size(), 4u);
    winners.add(9, QStringLiteral("Junk only"), 0, true);
    EXPECT_EQ(winners.lines().size(), 5u);

    // The first game built again with other amounts replaces its credit; the other pages' stay.
    winners.withdraw(first);
    // Rebuilt with two players at 6000, each now has 3000. Players 3 and 4 fall to 0, and the page
    // lists only players 1 and 2, because lines without money are dropped from it.
    winners.addEntry(first, entry(1, 1, "1st", {1, 2}, 6000));
    EXPECT_EQ(winners.centsOf(1), 3000 + 5000 + 1234);
    EXPECT_EQ(winners.centsOf(4), 0);
    EXPECT_EQ(moneyWinnersPage(winners, QStringLiteral("Open")).rows.size(), 2u) << "players 3 and 4 no longer shown";
}

TEST(MoneyWinners, PageRanksTiesAndDropsLinesWithoutMoney)
{
    MoneyWinners winners;
    // Sorted by amount: P2 20000, P3 and P4 at 1000, then P1 at 500 and the rest. The tie shares
    // rank 2 and the next line is ranked 4. The line at 0 cents (P5) is left out.
    const qint64 amounts[] = {500, 20000, 1000, 1000, 0, 300, 200, 150, 140, 130, 120, 110};
    int id = 0;
    for (qint64 cents : amounts) {
        ++id;
        winners.add(id, QStringLiteral("P%1").arg(id), cents, true);
    }
    const BoardPage page = moneyWinnersPage(winners, QStringLiteral("Open"));
    EXPECT_EQ(page.title, QStringLiteral("Open - Money Winners"));
    ASSERT_EQ(page.rows.size(), 11u); // the line at 0 is dropped
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{" 1. ", "  P2", "  200.00"}));
    EXPECT_EQ(page.rows[1].texts[0], QStringLiteral(" 2. "));
    EXPECT_EQ(page.rows[2].texts[0], QStringLiteral(" 2. "));
    EXPECT_EQ(page.rows[3].texts[0], QStringLiteral(" 4. "));
    EXPECT_EQ(page.rows[3].texts[2], QStringLiteral("      5.00")); // two digits shorter than 200.00
    // At 10 the rank needs two digits, so its leading blank is gone.
    EXPECT_EQ(page.rows[9].texts[0], QStringLiteral("10. "));
}

} // namespace
} // namespace pinvale::board
