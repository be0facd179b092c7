// The board's game pages and lists over the scored field of the results tests (ResultsField.h): five single
// players over three rounds, a game of pairs, the cut after round 1.
#include "output/board/BoardSession.h"

#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/ResultsField.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

using namespace pinvale::test;

// Used both as the RESULTS TOURN_NO in pay and as the code looked up in session.games().
constexpr int kThroughTwo = 922; // individual gross through round 2: 142, 160, 160, 178, no total

// Each test starts from the scored results field and the catalogue that updateCatalogue builds
// from it. The test then sets payouts or other rows, chooses the tournament through session, and
// builds pages, whose money credits collect in session.money().
class BoardStandings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db));
        // The EVENT change is made before updateCatalogue runs, so the catalogue is built with it.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET TM_SKINS = 1 WHERE TOURN_NO = 1")));
        const results::ShowOutcome shown = results::updateCatalogue(db.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
        item.key = {kPf, kPfn};
        item.name = QStringLiteral("Club Open");
    }

    // Writes a custom payout: the purse, the number of places, a base pay of 0, and P1 to Pn from
    // percent in order. The key values are appended last so they bind to the WHERE placeholders.
    // Passing {} sets no percentages.
    void pay(int code, int purse, int places, std::vector<double> percent = {50, 30, 20})
    {
        QString sets = QStringLiteral("CUSTOMPAY = 1, PURSE = ?, PLACES = ?, BASEPAY = 0");
        QVariantList values{purse, places};
        for (std::size_t k = 0; k < percent.size(); ++k) {
            sets += QStringLiteral(", P%1 = ?").arg(k + 1);
            values << percent[k];
        }
        values << kPf << kPfn << code;
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULTS SET %1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?")
                                .arg(sets),
                            values));
    }

    // The tournament chosen and the ticked games listed; the index of `code` in the list.
    int choose(int code)
    {
        ChoiceBoxes boxes;
        QString error;
        // choices and boxes are passed by reference; tests read boxes afterwards to see which
        // options the choice enabled.
        EXPECT_TRUE(session.choose(item, false, boxes, choices, &error)) << error.toStdString();
        const auto& games = session.games();
        for (std::size_t i = 0; i < games.size(); ++i)
            if (games[i].code == code)
                return static_cast<int>(i);
        ADD_FAILURE() << "game " << code << " not listed";
        return -1;
    }

    // Chooses again on every call, then builds. On failure it records the error and returns an
    // empty BoardPage, so the checks that follow fail on the page's contents rather than on an
    // empty optional.
    BoardPage build(int code)
    {
        const int index = choose(code);
        QString error;
        const auto page = session.buildGame(index, choices, &error);
        EXPECT_TRUE(page) << error.toStdString();
        return page.value_or(BoardPage{});
    }

    // The row of the entry of `id` (team number or player id).
    const BoardRow* rowOf(const BoardPage& page, int id)
    {
        // Only Entry rows match, so spacers and a team's further player rows are skipped.
        for (const BoardRow& row : page.rows)
            if (row.kind == RowKind::Entry && row.entryId == id)
                return &row;
        ADD_FAILURE() << "no entry " << id;
        return nullptr;
    }

    TestDatabase db;
    // db is declared before session, so it is constructed first and db.dm() is ready when session
    // is initialised from it.
    BoardSession session{db.dm()};
    TournamentItem item;
    PageChoices choices;
};

TEST_F(BoardStandings, PaidPlacesWithSeparatorsCreditEachPlayerInFull)
{
    // A purse of 1000 over 3 places at 50/30/20 pays 500, 300 and 200.
    pay(kThroughTwo, 1000, 3);
    choices.spaceBetween = true;
    const BoardPage page = build(kThroughTwo);
    // Five entries with four Spacer rows between them make 9 rows.
    ASSERT_EQ(page.rows.size(), 9u); // five entries, four empty rows between them
    EXPECT_EQ(page.rows[0].texts, (std::array<QString, 3>{"1st (142)", "   Player 1 ", " 500.00"}));
    EXPECT_EQ(page.rows[1].kind, RowKind::Spacer);
    // Two entries tied for the last paid places pool them: (300 + 200) / 2.
    EXPECT_EQ(rowOf(page, 90002)->texts[0], QStringLiteral(" T2 (160)"));
    EXPECT_EQ(rowOf(page, 90002)->texts[2], QStringLiteral(" 250.00"));
    EXPECT_EQ(rowOf(page, 90003)->texts[2], QStringLiteral(" 250.00"));
    // Player 90004 is fourth, past the three paid places, so its money cell is empty.
    EXPECT_TRUE(rowOf(page, 90004)->texts[2].isEmpty());
    // The entry without a total stands last, in red.
    EXPECT_EQ(page.rows.back().entryId, 90005);
    EXPECT_TRUE(page.rows.back().dnf);
    // Only the three paid players have lines in the tally; 500.00 is held as 50000 cents.
    const MoneyWinners& money = session.money();
    EXPECT_EQ(money.centsOf(90001), 50000);
    EXPECT_EQ(money.centsOf(90002), 25000);
    EXPECT_EQ(money.centsOf(90003), 25000);
    EXPECT_EQ(money.lines().size(), 3u);
}

TEST_F(BoardStandings, AGameBuiltAgainWithOtherCurrencyBoxesCountsOnceForTheMoneyWinners)
{
    pay(kThroughTwo, 1003, 3); // 501.50, and 250.75 each for the tie on places 2 and 3
    const int index = choose(kThroughTwo);
    struct Case
    {
        bool truncate, round;
        QString first, tied;
        qint64 firstCents, tiedCents;
    };
    // The three cases are the exact amounts, amounts truncated to whole units (501.50 becomes 501,
    // 250.75 becomes 250), and amounts rounded to whole units (502 and 251).
    const Case cases[] = {
        {false, false, " 501.50", " 250.75", 50150, 25075},
        {true, false, " 501.00", " 250.00", 50100, 25000},
        {false, true, " 502.00", " 251.00", 50200, 25100},
    };
    // The same game index is built again for each case, and each time centsOf equals only this
    // case's amounts, never a sum over the builds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        choices.truncate = c.truncate;
        choices.round = c.round;
        QString error;
        const auto page = session.buildGame(index, choices, &error);
        ASSERT_TRUE(page) << error.toStdString();
        EXPECT_EQ(rowOf(*page, 90001)->texts[2], c.first);
        EXPECT_EQ(rowOf(*page, 90003)->texts[2], c.tied);
        EXPECT_EQ(session.money().centsOf(90001), c.firstCents);
        EXPECT_EQ(session.money().centsOf(90003), c.tiedCents);
        // What the page paid and what its conversion left to nobody (negative when rounding paid more) make the
        // purse.
        qint64 paid = 0;
        for (const MoneyLine& line : session.money().lines())
            paid += line.cents;
        EXPECT_EQ(paid, c.firstCents + 2 * c.tiedCents);
        // With truncation, 100100 is paid and 200 is left undistributed. With rounding, 100400 is
        // paid and the undistributed part is -100. Fraction keeps the comparison exact.
        EXPECT_TRUE(Fraction(paid) + session.lastPayout().undistributed == Fraction(100300));
    }
}

TEST_F(BoardStandings, AllTiesSplitsOnlyAGameThatPaysPlaces)
{
    // With paid places, the tied entries 90002 and 90003 are given different places. Once the
    // payout is cleared, both show " T2 (160)".
    choices.tieRule = results::TieRule::AllTies;
    pay(kThroughTwo, 1000, 3);
    BoardPage page = build(kThroughTwo);
    EXPECT_NE(rowOf(page, 90002)->texts[0], rowOf(page, 90003)->texts[0]);
    pay(kThroughTwo, 0, 0, {});
    page = build(kThroughTwo);
    EXPECT_EQ(rowOf(page, 90002)->texts[0], QStringLiteral(" T2 (160)"));
    EXPECT_EQ(rowOf(page, 90003)->texts[0], QStringLiteral(" T2 (160)"));
}

TEST_F(BoardStandings, ATeamGameCreditsEachPlayerHisShare)
{
    // Game 1 is played in pairs. A purse of 101 for one place at 100% shows 101.00 on the team's
    // row, and each of its two players is credited 5050 cents.
    pay(1, 101, 1, {100});
    const BoardPage page = build(1);
    EXPECT_EQ(page.groupRows, 2);
    EXPECT_EQ(rowOf(page, 1)->texts[2], QStringLiteral(" 101.00"));
    EXPECT_EQ(session.money().centsOf(90001), 5050);
    EXPECT_EQ(session.money().centsOf(90002), 5050);
}

// The main event is named as the tournament is: the title says the name once.
TEST_F(BoardStandings, TheMainEventShowsItsRoundsInTheTitle)
{
    // Code 0 with no payout; the title keeps only the rounds part after the tournament name.
    pay(0, 0, 0, {});
    EXPECT_EQ(build(0).title, QStringLiteral("Club Open - 2 of 3 Rnds"));
}

TEST_F(BoardStandings, ACommaDecimalLocaleRanksAndSumsAlike)
{
    // Percentages with decimals are used so that a locale with a decimal comma could change how
    // the amounts are read.
    pay(kThroughTwo, 1000, 3, {33.3, 33.3, 33.4});
    build(kThroughTwo);
    const std::vector<MoneyLine> before = session.money().lines();
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    build(kThroughTwo);
    // The previous locale is restored before any ASSERT can leave the test, so tests that run
    // later keep the default locale.
    QLocale::setDefault(previous);
    const std::vector<MoneyLine> after = session.money().lines();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].playerId, before[i].playerId);
        EXPECT_EQ(after[i].cents, before[i].cents);
    }
}

TEST_F(BoardStandings, TheGameListTakesTickedGamesFrontAndBackOnRequest)
{
    // Marks games 922, 1051 and 1 with CUSTOMPAY. The plain list holds 1 and 922; 1051 appears
    // only once front and back is chosen.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1 WHERE TOURN_NO IN (922, 1051, 1)")));
    choose(922);
    std::vector<int> codes;
    for (const auto& game : session.games())
        codes.push_back(game.code);
    EXPECT_EQ(codes, (std::vector<int>{1, 922}));
    choices.frontBack = true;
    ChoiceBoxes boxes;
    boxes.frontBack = true;
    ASSERT_TRUE(session.choose(item, true, boxes, choices));
    codes.clear();
    for (const auto& game : session.games())
        codes.push_back(game.code);
    EXPECT_EQ(codes, (std::vector<int>{1, 922, 1051}));
    EXPECT_EQ(session.roundsScored(), 2);
}

TEST_F(BoardStandings, ALeagueRoundTakesItsRoundSettingsAndListsTheMainEventForMedalPlay)
{
    // The league row and the round-4 LEAGPARAMS row hold different values, so medal 1, aPoints 2
    // and aOff 1 show that the round's own row was read.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO LEAGUE (ID, NAME, MFORMAT, POINTS, EXTRAS, MEDAL, ABCPOINTS) "
                                       "VALUES (3, 'Tuesday', 0, 1, 0, -1, 0)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO LEAGPARAMS (ID, ROUND, POINTS, EXTRAS, MEDAL, ABCPOINTS, "
                                       "ABCEXTRAS, ABCNET, ABCOFFLOW) VALUES (3, 4, 0, 0, 1, 2, 0, 1, 1)")));
    item.league = 3;
    item.leagueRound = 4;
    ChoiceBoxes boxes;
    ASSERT_TRUE(session.choose(item, false, boxes, choices));
    ASSERT_TRUE(session.league());
    EXPECT_EQ(session.league()->medal, 1);
    EXPECT_EQ(session.league()->aPoints, 2);
    EXPECT_EQ(session.league()->aOff, 1);
    EXPECT_TRUE(boxes.showLeague);
    ASSERT_FALSE(session.games().empty());
    EXPECT_EQ(session.games().front().code, 0); // listed although not ticked

    // With MFORMAT 1, no league is taken and the league box is turned off and disabled.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE LEAGUE SET MFORMAT = 1 WHERE ID = 3")));
    ASSERT_TRUE(session.choose(item, false, boxes, choices));
    EXPECT_FALSE(session.league());
    EXPECT_FALSE(boxes.showLeague);
    EXPECT_FALSE(boxes.showLeagueEnabled);
}

TEST_F(BoardStandings, AJunkWinnersWholeJunkIsConvertedOnceAndALineAtZeroIsDropped)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET JUNK = 1 WHERE TOURN_NO = 0")));
    // Junk 1 pays 25 with a count of 3; junk 2 pays 10 but its count is 0.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULTS SET J1_PURSE = 25, J1_COUNT = 3, J2_PURSE = 10, J2_COUNT = 0 "
                                       "WHERE TOURN_NO = 0")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET JUNK = 3, DUMMY = 1 WHERE NET = 2 AND PLYERID = 90001 "
                                       "AND RNDNO = 1")));
    // Round 2's count is 0 (not counted yet): its junk pays nothing, its line is kept at 0.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET JUNK = 1, DUMMY = 1 WHERE NET = 2 AND PLYERID = 90002 "
                                       "AND RNDNO = 2")));
    ChoiceBoxes boxes;
    boxes.moneyWinners = true;
    ASSERT_TRUE(session.choose(item, false, boxes, choices));
    EXPECT_TRUE(boxes.junkMoney);
    QString error;
    ASSERT_TRUE(session.addJunkMoney(choices, &error)) << error.toStdString();
    EXPECT_EQ(session.money().centsOf(90001), 2500); // 3 x 25.00 / 3, where a value per junk rounded first pays 24.99
    // Player 90002's line stays in the tally at 0 cents, but the page drops it, leaving a single
    // row.
    ASSERT_EQ(session.money().lines().size(), 2u);
    EXPECT_EQ(moneyWinnersPage(session.money(), item.name).rows.size(), 1u);
}

TEST_F(BoardStandings, NetSkinsShowAtAnyStoredValueAboveZeroAsTheTournamentPlaysThem)
{
    struct Case
    {
        int stored, tournament;
        QString heading; // empty: no net skins
    };
    // A stored value above 0 shows net skins. Tournament value 2 gives the "50% NET" heading. A
    // stored 0 gives no rows at all.
    const Case cases[] = {{2, 1, " NET Skins = "}, {2, 2, " 50% NET Skins = "}, {1, 1, " NET Skins = "}, {0, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on the settings row, %2 for the tournament")
                         .arg(c.stored)
                         .arg(c.tournament)
                         .toStdString());
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE EVENT SET SKINS = 0, NETSKINS = ? WHERE TOURN_NO = 0"), {c.tournament}));
        // MATCHING on the key rewrites the same row for game -309 in every case rather than adding
        // another.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OR INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, GRSSKINS, "
                                           "NETSKINS, R1, R2, R3, NPURSE_R1) VALUES (?, ?, -309, 0, ?, 1, 0, 0, 100) "
                                           "MATCHING (PLYFLD, PLYFLDNO, TOURN_NO)"),
                            {kPf, kPfn, c.stored}));
        ChoiceBoxes boxes;
        ASSERT_TRUE(session.choose(item, false, boxes, choices));
        QString error;
        const auto page = session.buildIndividualSkins(choices, &error);
        ASSERT_TRUE(page) << error.toStdString();
        if (c.heading.isEmpty()) {
            EXPECT_TRUE(page->rows.empty());
            continue;
        }
        ASSERT_FALSE(page->rows.empty());
        EXPECT_EQ(page->rows.front().texts[0], QStringLiteral("Rnd 1 "));
        EXPECT_TRUE(page->rows.front().texts[1].startsWith(c.heading)) << page->rows.front().texts[1].toStdString();
    }
}

TEST_F(BoardStandings, TeamJunkInTheSkinsPoolPaysEachMemberHisShareAtTheSkinValue)
{
    // Round 1 of the pairs: team 1 (players 1 and 2) wins 17 hole skins; its 3 junk join the pool: 200.00 / 20.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET TM_JUNK = 1 WHERE TOURN_NO = 1")));
    // A purse of 200 is shared by 17 hole skins plus 3 junk, 20 shares in all, which makes 10.00 a
    // skin.
    ASSERT_TRUE(
        db.exec(QStringLiteral("UPDATE RESULTS SET GRSSKINS = 1, NETSKINS = 0, R1 = 1, R2 = 0, GPURSE_R1 = 200, "
                               "JUNK_SKINS = 1, J1_COUNT = 3 WHERE TOURN_NO = -411")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET JUNK = 3, DUMMY = 1 WHERE PLYERID = ? AND T1_TM = 1 "
                                       "AND RNDNO = 1"),
                        {TEAM_PLYERID}));
    ChoiceBoxes boxes;
    ASSERT_TRUE(session.choose(item, false, boxes, choices));
    ASSERT_TRUE(session.thereIsTeamJunk());
    QString error;
    const auto page = session.buildTeamSkins(0, choices, &error);
    ASSERT_TRUE(page) << error.toStdString();
    ASSERT_FALSE(page->rows.empty());
    EXPECT_EQ(page->rows.front().texts[1], QStringLiteral(" Pairs = 17"));
    EXPECT_EQ(page->rows.front().texts[2], QStringLiteral(" 10.00"));
    // 17 × 10.00 = 170.00, shared by the two members, gives 8500 cents each.
    EXPECT_EQ(session.money().centsOf(90001), 8500); // 17 skins shared by two
    ASSERT_TRUE(session.addJunkMoney(choices, &error)) << error.toStdString();
    // The junk adds 3 × 1000 / 2 = 1500 cents to each member.
    EXPECT_EQ(session.money().centsOf(90001), 8500 + 1500); // 3 junk x 10.00 / 2 members
    EXPECT_EQ(session.money().centsOf(90002), 8500 + 1500);
}

TEST_F(BoardStandings, NoCourseGroupsCountOneAndATeamSkinsRowWithoutFinishedRoundsHasNoRounds)
{
    // With MULT_COURSE 0, courseGroups is read as 1, not 0.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET MULT_COURSE = 0 WHERE TOURN_NO = 0")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULTS SET RNDS_FIN = 0, GRSSKINS = 1, R1 = 1, GPURSE_R1 = 100 "
                                       "WHERE TOURN_NO = -411")));
    ChoiceBoxes boxes;
    ASSERT_TRUE(session.choose(item, false, boxes, choices));
    ASSERT_TRUE(session.mainEvent());
    EXPECT_EQ(session.mainEvent()->courseGroups, 1);
    ASSERT_EQ(session.teamSkinsCount(), 1);
    QString error;
    const auto page = session.buildTeamSkins(0, choices, &error);
    ASSERT_TRUE(page) << error.toStdString();
    // With RNDS_FIN 0, the page still has its title but no rows.
    EXPECT_EQ(page->title, QStringLiteral("Club Open - Pairs - Team Skins"));
    EXPECT_TRUE(page->rows.empty());
}

} // namespace
} // namespace pinvale::board
